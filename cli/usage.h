// The command line of qf95: its exit statuses, the usage texts of the
// program and of each command, and the error line for a wrong command line.
#pragma once
#include <string>

constexpr int kExitOk = 0;
constexpr int kExitProblem = 1;  // a damaged file, a failed check or a storage error
constexpr int kExitUsage = 2;    // wrong arguments or invalid input; nothing was changed

// The usage of the whole program, or of one command ("" when unknown).
const char* ProgramUsage();
const char* CommandUsage(const std::string& command);

// True when an argument asks for the usage.
bool IsHelpArgument(const std::string& arg);

// Prints "qf95: <message>" and a pointer to the usage on standard error and
// returns kExitUsage.
int UsageError(const std::string& message);
