// The shell's calls into the utility screens: the manual viewer (F1), the
// return-file picker and the write-back of the taxpayer record.
#include "shell/shell_state.h"
#include "utility/manual.h"
#include "utility/return_files.h"

void ManualViewer() { ViewManual(); }
void WriteBackTaxpayerRecord() { SyncTpr(); }
int PickReturn() { return RetList(); }
