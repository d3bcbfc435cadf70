// What SETUP paints, as numbers: the copy percentage, the progress bar's
// rectangles and the bands of the background gradient.
#pragma once

#include <cstdint>

namespace setup {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

// The integer part of copied / space x 100; not limited to 100. A space of
// zero or less counts as 100 % done.
int ProgressPercent(std::int64_t copied, std::int64_t space);
// The total the percentage counts against: "SpaceRequired", or the sum of the
// source files' sizes when it is 0.
std::int64_t ProgressSpace(std::int64_t spaceRequired, std::int64_t sourceBytes);

struct ProgressBar {
  Rect blue;   // the done part
  Rect white;  // the part still to do (empty when the bar is full)
  int textX = 0, textY = 0;
  Rect frame;  // drawn by the dialog's paint handler around the bar
};

// The bar for percentage p whose top-left corner is (x, y): 300 pixels for
// 100 %, 20 high. Above 100 % the blue part stays inside the frame while the
// text shows the full number.
ProgressBar ProgressBarFor(int x, int y, int p);

struct Band {
  Rect rect;
  std::uint8_t blue = 0;  // red and green are 0
};
constexpr int kBackgroundBands = 63;
// Band i (0 at the top) of the background for a client area of the given size.
Band BackgroundBand(int i, int clientWidth, int clientHeight);

}  // namespace setup
