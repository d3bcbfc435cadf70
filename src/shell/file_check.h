// The program file's integrity trailer: the last 8 bytes of the file are the
// magic "QFCK" and a little-endian CRC-32 over every byte before them. The
// build appends it (tools/trailer_stamp); SelfCheck verifies it at start-up.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace filecheck {

constexpr char kMagic[4] = {'Q', 'F', 'C', 'K'};
constexpr size_t kTrailerSize = 8;

// CRC-32 (reflected, polynomial EDB88320h), a byte at a time through a
// table made at compile time; continued from `crc`.
constexpr std::array<uint32_t, 256> kCrc32Table = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    table[n] = c;
  }
  return table;
}();

constexpr uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = (crc >> 8) ^ kCrc32Table[(crc ^ data[i]) & 0xFFu];
  return ~crc;
}

// The standard check value of CRC-32 over the nine digits.
constexpr uint8_t kCheckDigits[9] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
static_assert(Crc32(kCheckDigits, 9) == 0xCBF43926u);

}  // namespace filecheck
