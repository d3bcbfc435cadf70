// Preparer slots are read and written with one positioning and one transfer
// of 192 bytes; numbers are little-endian on disk.
#include "storage/preparer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "storage/file_layer.h"
#include "storage/io_error.h"

PreparerRecord g_preparer;
int g_preparerNumber = 0;

namespace {

int g_handle = -1;

void Decode(const uint8_t* slot, PreparerRecord* r) {
  for (int i = 0; i < 4; ++i) {
    const uint8_t* p = slot + 4 * i;
    r->numbers[i] = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                         (static_cast<uint32_t>(p[3]) << 24));
  }
  std::memcpy(r->text, slot + 16, kPreparerTextSize);
}

void Encode(const PreparerRecord& r, uint8_t* slot) {
  for (int i = 0; i < 4; ++i) {
    uint32_t v = static_cast<uint32_t>(r.numbers[i]);
    for (int k = 0; k < 4; ++k) slot[4 * i + k] = static_cast<uint8_t>(v >> (8 * k));
  }
  std::memcpy(slot + 16, r.text, kPreparerTextSize);
}

}  // namespace

void OpenPrp() {
  ClosePrp();
  // Only a regular file, never through a symbolic link or a FIFO.
  struct stat st;
  FileProblem problem;
  g_handle = filOpen(kPreparerFile, FileAccess::kWriteInPlace, &st, &problem);
  // A file shorter than its twenty slots is as unusable as a missing one.
  if (g_handle < 0 || st.st_size < kPreparerSlots * kPreparerSize) {
    IoError("1000: Can't open Preparer File: \"%s\"", kPreparerFile);
  }
}

void ClrPrp() {
  std::memset(g_preparer.numbers, 0, sizeof g_preparer.numbers);
  std::memset(g_preparer.text, ' ', kPreparerTextSize - 1);
  g_preparer.text[kPreparerTextSize - 1] = 0;
}

int GetPrp(int n) {
  if (n < 1 || n > kPreparerSlots) n = 0;
  // Without the preparer file (a qf95 command run where there is none) no
  // preparer is found.
  if (n != 0 && g_handle < 0) {
    ClrPrp();
    g_preparerNumber = 0;
    return 0;
  }
  if (n != 0) {
    off_t at = lseek(g_handle, static_cast<off_t>(n - 1) * kPreparerSize, SEEK_SET);
    if (at < 0) IoError("1060: lseek() error %d in GetPrp()", static_cast<int>(at));
    uint8_t slot[kPreparerSize];
    ssize_t got = read(g_handle, slot, sizeof slot);
    if (got != kPreparerSize) IoError("1061: Error %d in GetPrp()", static_cast<int>(got));
    Decode(slot, &g_preparer);
  }
  if (n == 0 || g_preparer.numbers[0] == 0) ClrPrp();
  g_preparerNumber = n;
  return g_preparer.numbers[0] == n ? 1 : 0;
}

void PutPrp() {
  int n = g_preparerNumber;
  if (n < 1 || n > kPreparerSlots) return;
  off_t at = lseek(g_handle, static_cast<off_t>(n - 1) * kPreparerSize, SEEK_SET);
  if (at < 0) IoError("1062: lseek() error %d in PutPrp()", static_cast<int>(at));
  uint8_t slot[kPreparerSize];
  Encode(g_preparer, slot);
  ssize_t put = write(g_handle, slot, sizeof slot);
  if (put != kPreparerSize) IoError("1063: write() error %d in PutPrp()", static_cast<int>(put));
}

void ClosePrp() {
  if (g_handle >= 0) Files().close(g_handle);
  g_handle = -1;
}
