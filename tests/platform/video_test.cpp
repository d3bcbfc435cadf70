// The cell array and the BIOS video functions.
#include "platform/video.h"

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/headless.h"

namespace {

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::headless::Start(nullptr); }
  static uint16_t At(int column, int row) { return plat::VideoBuffer()[row * plat::kColumns + column]; }
  static void Put(int column, int row, uint16_t cell) { plat::VideoBuffer()[row * plat::kColumns + column] = cell; }
  static void Cursor(int* column, int* row) { plat::BiosGetCursor(column, row, nullptr); }
};

TEST_F(VideoTest, ModeThreeClearsAndHomesTheCursor) {
  Put(5, 5, 0x1F41);
  plat::BiosSetCursor(10, 10);
  plat::BiosSetCursorShape(plat::kCursorHidden);
  plat::BiosSetMode(3);
  for (int i = 0; i < plat::kCells; ++i) ASSERT_EQ(plat::VideoBuffer()[i], 0x0720) << i;
  int column, row;
  uint16_t shape;
  plat::BiosGetCursor(&column, &row, &shape);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(shape, plat::kCursorDefault);
  EXPECT_EQ(plat::BiosGetMode(), 3);
}

TEST_F(VideoTest, WriteCellRepeatsAcrossRowsWithoutMovingTheCursor) {
  plat::BiosSetCursor(78, 3);
  plat::BiosWriteCell('x', 0x1E, 4);
  EXPECT_EQ(At(77, 3), 0x0720);
  EXPECT_EQ(At(78, 3), 0x1E78);
  EXPECT_EQ(At(79, 3), 0x1E78);
  EXPECT_EQ(At(0, 4), 0x1E78);
  EXPECT_EQ(At(1, 4), 0x1E78);
  EXPECT_EQ(At(2, 4), 0x0720);
  int column, row;
  Cursor(&column, &row);
  EXPECT_EQ(column, 78);
  EXPECT_EQ(row, 3);
  // A count past the end of the buffer stops at the last cell.
  plat::BiosSetCursor(0, 0);
  plat::BiosWriteCell(0, 0x70, 2000);
  EXPECT_EQ(At(79, 24), 0x7000);
  plat::BiosSetCursor(79, 24);
  plat::BiosWriteCell('y', 0x07, 50);
  EXPECT_EQ(At(79, 24), 0x0779);
  EXPECT_EQ(plat::BiosReadCell(), 0x0779);
}

TEST_F(VideoTest, ScrollMovesOnlyTheWindowAndFillsWithBlanks) {
  for (int r = 0; r < plat::kRows; ++r)
    for (int c = 0; c < plat::kColumns; ++c) Put(c, r, static_cast<uint16_t>(0x0700 | ('A' + r)));
  plat::BiosScrollUp(1, 0, 0, 79, 23, 0x17);
  EXPECT_EQ(At(0, 0), 0x0700 | 'B');
  EXPECT_EQ(At(79, 22), 0x0700 | 'X');
  EXPECT_EQ(At(0, 23), 0x1720);
  EXPECT_EQ(At(0, 24), 0x0700 | 'Y');  // row 24 is outside the window
  plat::BiosScrollDown(2, 10, 5, 19, 9, 0x70);
  EXPECT_EQ(At(10, 5), 0x7020);
  EXPECT_EQ(At(19, 6), 0x7020);
  EXPECT_EQ(At(10, 7), 0x0700 | 'G');  // row 5's text ('F' + 1 after the scroll up)
  EXPECT_EQ(At(9, 7), 0x0700 | 'I');   // outside the window
  EXPECT_EQ(At(20, 9), 0x0700 | 'K');
  EXPECT_EQ(At(10, 9), 0x0700 | 'I');
}

TEST_F(VideoTest, ScrollWithZeroOrTooManyLinesClearsTheWindow) {
  for (int lines : {0, 5, 99}) {
    plat::BiosSetMode(3);
    Put(3, 2, 0x0741);
    Put(3, 6, 0x0742);
    plat::BiosScrollUp(lines, 2, 2, 4, 6, 0x4F);
    EXPECT_EQ(At(3, 2), 0x4F20) << lines;
    EXPECT_EQ(At(3, 6), 0x4F20) << lines;
    EXPECT_EQ(At(5, 2), 0x0720) << lines;
  }
}

TEST_F(VideoTest, TeletypeWritesControlsAndScrollsAtTheBottom) {
  Put(0, 0, 0x1F20);
  plat::BiosTeletype('A');  // keeps the cell's attribute
  EXPECT_EQ(At(0, 0), 0x1F41);
  plat::BiosTeletype(8);
  plat::BiosTeletype(8);  // backspace at column 0 stays
  int column, row;
  Cursor(&column, &row);
  EXPECT_EQ(column, 0);
  plat::BiosTeletype(7);
  plat::BiosTeletype(7);
  EXPECT_EQ(plat::BellCount(), 2);
  EXPECT_EQ(At(0, 0), 0x1F41);  // the bell writes nothing

  plat::BiosSetCursor(79, 5);
  plat::BiosTeletype('z');  // wraps to the next row
  Cursor(&column, &row);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 6);
  plat::BiosSetCursor(40, 6);
  plat::BiosTeletype(13);
  Cursor(&column, &row);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 6);

  Put(0, 24, 0x0751);
  Put(0, 1, 0x0752);
  plat::BiosSetCursor(0, 24);
  plat::BiosTeletype(10);  // line feed on the last row scrolls the whole screen
  Cursor(&column, &row);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(At(0, 23), 0x0751);
  EXPECT_EQ(At(0, 0), 0x0752);
  EXPECT_EQ(At(0, 24), 0x0720);
}

TEST_F(VideoTest, BufferAliasesTheCellsAndRetraceToggles) {
  Put(7, 2, 0x2E41);
  plat::BiosSetCursor(7, 2);
  EXPECT_EQ(plat::BiosReadCell(), 0x2E41);
  EXPECT_EQ(plat::ScreenRow(2).substr(7, 1), "A");
  EXPECT_EQ(plat::ScreenAttr(7, 2), 0x2E);
  Put(8, 2, 0x0700);  // character 0 reads back as a blank
  EXPECT_EQ(plat::ScreenRow(2)[8], ' ');
  uint8_t first = plat::ReadRetracePort() & 1;
  EXPECT_NE(plat::ReadRetracePort() & 1, first);
  EXPECT_EQ(plat::ReadRetracePort() & 1, first);
}

}  // namespace
