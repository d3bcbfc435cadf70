// CRC-16/ARC over a byte range: crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF].
#include "storage/crc16.h"

uint16_t Crc16(const uint8_t* data, size_t count, uint16_t start) {
  uint16_t crc = start;
  for (size_t i = 0; i < count; ++i) {
    crc = static_cast<uint16_t>((crc >> 8) ^ kCrc16Table[(crc ^ data[i]) & 0xFF]);
  }
  return crc;
}
