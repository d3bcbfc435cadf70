// Return names given on the command line: one to eight letters, digits or
// "_" (the rule of the program's return names), so that a name can never
// carry a path; the return is the file NAME.T95 in the current directory.
#pragma once
#include <string>

bool ReturnNameOk(const std::string& name);
std::string ReturnFileName(const std::string& name);
// The message for a name that fails the rule.
std::string BadNameMessage(const std::string& name);

// Opens the return NAME.T95 for `command`, for writing (holding the
// writer's lock until blkClose) or for reading only: 0 when open, otherwise
// the exit status after the message (2 for a bad name, a missing file or
// one that is not a regular file; 1 when the file is unreadable,
// write-protected, in use by another program or cannot be opened).
int OpenNamedReturn(const std::string& command, const std::string& name, bool write);
// The message and exit status for a return that blkOpen did not open.
int OpenProblem(const std::string& command, const std::string& file);
