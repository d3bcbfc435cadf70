// qf95 print on Windows: the PDF and PNG renderer is built on cairo, which
// the Windows build does not carry.
#ifdef _WIN32
#include <cstdio>

#include "cli/commands.h"
#include "cli/usage.h"

int PrintCommand(const Arguments& /*args*/) {
  std::fputs("qf95: print is not available in the Windows build; print from qfil95\n", stderr);
  return kExitProblem;
}

#endif  // _WIN32
