// Numbers behind the progress bar and the background gradient.
#include "geometry.h"

#include <algorithm>

namespace setup {

int ProgressPercent(std::int64_t copied, std::int64_t space) {
  if (space <= 0) return 100;
  return static_cast<int>(copied * 100 / space);
}

std::int64_t ProgressSpace(std::int64_t spaceRequired, std::int64_t sourceBytes) {
  return spaceRequired > 0 ? spaceRequired : sourceBytes;
}

ProgressBar ProgressBarFor(int x, int y, int p) {
  int done = std::clamp(p, 0, 100) * 3;
  ProgressBar bar;
  bar.blue = {x, y, x + done, y + 20};
  bar.white = {std::min(x + done + 1, x + 300), y, x + 300, y + 20};
  bar.textX = x + 130;
  bar.textY = y + 2;
  bar.frame = {x - 1, y - 1, x - 1 + 302, y - 1 + 22};
  return bar;
}

Band BackgroundBand(int i, int clientWidth, int clientHeight) {
  int height = clientHeight / kBackgroundBands + 1;
  Band band;
  band.rect = {0, i * height, clientWidth, (i + 1) * height};
  band.blue = static_cast<std::uint8_t>(4 * i);
  return band;
}

}  // namespace setup
