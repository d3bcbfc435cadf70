// The print output path: a BIOS printer port or a file, opened for one run.
// A file that is overwritten is written as a new file next to it and put in
// its place when the run ends, so that a stopped or failed run leaves the
// earlier file whole; a device or pipe is written directly; appending
// appends (and a failed append is cut back to where it began).
#pragma once
#include <cstdint>
#include <string>

// name: "PRN" or "LPT1" to "LPT3" (any case) select a printer port; any
// other name is a file. mode: "wb" (overwrite) or "ab" (append). False when
// the file cannot be opened (a directory, a missing folder, no permission).
bool OpenPrintOutput(const char* name, const char* mode);
// The BIOS port (0-2) of the open output, or -1 for a file or none.
int PrintOutputPort();
// Pushes buffered bytes to the file; false (and the run stopped) when a
// write failed.
bool FlushPrintOutput();
// A write to the file failed in this run; the text says why.
bool PrintOutputFailed();
const std::string& PrintOutputError();
// Ends the run's output: the new file takes the old one's place, a
// spooler job goes to the spooler (waiting while it is not ready, until
// Ctrl-Break). After a failed write the earlier file is kept instead.
void ClosePrintOutput();
// Closes without finishing: a new file is removed, a spooler job dropped.
void AbandonPrintOutput();
