// The command line: options /B /M /N /W /? (or with "-"), examined from the
// first argument until one that is not an option. Only the character after
// the "/" or "-" counts, in either case.
#include <cctype>
#include <cstdio>

#include "shell/shell_state.h"
#include "ui/terminal.h"

static const char* const kUsage[] = {
    "Command Line Options (may be upper or lower case):",
    "    /B   Start program in black & white mode (monochrome)",
    "    /M   Always check for mouse, even for DOS before 3.0",
    "    /N   Don't check for mouse, even for DOS 3.0 or later",
};

int ParseCommandLine(int argc, char** argv, int dosMajor) {
  g_mouseOff = dosMajor < 3;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-' && arg[0] != '/') break;
    switch (std::toupper(static_cast<unsigned char>(arg[1]))) {
      case 'B': g_blackAndWhite = true; break;
      case 'M': g_mouseOff = false; break;
      case 'N': g_mouseOff = true; break;
      case 'W': g_waitAtExit = true; break;
      case '?':
        for (const char* line : kUsage) std::printf("%s\n", line);
        return 1;
      default: break;
    }
  }
  return 0;
}
