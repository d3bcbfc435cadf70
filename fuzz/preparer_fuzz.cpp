// Fuzz target: arbitrary bytes as the preparer file "TPREP.DAT". A file
// shorter than twenty 192-byte slots ends in its fatal error at opening;
// otherwise every number from -1 to 21 is looked up, one slot is changed
// and written back, and that slot reads back as written while every other
// byte of the file stays as it was.
#include <cstring>

#include "fuzz_dir.h"
#include "storage/preparer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterFuzzDirectory();
  if (size == 0) return 0;
  const int slot = 1 + data[0] % kPreparerSlots;
  WriteFile(kPreparerFile, data + 1, size - 1);
  try {
    OpenPrp();
  } catch (const Fatal&) {
    if (size - 1 >= static_cast<size_t>(kPreparerSlots * kPreparerSize)) std::abort();
    return 0;
  }
  try {
    for (int n = -1; n <= kPreparerSlots + 1; ++n) {
      int found = GetPrp(n);
      if (found && n >= 1 && n <= kPreparerSlots && g_preparer.numbers[0] != n) std::abort();
    }
    GetPrp(slot);
    g_preparer.numbers[0] = slot;
    std::memset(g_preparer.text, 'P', 20);
    PutPrp();
    ClrPrp();
    if (GetPrp(slot) != 1 || std::memcmp(g_preparer.text, "PPPPPPPPPPPPPPPPPPPP", 20) != 0) std::abort();
  } catch (const Fatal&) {
    std::abort();  // a file that opened must read and write
  }
  ClosePrp();
  std::vector<uint8_t> after = ReadFile(kPreparerFile);
  if (after.size() != size - 1) std::abort();
  const size_t from = static_cast<size_t>(slot - 1) * kPreparerSize;
  for (size_t i = 0; i < after.size(); ++i) {
    if ((i < from || i >= from + kPreparerSize) && after[i] != data[1 + i]) std::abort();
  }
  return 0;
}
