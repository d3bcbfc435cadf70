// The manual reader: buffered forward and backward line reading over the
// manual file. Moving one line up or down reads at most one new block.
#include "utility/manual_reader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

ManualReader g_manual;

namespace {

std::FILE* File() { return static_cast<std::FILE*>(g_manual.file); }

// The count line's value, clamped to what 16-bit file positions allow.
int ParseCount(const char* line) {
  long value = std::strtol(line, nullptr, 10);
  if (value < 0) value = 0;
  if (value > 65535) value = 65535;
  return static_cast<int>(value);
}

}  // namespace

bool mrOpen(const char* name) {
  if (File()) return true;
  std::FILE* f = std::fopen(name, "rb");
  if (!f) return false;
  g_manual.file = f;
  g_manual.bufferStart = 0;
  g_manual.readPosition = 0;
  g_manual.bytesInBuffer = static_cast<int16_t>(std::fread(g_manual.buffer, 1, kManualBlock, f));
  char first[21];
  mrGets(first, sizeof first);
  g_manual.lineNumber = 0;
  g_manual.lastItem = ParseCount(first) - 1;
  return true;
}

void mrClose() {
  if (File()) std::fclose(File());
  g_manual = ManualReader{};
}

void mrSeek(int32_t position) {
  if (position < 0) position = 0;
  if (position >= g_manual.bufferStart && position < g_manual.bufferStart + g_manual.bytesInBuffer) {
    g_manual.readPosition = static_cast<int16_t>(position - g_manual.bufferStart);
    return;
  }
  g_manual.bufferStart = position - position % kManualBlock;
  g_manual.readPosition = static_cast<int16_t>(position % kManualBlock);
  g_manual.bytesInBuffer = 0;
  if (File() && std::fseek(File(), g_manual.bufferStart, SEEK_SET) == 0)
    g_manual.bytesInBuffer = static_cast<int16_t>(std::fread(g_manual.buffer, 1, kManualBlock, File()));
}

int32_t mrTell() { return g_manual.bufferStart + g_manual.readPosition; }

int mrGetc() {
  if (!File() || g_manual.bytesInBuffer <= 0) return -1;
  if (g_manual.readPosition >= g_manual.bytesInBuffer) {
    // A short block is the file's last: stay at its end, so that the read
    // position still tells where the file ends.
    if (g_manual.bytesInBuffer < kManualBlock) return -1;
    mrSeek(g_manual.bufferStart + kManualBlock);
    if (g_manual.readPosition >= g_manual.bytesInBuffer) return -1;
  }
  return g_manual.buffer[g_manual.readPosition++];
}

void mrGets(char* buffer, int size) {
  int n = 0;
  while (n < size - 1) {
    int c = mrGetc();
    if (c < 0) break;
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[n] = 0;
}

void mrGetPrev(char* buffer, int size) {
  // Fill the buffer from its end, one byte before the other.
  int32_t n = mrTell();
  int stored = 0;
  bool lineFeed = false;
  while (n > 1 && stored < size - 1) {
    mrSeek(n - 2);
    int c = mrGetc();
    if (c < 0) break;
    buffer[size - 2 - stored] = static_cast<char>(c);
    ++stored;
    --n;
    if (c == '\n') {
      lineFeed = true;
      break;
    }
  }
  // After a line feed the line starts at n; otherwise at the last byte read.
  int keep = lineFeed ? stored - 1 : stored;
  if (!lineFeed && stored > 0) --n;
  std::memmove(buffer, buffer + size - 1 - keep, keep);
  buffer[keep] = 0;
  mrSeek(n);
}
