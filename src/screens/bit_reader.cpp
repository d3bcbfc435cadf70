// Bit reader: a 16-bit position into one stream; each read takes the three
// bytes at position / 8 and cuts the bits out from offset position % 8.
#include "screens/bit_reader.h"

namespace {
const uint8_t* g_stream = nullptr;
size_t g_size = SIZE_MAX;  // bytes at or past this index read as 0
uint16_t g_position = 0;

unsigned ByteAt(size_t i) { return i < g_size ? g_stream[i] : 0; }
}  // namespace

void BitStart(const uint8_t* stream) { BitStart(stream, SIZE_MAX); }

void BitStart(const uint8_t* stream, size_t size) {
  g_stream = stream;
  g_size = stream ? size : 0;
  g_position = 0;
}

unsigned ReadBits(int n) {
  size_t at = g_position / 8;
  unsigned window = (ByteAt(at) << 16) | (ByteAt(at + 1) << 8) | ByteAt(at + 2);
  unsigned value = (window >> (24 - g_position % 8 - n)) & ((1u << n) - 1);
  g_position = uint16_t(g_position + n);
  return value;
}

unsigned BitPosition() { return g_position; }
