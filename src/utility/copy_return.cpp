// "Copy Return": copies the selected return's file to a new name and selects
// the copy. The copy replaces the new name in one step (filCopy), so a
// failed copy never leaves a damaged file under the new name and never
// touches the source; an existing file is replaced only after the user
// agreed, and never while another program has it open for writing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "storage/file_copy.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/return_files.h"
#include "utility/return_list.h"
#include "utility/taxpayer.h"

namespace {

constexpr int kPromptRow = 18;
constexpr int kNoteRow = 15;

const char* const kSelfCopyNote[] = {
    "NOTE:  \"Copy Return\" is for the purpose of copying a return to a new",
    "file of a different name.  This function is not normally needed because",
    "the program automatically saves your data in the currently selected file",
    nullptr,
};

// The name is typed in the attribute of the copy prompt's own colour slot.
int AskName(int column, int row) {
  g_attribute = g_colourTable[kSlotCopyInput];
  EditText(column, row, g_inputBuffer, kReturnNameLength, kPromptTerminators, "u");
  return g_lastKey;
}

std::string Trim(const char* text) {
  std::string s(text);
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

int CopyRet(const char* screenId) {
  if (!ReturnSelected()) {
    ErrorBox("NO TAX RETURN FILE SELECTED");
    return 0;
  }
  std::string name;
  for (;;) {
    PromptBox(kPromptRow, nullptr, "Name for new tax return file: ", kReturnNameLength, AskName);
    if (g_lastKey == kKeyEsc) return 0;
    name = Trim(g_inputBuffer);
    if (name.empty()) return 0;
    if (NameOk(name.c_str())) break;
  }
  std::string source = RetFile(g_returnName);
  std::string target = RetFile(name.c_str());
  if (target == source || SameFile(source, target)) {
    HelpWindow(kSelfCopyNote, kNoteRow);
    ErrorBox("CAN'T COPY A TAX RETURN FILE TO ITSELF");
    CloseHelpWindow();
    return 0;
  }
  struct stat existing;
  if (lstat(target.c_str(), &existing) == 0) {
    char question[96];
    std::snprintf(question, sizeof question, "TAX RETURN FILE \"%s\" EXISTS, OVERWRITE IT", target.c_str());
    if (!YesNo(kPromptRow, question)) return 0;
  }

  CloseRet();
  SetReturnSelected(false);
  ClrTpr();
  FileProblem problem;
  switch (filCopy(source.c_str(), target.c_str(), &problem)) {
    case CopyResult::kDone:
      break;
    case CopyResult::kSourceProblem:
      ErrorBoxF("CAN'T OPEN FILE \"%s\" FOR READING", source.c_str());
      GotoScreen(screenId);
      return 1;
    case CopyResult::kTargetProblem:
      if (problem == FileProblem::kInUse) ErrorBox("RETURN IS IN USE");
      else ErrorBoxF("CAN'T OPEN FILE \"%s\" FOR WRITING", target.c_str());
      GotoScreen(screenId);
      return 1;
    case CopyResult::kCopyError:
      ErrorBoxF("ERROR COPYING TO \"%s\", FILE DELETED", name.c_str());
      GotoScreen(screenId);
      return 1;
  }
  std::snprintf(g_returnName, sizeof g_returnName, "%-8.8s", name.c_str());
  if (OpenRet(g_returnName)) {
    SetReturnSelected(true);
    GetTpr();
  }
  GotoScreen(screenId);
  return 1;
}
