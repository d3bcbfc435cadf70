// OpenRet, UseRet, CloseRet and CloseAll. Names stay in the current
// directory: a name with a path separator is refused like a file that
// cannot be created. A return that exists but cannot be used (another
// program writing it, write-protected, unreadable, not a regular file) is
// reported as such; only a missing one is offered for creation.
#include "storage/return_file.h"

#include <cstdio>
#include <cstring>

#include "storage/block_file.h"
#include "storage/preparer.h"
#include "ui/windows.h"

namespace {

void (*g_returnClosed)() = nullptr;

bool ReportProblem(const char* file) {
  switch (g_blockFile.problem) {
    case FileProblem::kInUse:
      ErrorBox("RETURN IS IN USE");
      return true;
    case FileProblem::kReadOnly:
      ErrorBoxF("CAN'T OPEN FILE \"%s\" FOR WRITING", file);
      return true;
    case FileProblem::kUnreadable:
    case FileProblem::kNotRegular:
    case FileProblem::kFailed:
      ErrorBoxF("CAN'T OPEN FILE \"%s\" FOR READING", file);
      return true;
    default:
      return false;
  }
}

}  // namespace

void SetReturnClosedRoutine(void (*routine)()) { g_returnClosed = routine; }

int OpenRet(const char* name) {
  char file[64];
  std::snprintf(file, sizeof file - 4, "%s", name);
  size_t length = std::strlen(file);
  while (length > 0 && static_cast<unsigned char>(file[length - 1]) <= ' ') file[--length] = 0;
  bool added = std::strchr(file, '.') == nullptr;
  if (added) std::strcat(file, ".T95");
  if (std::strchr(file, '/') == nullptr && std::strchr(file, '\\') == nullptr) {
    if (blkOpen(file, 0)) return 1;
    if (ReportProblem(file)) return 0;
    if (added) {
      char question[128];
      std::snprintf(question, sizeof question, "Tax return file \"%s\" not found, create it", file);
      if (!YesNo(18, question)) return 0;
    }
    if (blkOpen(file, 1)) return 1;
  }
  ErrorBoxF("Can't create file \"%s\"", file);
  return 0;
}

int UseRet(const char* name) {
  if (blkIsOpen() && std::strcmp(g_blockFile.name, name) == 0) return 1;
  return OpenRet(name);
}

void CloseRet() {
  blkClose();
  if (g_returnClosed != nullptr) g_returnClosed();
}

void CloseAll() {
  CloseRet();
  ClosePrp();
}
