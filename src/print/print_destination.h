// Where a run prints: the destination prompt and the print file's name.
#pragma once
#include <string>

#include "print/print_state.h"

// The destination prompt; excluded is a letter that may not be chosen
// ("S" for the manual) or a space. Opens the output for the printer and
// for a file; kDestinationNone when cancelled or the file cannot be opened.
PrintDestination ChoosePrintDestination(char excluded);

// A typed file name resolved with TXPRINT: unless the name is absolute
// ("/", "\" or a drive letter), each directory of the semicolon-separated
// list is joined with it; the first that names an existing file wins, else
// the last directory's.
std::string ResolvePrintFileName(const std::string& name);
