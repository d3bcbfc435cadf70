// SetupLoop: the field loop of the printer and colour setup screens. The
// return is closed, the screen painted and its fields shown through the
// field handler's mode 20 and edited through mode 21; F2 on the printer
// screens picks a printer type; leaving with a change stores the fields
// (mode 9) and writes the options file.
#include <cstdio>
#include <cstring>

#include "print/printer_table.h"
#include "screens/field_engine.h"
#include "screens/painter.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/options.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/manual.h"
#include "utility/pick_list.h"
#include "utility/return_list.h"
#include "utility/setup_screens.h"

bool g_setupChanged = false;

namespace {
int (*g_navigation)(uint16_t key) = nullptr;
}  // namespace

void SetSetupNavigation(int (*navigation)(uint16_t key)) { g_navigation = navigation; }
int SetupNavigationKey(uint16_t key) { return g_navigation ? g_navigation(key) : 2; }

namespace {

ScreenEntry* FindScreen(const char* id) {
  const int k = ScreenIndexById(id);
  return k < 0 ? nullptr : &g_screens[k];
}

void ShowAll(int (*fields)(int)) {
  for (int n = 1; n <= g_fieldCount; ++n) {
    g_fieldCounter = n;
    DecodeField(n);
    fields(kModeSetupShow);
  }
}

void PaintPrinterType(int index, bool highlighted) {
  char line[64];
  if (index >= 0 && index < kPrinterTypeCount)
    std::snprintf(line, sizeof line, "%s%-*.*s", highlighted ? "->" : "  ", kPrinterNameLength,
                  kPrinterNameLength, kPrinterTypeTable[index].name);
  else
    std::snprintf(line, sizeof line, " ");
  plWriteLine(index, highlighted, line);
}

const PickList kPrinterList = {
    {5, 5, 48, 15}, {5, 7, 48, 13}, &g_colourTable[kSlotMenu], PaintPrinterType,
    "  Type of Printer", "", 0, nullptr, 0, nullptr,
};

// The printer list; true when a type was chosen and copied.
bool PickPrinterType() {
  plOpen(&kPrinterList, 0, 0, kPrinterTypeCount - 1);
  for (;;) {
    if (plKey()) continue;
    if (g_lastKey == kKeyEnter || g_lastKey == kKeyEsc) break;
    Beep();
  }
  int chosen = g_pick.current;
  bool enter = g_lastKey == kKeyEnter;
  plClose();
  if (enter) ChoosePrinterType(chosen);
  return enter;
}

void BlankPadded(char* to, const char* from, int width) {
  size_t length = std::strlen(from);
  for (int i = 0; i < width; ++i) to[i] = i < static_cast<int>(length) ? from[i] : ' ';
}

}  // namespace

void ChoosePrinterType(int type) {
  if (type < 0 || type >= kPrinterTypeCount) return;
  const PrinterType& p = kPrinterTypeTable[type];
  for (int k = 0; k < 4; ++k) BlankPadded(g_options.code[k], p.codes[k], kControlSequenceLength);
  g_options.printerKind = p.graphics;
  BlankPadded(g_options.printerName, p.name, kPrinterNameLength);
}

int SetupLoop(int printerFlag, const char* screenId, int (*fields)(int mode)) {
  CloseRet();
  SetReturnSelected(false);
  ScreenEntry* e = FindScreen(screenId);
  if (!e || !e->definition) return 1;
  PaintScreen(e->definition->packed);
  SetFieldTable(e->fields, e->definition->fieldCount);
  SetFieldHandler(fields);
  g_skippedFields = 0;
  UseDescriptor(&g_screenRecord);

  fields(kModeOpen);
  bool changed = false;
  ShowAll(fields);
  FirstEnterableField();
  if (int request = TakeFieldRequest(static_cast<int>(e - g_screens))) {
    g_currentField = request;
    NextEnterableField();
  }
  for (;;) {
    bool redraw = true;
    // F2 acts only on the printer screens (the printer list).
    KeyLegend(printerFlag ? kLegendF2 | kLegendArrows : kLegendArrows);
    DecodeField(g_currentField);
    g_fieldCounter = g_currentField;
    g_typedLength = 0;
    g_setupChanged = false;
    uint16_t key = static_cast<uint16_t>(fields(kModeSetupEdit));
    if (g_typedLength > 0 || g_setupChanged) changed = true;
    CloseHelpWindow();
    if (printerFlag && key == kKeyF2) {
      if (PickPrinterType()) {
        changed = true;
        fields(kModeOpen);
      }
    } else if (key != 0 && !FieldNavigation(key)) {
      int r = SetupNavigationKey(key);
      if (r == 1) break;
      if (r == 0) redraw = false;
      else Beep();
    }
    if (redraw) ShowAll(fields);
  }
  if (changed) {
    fields(kModeSave);
    PutOpt();
  }
  return 1;
}
