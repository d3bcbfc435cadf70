// Block file: the byte-exact header of a new file, the check word, growth,
// the free stack, and the numbered errors of damaged or truncated files.
#include <sys/stat.h>

#include <cstring>

#include "storage/crc16.h"
#include "storage_fixture.h"

namespace {

using BlockFileTest = StorageTest;

uint8_t g_buffer[kBlockSize];

void WriteFilled(uint16_t n, uint8_t fill) {
  std::memset(g_buffer, fill, sizeof g_buffer);
  blkWrite(n, g_buffer);
}

TEST(Crc16Test, StandardTableAndCheckValue) {
  EXPECT_EQ(kCrc16Table[1], 0xC0C1);
  EXPECT_EQ(kCrc16Table[2], 0xC181);
  EXPECT_EQ(kCrc16Table[255], 0x4040);
  const char* check = "123456789";
  EXPECT_EQ(Crc16(reinterpret_cast<const uint8_t*>(check), 9), 0xBB3D);
  // Continuing from a starting value equals one pass over the whole.
  uint16_t part = Crc16(reinterpret_cast<const uint8_t*>(check), 4);
  EXPECT_EQ(Crc16(reinterpret_cast<const uint8_t*>(check) + 4, 5, part), 0xBB3D);
}

TEST_F(BlockFileTest, NewFileIsOneSealedHeaderBlock) {
  umask(0);
  ASSERT_EQ(blkOpen("NEW.T95", 1), 1);
  umask(022);
  std::vector<uint8_t> bytes = ReadBytes("NEW.T95");
  ASSERT_EQ(bytes.size(), 256u);
  std::vector<uint8_t> expected(256, 0);
  expected[6] = 2;  // next block
  uint16_t crc = Crc16(expected.data(), 254);
  expected[254] = static_cast<uint8_t>(crc);
  expected[255] = static_cast<uint8_t>(crc >> 8);
  EXPECT_EQ(bytes, expected);
  struct stat st;
  ASSERT_EQ(stat("NEW.T95", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // owner only, whatever the umask
  EXPECT_STREQ(g_blockFile.name, "NEW.T95");
}

TEST_F(BlockFileTest, MissingFileWithoutCreateClosesThePreviousOne) {
  ASSERT_EQ(blkOpen("A.T95", 1), 1);
  EXPECT_EQ(blkOpen("MISSING.T95", 0), 0);
  EXPECT_FALSE(blkIsOpen());
  EXPECT_FALSE(std::filesystem::exists("MISSING.T95"));
}

TEST_F(BlockFileTest, AllocGrowsTheFileAtOnceAndFreedBlocksStack) {
  ASSERT_EQ(blkOpen("A.T95", 1), 1);
  for (uint16_t expected = 2; expected <= 10; ++expected) {
    ASSERT_EQ(blkAlloc(), expected);
    EXPECT_EQ(FileSize("A.T95"), expected * 256L);
    WriteFilled(expected, static_cast<uint8_t>(expected));
  }
  blkFree(7);
  EXPECT_EQ(blkAlloc(), 7);
  blkFree(7);
  blkFree(9);
  EXPECT_EQ(HeaderField(kHdrFreeHead), 9);
  EXPECT_EQ(blkAlloc(), 9);
  EXPECT_EQ(blkAlloc(), 7);
  EXPECT_EQ(blkAlloc(), 11);
  // The header on disk always equals the image.
  std::vector<uint8_t> bytes = ReadBytes("A.T95");
  EXPECT_EQ(0, std::memcmp(bytes.data(), g_blockFile.header, 256));
}

TEST_F(BlockFileTest, WritingPastTheEndExtendsToExactlyThatBlock) {
  ASSERT_EQ(blkOpen("A.T95", 1), 1);
  WriteFilled(5, 0x41);
  EXPECT_EQ(FileSize("A.T95"), 5 * 256L);
  EXPECT_EQ(HeaderField(kHdrNextBlock), 6);
  blkRead(5, g_buffer);
  EXPECT_EQ(g_buffer[100], 0x41);
}

TEST_F(BlockFileTest, FreedBlockReadsAsCrcErrorAndDamageIsCaught) {
  ASSERT_EQ(blkOpen("A.T95", 1), 1);
  for (int i = 0; i < 3; ++i) blkAlloc();
  for (uint16_t n = 2; n <= 4; ++n) WriteFilled(n, 0x55);
  blkFree(3);
  EXPECT_EQ(FatalText([] { blkRead(3, g_buffer); }), "File I/O error 1212: CRC error in record 3");
  Patch("A.T95", 3 * 256 + 77, {0x56});
  EXPECT_EQ(FatalText([] { blkRead(4, g_buffer); }), "File I/O error 1212: CRC error in record 4");
  // Block 1 is served from the image read at opening.
  Patch("A.T95", 8, {0xAA});
  blkRead(1, g_buffer);
  EXPECT_EQ(g_buffer[8], 0);
}

TEST_F(BlockFileTest, ReopenedFileKeepsItsBlocks) {
  ASSERT_EQ(blkOpen("A.T95", 1), 1);
  blkAlloc();
  WriteFilled(2, 0x33);
  blkClose();
  ASSERT_EQ(blkOpen("A.T95", 0), 1);
  blkRead(2, g_buffer);
  EXPECT_EQ(g_buffer[0], 0x33);
  EXPECT_EQ(FatalText([] { blkRead(3, g_buffer); }), "File I/O error 1210: Can't lseek record 3");
}

// A valid header block with the given fields.
std::vector<uint8_t> Header(uint16_t link, uint16_t count, uint16_t freeHead, uint16_t next) {
  std::vector<uint8_t> block(256, 0);
  Put16(&block[0], link);
  Put16(&block[2], count);
  Put16(&block[4], freeHead);
  Put16(&block[6], next);
  Put16(&block[254], Crc16(block.data(), 254));
  return block;
}

TEST_F(BlockFileTest, DamagedFilesAtOpeningGiveNumberedErrors) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* text;
  };
  std::vector<uint8_t> cut = Header(0, 0, 0, 3);
  cut.resize(300);  // claims two blocks, holds one and a bit
  std::vector<uint8_t> badCrc = Header(0, 0, 0, 2);
  badCrc[20] ^= 1;
  const Case cases[] = {
      {"zero length", {}, "File I/O error 1211: Can't read record 1"},
      {"half a block", std::vector<uint8_t>(100, 0), "File I/O error 1211: Can't read record 1"},
      {"check word", badCrc, "File I/O error 1212: CRC error in record 1"},
      {"cut short", cut, "File I/O error 1213: Header points past end, next record 3"},
      {"past the end", Header(0, 0, 0, 40), "File I/O error 1213: Header points past end, next record 40"},
      {"next block 1", Header(0, 0, 0, 1), "File I/O error 1213: Header points past end, next record 1"},
      {"count above 30", Header(0, 31, 0, 2), "File I/O error 1214: Index chain error in record 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("BAD.T95", c.bytes);
    EXPECT_EQ(FatalText([] { blkOpen("BAD.T95", 0); }), c.text);
    blkClose();
  }
}

TEST_F(BlockFileTest, FreeChainLinksAreCheckedBeforeUse) {
  struct Case {
    const char* what;
    uint16_t head;
    uint16_t link2, link3;  // free links stored in blocks 2 and 3
    const char* text;
  };
  const Case cases[] = {
      {"head is block 1", 1, 0, 0, "File I/O error 1310: Can't allocate record"},
      {"head past the end", 9, 0, 0, "File I/O error 1310: Can't allocate record"},
      {"link to block 1", 2, 1, 0, "File I/O error 1310: Can't allocate record"},
      {"link past the end", 2, 4, 0, "File I/O error 1310: Can't allocate record"},
      {"loop of one", 2, 2, 0, "File I/O error 1311: Free chain loops at record 2"},
      {"loop of two", 2, 3, 2, "File I/O error 1311: Free chain loops at record 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = Header(0, 0, c.head, 4);
    bytes.resize(3 * 256, 0);
    Put16(&bytes[256], c.link2);
    Put16(&bytes[512], c.link3);
    WriteBytes("FREE.T95", bytes);
    ASSERT_EQ(blkOpen("FREE.T95", 0), 1);
    EXPECT_EQ(FatalText([] { blkAlloc(); }), c.text);
    blkClose();
  }
}

TEST_F(BlockFileTest, FreeingBlockOneOrAFreeBlockIsRefused) {
  ASSERT_EQ(blkOpen("A.T95", 1), 1);
  blkAlloc();
  blkAlloc();
  EXPECT_EQ(FatalText([] { blkFree(1); }), "File I/O error 1312: Can't free record 1");
  EXPECT_EQ(FatalText([] { blkFree(4); }), "File I/O error 1312: Can't free record 4");
  blkFree(2);
  EXPECT_EQ(FatalText([] { blkFree(2); }), "File I/O error 1312: Can't free record 2");
  EXPECT_EQ(HeaderField(kHdrFreeHead), 2);
}

}  // namespace
