// Return names given on the command line: one to eight letters, digits or
// "_" (the rule of the program's return names), so that a name can never
// carry a path; the return is the file NAME.T95 in the current directory.
#pragma once
#include <string>

bool ReturnNameOk(const std::string& name);
std::string ReturnFileName(const std::string& name);
// The message for a name that fails the rule.
std::string BadNameMessage(const std::string& name);

// Opens the return NAME.T95 for `command`: 0 when open, otherwise the exit
// status after the message (2 for a bad name or a missing file, 1 when the
// file cannot be opened).
int OpenNamedReturn(const std::string& command, const std::string& name);
