// Fuzz target: arbitrary bytes as the options file "TOPTN.DAT". GetOpt
// either takes the record (271 bytes whose unscrambled tag is "1040-1.0") or
// ends in its numbered fatal error; a record taken is written back with
// PutOpt and must read again as the same record, in the same bytes.
#include <cstring>

#include "fuzz_dir.h"
#include "storage/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterFuzzDirectory();
  WriteFile(kOptionsFile, data, size);
  try {
    GetOpt();
  } catch (const Fatal&) {
    if (size == kOptionsSize) {
      OptionsRecord plain;
      UnscrambleOptions(data, reinterpret_cast<uint8_t*>(&plain));
      if (std::memcmp(plain.formatTag, kOptionsTag, 8) == 0) std::abort();  // a good record refused
    }
    return 0;
  }
  if (size != kOptionsSize) std::abort();  // a file of another length taken
  OptionsRecord read = g_options;
  try {
    PutOpt();
    std::memset(&g_options, 0, sizeof g_options);
    GetOpt();
  } catch (const Fatal&) {
    std::abort();
  }
  if (std::memcmp(&read, &g_options, sizeof read) != 0) std::abort();
  if (ReadFile(kOptionsFile) != std::vector<uint8_t>(data, data + size)) std::abort();
  return 0;
}
