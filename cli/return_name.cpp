// The return-name rule, the file name it gives and the opening of a named
// return.
#include "cli/return_name.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/usage.h"
#include "storage/block_file.h"
#include "utility/return_list.h"

bool ReturnNameOk(const std::string& name) { return ValidReturnName(name.c_str()); }

std::string ReturnFileName(const std::string& name) { return name + ".T95"; }

std::string BadNameMessage(const std::string& name) {
  std::string shown;
  for (char c : name) shown += (c >= 32 && c < 127) ? c : '?';
  return "\"" + shown + "\" is not a return name: one to eight letters, digits or \"_\"";
}

int OpenProblem(const std::string& command, const std::string& file) {
  const char* c = command.c_str();
  const char* f = file.c_str();
  switch (g_blockFile.problem) {
    case FileProblem::kMissing:
      std::fprintf(stderr, "qf95: %s: no return file %s\n", c, f);
      return kExitUsage;
    case FileProblem::kNotRegular:
      std::fprintf(stderr, "qf95: %s: %s is not a regular file\n", c, f);
      return kExitUsage;
    case FileProblem::kUnreadable:
      std::fprintf(stderr, "qf95: %s: can't read %s: permission denied\n", c, f);
      return kExitProblem;
    case FileProblem::kReadOnly:
      std::fprintf(stderr, "qf95: %s: %s is write-protected; it was not changed\n", c, f);
      return kExitProblem;
    case FileProblem::kInUse:
      std::fprintf(stderr, "qf95: %s: %s: RETURN IS IN USE\n", c, f);
      return kExitProblem;
    default:
      std::fprintf(stderr, "qf95: %s: can't open %s: %s\n", c, f, std::strerror(errno));
      return kExitProblem;
  }
}

int OpenNamedReturn(const std::string& command, const std::string& name, bool write) {
  if (!ReturnNameOk(name)) return UsageError(command + ": " + BadNameMessage(name));
  std::string file = ReturnFileName(name);
  if (write ? blkOpen(file.c_str(), 0) : blkOpenRead(file.c_str())) return 0;
  return OpenProblem(command, file);
}
