// CRC-16/ARC over a byte range: crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF],
// taken eight bytes a step with the slice tables and the rest a byte at a time.
#include "storage/crc16.h"

namespace {
constexpr auto kSlices = MakeCrc16SliceTables();
}

uint16_t Crc16(const uint8_t* data, size_t count, uint16_t start) {
  uint32_t crc = start;
  for (; count >= 8; count -= 8, data += 8) {
    uint32_t x = crc ^ (data[0] | (uint32_t(data[1]) << 8));
    crc = kSlices[7][x & 0xFF] ^ kSlices[6][x >> 8] ^ kSlices[5][data[2]] ^ kSlices[4][data[3]] ^
          kSlices[3][data[4]] ^ kSlices[2][data[5]] ^ kSlices[1][data[6]] ^ kSlices[0][data[7]];
  }
  for (; count > 0; --count, ++data) crc = (crc >> 8) ^ kCrc16Table[(crc ^ *data) & 0xFF];
  return static_cast<uint16_t>(crc);
}
