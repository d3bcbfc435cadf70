// Fuzz target: arbitrary bytes as the manual "QFIL95.MAN". The reader is
// driven forward to the end of the file and back to its start line by line
// from positions the input chooses; it must never read out of its buffer,
// hang, or return a line longer than asked for, and reading forward must
// visit every byte in order. (A line without a line feed before the read
// position may leave the position where it is, so the walk back is bounded
// by the file's size rather than by its progress.)
#include <cstring>

#include "fuzz_dir.h"
#include "utility/manual_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterFuzzDirectory();
  WriteFile(kManualFileName, data, size);
  mrClose();
  if (!mrOpen()) std::abort();
  char line[kManualLineBytes + 1];
  // Forward by bytes: the file's bytes in order.
  mrSeek(0);
  for (size_t i = 0; i < size; ++i)
    if (mrGetc() != data[i]) std::abort();
  if (mrGetc() != -1) std::abort();
  // Forward by lines, then back by lines, from a chosen position.
  const int32_t start = size > 0 ? static_cast<int32_t>(data[0] * 37 % (size + 1)) : 0;
  mrSeek(start);
  for (size_t steps = 0; steps <= size + 1; ++steps) {
    mrGets(line, sizeof line);
    if (std::strlen(line) >= sizeof line) std::abort();
    if (line[0] == 0) break;
  }
  for (size_t steps = 0; steps <= size + 1 && mrTell() > 0; ++steps) {
    mrGetPrev(line, sizeof line);
    if (std::strlen(line) >= sizeof line || mrTell() < 0) std::abort();
  }
  mrClose();
  return 0;
}
