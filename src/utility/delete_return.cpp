// "Delete Return": after the user typed YES, closes the selected return and
// deletes its file.
#include <unistd.h>

#include <cstring>

#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/return_files.h"
#include "utility/return_list.h"
#include "utility/taxpayer.h"

namespace {
constexpr int kPromptRow = 19;
}

int DelRet(const char* screenId) {
  if (!ReturnSelected()) {
    ErrorBox("NO TAX RETURN FILE SELECTED");
    return 0;
  }
  PromptBox(kPromptRow, nullptr, "DELETE ENTIRE TAX RETURN?  IF SURE TYPE \"YES\":", 3, nullptr);
  if (std::strcmp(g_inputBuffer, "YES") != 0) {
    if (g_lastKey != kKeyEsc) ErrorBox("3-LETTER \"YES\" NOT TYPED, NOT ERASED");
    return 0;
  }
  CloseRet();
  SetReturnSelected(false);
  ForgetReturnLetters();
  unlink(RetFile(g_returnName).c_str());
  ClrTpr();
  GotoScreen(screenId);
  return 1;
}
