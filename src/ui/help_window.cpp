// The single help window: a few framed lines of explanation that stay on the
// screen until the next key loop closes them or another help window opens.
#include <cstring>

#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

constexpr int kHelpCells = 720;
constexpr int kLowestBottom = 21;

uint16_t g_helpBuffer[kHelpCells];
Window g_help;
int g_helpTop = -1;  // -1: no help window open

}  // namespace

void HelpWindow(const char* const* lines, int row) {
  CloseHelpWindow();
  int longest = 0, count = 0;
  for (; lines[count]; ++count) {
    int length = static_cast<int>(std::strlen(lines[count]));
    if (length > longest) longest = length;
  }
  int top = row, bottom = row + count + 1;
  if (bottom > kLowestBottom) {
    top = kLowestBottom - 1 - count;
    bottom = kLowestBottom;
  }
  int left = 38 - longest / 2, right = longest - longest / 2 + 41;
  // Built-in texts only; the window must fit its buffer and the screen.
  if ((count + 2) * (longest + 4) > kHelpCells || top < 0 || left < 0 || right > 79)
    FatalMessage("Help too large");
  uint8_t attribute = g_colourTable[kSlotMessage];
  OpenBox(&g_help, g_helpBuffer, left, top, right, bottom);
  g_helpTop = top;
  FillWindow(&g_help, 1, attribute & 0x0F, attribute >> 4, ' ');
  DrawFrame(left, top, right, bottom, 's', 's', attribute & 0x0F, attribute >> 4);
  for (int k = 0; k < count; ++k) WindowText(&g_help, 2, k + 1, attribute, lines[k]);
}

void CloseHelpWindow() {
  if (g_helpTop < 0) return;
  RestoreWindow(&g_help);
  g_helpTop = -1;
}

bool HelpWindowOpen() { return g_helpTop >= 0; }
