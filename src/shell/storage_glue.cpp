// Start-up and exit glue between the shell and the storage layer: the
// options file read (fatal when missing or damaged) into the display
// options, the preparer file opened, and the open files closed at exit.
#include "print/print_output.h"
#include "shell/shell_state.h"
#include "storage/options.h"
#include "storage/preparer.h"
#include "storage/return_file.h"
#include "storage/storage_start.h"

void LoadStartupOptions(DisplayOptions* options) {
  SetReturnClosedRoutine([] { g_returnSelected = 0; });
  StartStorage();
  OptionsToDisplay(g_options, options);
}

void OpenStartupFiles() { OpenPrp(); }

void CloseOpenFiles() {
  CloseAll();
  AbandonPrintOutput();  // a run cut short leaves no half-written file
}
