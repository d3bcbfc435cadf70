// The print menu's commands: which list, which mode, and the refusals.
#include "print/print_engine.h"
#include "print/printer_table.h"
#include "storage/options.h"
#include "ui/windows.h"

namespace {

bool NeedsReturn(bool returnSelected) {
  if (!returnSelected) ErrorBox("MUST SELECT A TAX RETURN IN ORDER TO PRINT");
  return returnSelected;
}

int Run(PrintList list, int mode, char instance) {
  PrintRun(list, mode, instance);
  return 1;
}

}  // namespace

int PrintCurrentForm(const char* screenId, char screenType, bool returnSelected, char instance) {
  PrintList list = ScreenPrintList(screenId);
  if (!list) {
    ErrorBox("THIS SCREEN HAS NO FORM TO PRINT");
    return 0;
  }
  if (screenType == 'S' || screenType == 'C') {
    if (!NeedsReturn(returnSelected)) return 0;
    return Run(list, kPrintNormal, instance);
  }
  return Run(list, kPrintNormal, ' ');
}

int PrintFullReturn(bool returnSelected) {
  return NeedsReturn(returnSelected) ? Run(kFullReturnList, kPrintNormal, ' ') : 0;
}

int PrintGraphic1040(bool returnSelected) {
  if (g_options.printerKind == kGraphicsNone) {
    ErrorBox("GRAPHIC OUTPUT NOT AVAILABLE FOR CONFIGURED PRINTER");
    return 0;
  }
  return NeedsReturn(returnSelected) ? Run(kGraphic1040List, kPrintGraphic, ' ') : 0;
}

int PrintFileable1040(bool returnSelected) {
  return NeedsReturn(returnSelected) ? Run(kFileable1040List, kPrintFileable, ' ') : 0;
}

int PrintIrs1040(bool returnSelected) {
  return NeedsReturn(returnSelected) ? Run(kGraphic1040List, kPrintDataOnly, ' ') : 0;
}
