// CRC-16/ARC check words: reflected polynomial 0xA001, initial value 0, no
// final XOR, driven by a 256-entry table. Block files seal every block with
// it; the program file's self-check runs it from a starting value of its own.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::array<uint16_t, 256> MakeCrc16Table() {
  std::array<uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    uint16_t crc = static_cast<uint16_t>(i);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<uint16_t>((crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1);
    }
    table[i] = crc;
  }
  return table;
}

inline constexpr std::array<uint16_t, 256> kCrc16Table = MakeCrc16Table();
static_assert(kCrc16Table[1] == 0xC0C1 && kCrc16Table[2] == 0xC181);

// Tables for eight bytes a step: row k maps a byte to the check word of that
// byte followed by k zero bytes (row 0 is kCrc16Table).
constexpr std::array<std::array<uint16_t, 256>, 8> MakeCrc16SliceTables() {
  std::array<std::array<uint16_t, 256>, 8> rows{};
  rows[0] = MakeCrc16Table();
  for (int k = 1; k < 8; ++k)
    for (unsigned i = 0; i < 256; ++i) {
      uint16_t prev = rows[k - 1][i];
      rows[k][i] = static_cast<uint16_t>((prev >> 8) ^ rows[0][prev & 0xFF]);
    }
  return rows;
}

// The check word over `count` bytes, continuing from `start` (0 for a block).
uint16_t Crc16(const uint8_t* data, size_t count, uint16_t start = 0);
