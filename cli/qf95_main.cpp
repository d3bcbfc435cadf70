// qf95: the command-line companion of qfil95. Reads the command and hands
// its arguments to it; every command works on the return files of the
// current directory with the program's own storage and forms code.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/program_guard.h"
#include "cli/usage.h"

int main(int argc, char** argv) {
  if (argc < 2) return UsageError("no command given");
  std::string command = argv[1];
  Arguments args(argv + 2, argv + argc);
  if (IsHelpArgument(command)) {
    std::fputs(ProgramUsage(), stdout);
    return kExitOk;
  }
  InstallProgramGuard();
  if (command == "export") return ExportCommand(args);
  if (command == "import") return ImportCommand(args);
  if (command == "calc") return CalcCommand(args);
  if (command == "check") return CheckCommand(args);
  if (command == "print") return PrintCommand(args);
  if (command == "batch") return BatchCommand(args);
  if (command == "taxsim") return TaxsimCommand(args);
  return UsageError("unknown command \"" + command + "\"");
}
