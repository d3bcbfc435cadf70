// The copy percentage, the progress bar's rectangles and the gradient bands.
#include <gtest/gtest.h>

#include "geometry.h"

namespace setup {
namespace {

TEST(Progress, Percent) {
  EXPECT_EQ(ProgressPercent(0, 1000000), 0);
  EXPECT_EQ(ProgressPercent(2048, 1000000), 0);
  EXPECT_EQ(ProgressPercent(999999, 1000000), 99);  // the integer part
  EXPECT_EQ(ProgressPercent(1000000, 1000000), 100);
  // "SpaceRequired" below the bytes copied shows more than 100.
  EXPECT_EQ(ProgressPercent(6144, 4096), 150);
  EXPECT_EQ(ProgressPercent(INT64_C(5000000000), INT64_C(1000000000)), 500);  // no overflow
}

TEST(Progress, ZeroSpaceTakesTheSourceSizes) {
  EXPECT_EQ(ProgressSpace(0, 8192), 8192);
  EXPECT_EQ(ProgressSpace(1000, 8192), 1000);
  EXPECT_EQ(ProgressPercent(4096, ProgressSpace(0, 8192)), 50);
  EXPECT_EQ(ProgressPercent(0, ProgressSpace(0, 0)), 100);  // nothing to copy
}

TEST(Progress, BarRectangles) {
  ProgressBar zero = ProgressBarFor(15, 100, 0);
  EXPECT_EQ(zero.blue, (Rect{15, 100, 15, 120}));
  EXPECT_EQ(zero.white, (Rect{16, 100, 315, 120}));
  EXPECT_EQ(zero.frame, (Rect{14, 99, 316, 121}));
  EXPECT_EQ(zero.textX, 145);
  EXPECT_EQ(zero.textY, 102);

  ProgressBar part = ProgressBarFor(15, 100, 37);
  EXPECT_EQ(part.blue, (Rect{15, 100, 126, 120}));
  EXPECT_EQ(part.white, (Rect{127, 100, 315, 120}));

  ProgressBar full = ProgressBarFor(15, 100, 100);
  EXPECT_EQ(full.blue, (Rect{15, 100, 315, 120}));
  EXPECT_EQ(full.white.left, full.white.right);  // nothing left to paint white

  ProgressBar over = ProgressBarFor(15, 100, 150);
  EXPECT_EQ(over.blue, full.blue);  // stays inside the frame
  EXPECT_EQ(over.white.left, over.white.right);
}

TEST(Background, BandsCoverTheWindowBlackToBlue) {
  Band first = BackgroundBand(0, 1024, 768);
  EXPECT_EQ(first.rect, (Rect{0, 0, 1024, 13}));  // 768 / 63 + 1
  EXPECT_EQ(first.blue, 0);
  Band last = BackgroundBand(kBackgroundBands - 1, 1024, 768);
  EXPECT_EQ(last.rect, (Rect{0, 62 * 13, 1024, 63 * 13}));
  EXPECT_EQ(last.blue, 248);
  EXPECT_GE(last.rect.bottom, 768);
}

}  // namespace
}  // namespace setup
