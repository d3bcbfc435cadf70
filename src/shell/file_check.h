// The program file's integrity trailer: the last 8 bytes of the file are the
// magic "QFCK" and a little-endian CRC-32 over every byte before them. The
// build appends it (tools/trailer_stamp); SelfCheck verifies it at start-up.
#pragma once
#include <cstddef>
#include <cstdint>

namespace filecheck {

constexpr char kMagic[4] = {'Q', 'F', 'C', 'K'};
constexpr size_t kTrailerSize = 8;

// CRC-32 (reflected, polynomial EDB88320h), continued from `crc`.
inline uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

}  // namespace filecheck
