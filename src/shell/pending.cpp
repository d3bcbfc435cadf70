// Screens and commands that later layers provide. Until they exist, the keys
// that reach them beep and the screens that need them are not entered.
#include "shell/shell_state.h"
#include "ui/terminal.h"
#include "utility/return_files.h"

void ManualViewer() { Beep(); }
int SubjectIndex() {
  Beep();
  return 0;
}
void WriteBackTaxpayerRecord() { SyncTpr(); }
int PickReturn() { return RetList(); }
