// Start-up installation of the return files: the shell's state, the header
// line routine of the painter, the instance list of the instance prompt,
// and the taxpayer screen's field table and handler in the table of screens.
#include <cstring>

#include "screens/painter.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "utility/instance_list.h"
#include "utility/return_files.h"
#include "utility/return_list.h"
#include "utility/taxpayer.h"

void InstallReturnFiles(const ReturnFilesShell& shell) {
  SetReturnShell(shell.returnSelected, shell.screenIndex, shell.gotoScreen);
  SetHeaderLineRoutine(HeaderLine);
  SetInstanceListRoutine(SelList);
  for (ScreenEntry& e : g_screens) {
    if (std::strcmp(e.id, "TPI  ") == 0) {
      e.fields = TaxpayerFields();
      e.handler = TaxpayerScreen;
    }
  }
}
