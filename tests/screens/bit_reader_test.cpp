// The bit reader: most significant bit first, codes across byte boundaries,
// the widest read, and reads at the end of a sized stream.
#include "screens/bit_reader.h"

#include <gtest/gtest.h>

namespace {

// 1011 0110  1100 1010  0111 0001  1111 0000
const uint8_t kStream[] = {0xB6, 0xCA, 0x71, 0xF0, 0x00, 0x00};

unsigned ReadAt(unsigned position, int n) {
  BitStart(kStream);
  while (position > 0) {
    int step = position > 16 ? 16 : int(position);
    ReadBits(step);
    position -= step;
  }
  return ReadBits(n);
}

TEST(BitReader, ReadsMostSignificantBitFirst) {
  BitStart(kStream);
  EXPECT_EQ(ReadBits(1), 1u);
  EXPECT_EQ(ReadBits(3), 0b011u);
  EXPECT_EQ(ReadBits(4), 0b0110u);
  EXPECT_EQ(BitPosition(), 8u);
}

TEST(BitReader, CodeStraddlingAByteEqualsTheSameBitsWithinOne) {
  // 7 bits from position 5: 110 | 1100 = 1101100.
  EXPECT_EQ(ReadAt(5, 7), 0b1101100u);
  // The same bit pattern read within one byte: 0x6C >> 1 = 1101100 at position 1 of {0x6C}.
  const uint8_t within[] = {0x6C, 0, 0};
  BitStart(within);
  ReadBits(1);
  EXPECT_EQ(ReadBits(7), 0b1101100u);
}

TEST(BitReader, SixteenBitsFromEveryOffset) {
  const uint32_t all = 0xB6CA71F0;
  for (unsigned offset = 0; offset <= 8; ++offset)
    EXPECT_EQ(ReadAt(offset, 16), (all >> (16 - offset)) & 0xFFFF) << "offset " << offset;
}

TEST(BitReader, SizedStreamReadsZerosPastItsEnd) {
  const uint8_t one[] = {0xFF, 0xAA, 0xAA};  // only the first byte belongs to the stream
  BitStart(one, 1);
  EXPECT_EQ(ReadBits(4), 0xFu);
  EXPECT_EQ(ReadBits(8), 0xF0u);  // four stream bits, then zeros
  EXPECT_EQ(ReadBits(16), 0u);
}

}  // namespace
