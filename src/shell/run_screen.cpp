// The main loop's unit: RunScreen shows the current screen and lets it run
// by its type letter until the user moves away; InfoScreenLoop is the key
// loop of screens without a record; ExitScreen is the exit screen.
#include "forms/calc_screen.h"
#include "forms/schedule_ab_screens.h"
#include "print/print_engine.h"
#include "screens/field_engine.h"
#include "screens/painter.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "ui/terminal.h"
#include "ui/windows.h"

int16_t g_screenIndex = 0;
int32_t g_returnSelected = 0;
int g_lastInstanceKind = 0;
int g_toldToSelect = 0;
bool g_exitFlag = false;
bool g_waitAtExit = false;
int g_mode0Result = 0;

namespace {

const char* const kMenuHelp[] = {
    "Press F10, or Alt-letter combination for the menu.  Then use arrow",
    "keys, \x11\xc4\xd9, press the highlighted character, or click on the desired",
    "item with your mouse.  Press ESC key or click elsewhere to cancel.",
    nullptr,
};

// A screen whose handler does not exist yet shows its fields as blank lines
// of "_" in the field colours.
void ShowBlankFields(const ScreenEntry& e) {
  if (!e.definition) return;
  for (int i = 0; i < e.definition->fieldCount; ++i) {
    const FieldMark& m = e.definition->marks[i];
    SetColour(FieldEnterable(e.fields[i]) ? kSlotEnterable : kSlotComputed);
    GotoXY(m.column, m.row);
    for (int k = 0; k < m.cells; ++k) PutChar('_');
  }
  SetColour(kSlotNormal);
}

void Paint(const ScreenEntry& e) {
  if (e.definition) PaintScreen(e.definition->packed);
}

// The key loop of a screen without a record. A screen's own keys, when it
// has any, are offered first: `own` answers 0 (not its key), 1 (handled,
// stay) or 2 (the user moves away).
int KeyLoop(int legendFlags, int (*own)(uint16_t key)) {
  for (;;) {
    KeyLegend(legendFlags);
    uint16_t key = GetEvent();
    CloseHelpWindow();
    if (int o = own ? own(key) : 0) {
      if (o == 2) return 1;
      continue;
    }
    int r = NavigationKey(key);
    if ((legendFlags & kLegendF4) && key == kKeyF4) {
      const ScreenEntry& e = g_screens[g_screenIndex];
      // The run puts the screen back as it was, diagnostics and all.
      if (PrintList list = ScreenPrintList(e.id)) PrintRun(list, kPrintGraphic, ' ');
      continue;
    }
    if (r == 1) return 1;
    if (r == 2 && key != kKeyEsc) {
      HelpWindow(kMenuHelp, 17);
      Beep();
    }
    if (r != 0 && r != 2) return 1;
  }
}

// The calculation screen's list of diagnostics. Enter on one opens the
// screen where it is mended; the calculation screen first takes the place
// of the current form in the Back history, so that F9 there comes back.
int CalcScreenOwnKey(uint16_t key) {
  int screen = -1;
  int answer = CalcScreenKey(key, &screen);
  if (answer != kCalcKeyOpen) return answer;
  BackHistoryPush();
  g_screenIndex = static_cast<int16_t>(screen);
  g_instanceLetter = ' ';
  return 2;
}

}  // namespace

int InfoScreenLoop(int legendFlags) { return KeyLoop(legendFlags, nullptr); }

int InfoScreenHandler(int /*mode*/) { return InfoScreenLoop(0); }

int RunScreen() {
  ScreenEntry& e = g_screens[g_screenIndex];
  if (e.kind != g_lastInstanceKind) g_instanceLetter = ' ';
  g_mode0Result = 0;
  switch (e.type) {
    case 'S':
    case 'C':
    case 'O':
      if (e.type == 'O') g_returnSelected = 0;
      Paint(e);
      if (!e.handler) {
        ShowBlankFields(e);
        return InfoScreenLoop(kLegendLater);
      }
      if (e.type == 'O') return RecordScreen();
      if (g_returnSelected) {
        g_lastInstanceKind = e.kind;
        if (e.type == 'S') return RecordScreen();
        BackHistoryAdvanceSlot();
        RunCalculationScreen();
        {
          // The list takes the clicks that would go to a screen's fields.
          SetFieldClickRoutine(CalcScreenClick);
          int answer = KeyLoop(kLegendF4 | (CalcScreenHasList() ? kLegendArrows : 0), CalcScreenOwnKey);
          SetFieldClickRoutine(FieldClickRoutine);
          return answer;
        }
      }
      if (g_toldToSelect) return InfoScreenLoop(0);
      if (PickReturn()) {
        RecentFieldsReset();
        BackHistoryClear();
        return 1;
      }
      g_toldToSelect = 1;
      ErrorBox("YOU MUST SELECT A TAXPAYER BEFORE USING THIS SCREEN, SELECT MENU TO RETRY");
      return InfoScreenLoop(0);
    case 'H':
      Paint(e);
      return e.handler ? e.handler(kModeOpen) : InfoScreenLoop(0);
    default:
      if (e.handler) return e.handler(kModeOpen);
      Paint(e);
      return InfoScreenLoop(kLegendLater);
  }
}

// Asked in kModeOpen from the table of screens; kModeSave (the main loop,
// once the menu's Exit item set the exit flag) exits without the question.
int ExitScreen(int mode) {
  g_returnSelected = 0;
  Paint(g_screens[kLastScreen]);
  if (mode == kModeSave || YesNo(13, "Exit to Operating System")) ExitProgram(1);
  return InfoScreenLoop(0);
}
