// The check word taken eight bytes a step equals the byte-at-a-time rule
// over blocks of every length and alignment, from any starting value.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "storage/crc16.h"

namespace {

uint16_t ByteAtATime(const uint8_t* data, size_t count, uint16_t crc) {
  for (size_t i = 0; i < count; ++i) crc = static_cast<uint16_t>((crc >> 8) ^ kCrc16Table[(crc ^ data[i]) & 0xFF]);
  return crc;
}

TEST(Crc16SliceTest, EqualsByteAtATimeOnRandomBlocks) {
  std::mt19937 random(1995);
  std::vector<uint8_t> bytes(600);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  for (size_t offset = 0; offset < 8; ++offset)
    for (size_t count = 0; count <= 300; ++count) {
      uint16_t start = static_cast<uint16_t>(random());
      ASSERT_EQ(Crc16(bytes.data() + offset, count, start), ByteAtATime(bytes.data() + offset, count, start))
          << "offset " << offset << " count " << count;
    }
}

TEST(Crc16SliceTest, AllOnesAndZerosBlocks) {
  // 254 bytes, the payload of a block, where the slices meet the tail.
  for (uint8_t fill : {uint8_t(0x00), uint8_t(0xFF)}) {
    std::vector<uint8_t> block(254, fill);
    EXPECT_EQ(Crc16(block.data(), block.size()), ByteAtATime(block.data(), block.size(), 0));
  }
}

}  // namespace
