// The return-name rule, the file name it gives and the opening of a named
// return.
#include "cli/return_name.h"

#include <sys/stat.h>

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

int OpenNamedReturn(const std::string& command, const std::string& name) {
  if (!ReturnNameOk(name)) return UsageError(command + ": " + BadNameMessage(name));
  std::string file = ReturnFileName(name);
  struct stat st;
  if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fprintf(stderr, "qf95: %s: no return file %s\n", command.c_str(), file.c_str());
    return kExitUsage;
  }
  if (!blkOpen(file.c_str(), 0)) {
    std::fprintf(stderr, "qf95: %s: can't open %s: %s\n", command.c_str(), file.c_str(),
                 std::strerror(errno));
    return kExitProblem;
  }
  return 0;
}
