// The mouse driver: pointer position and ranges in mouse units (8 per text
// cell), left-button presses fed by the backend and counted until asked for.
#include "platform/mouse.h"

#include <algorithm>

#include "platform/backend_impl.h"

namespace plat {

namespace {

struct MouseState {
  bool present = false;
  int shown = -1;  // the driver's visibility counter: shown while >= 0
  int x = 320, y = 96;
  int minX = 0, maxX = 639, minY = 0, maxY = 199;
  int presses = 0, pressX = 0, pressY = 0;
};

MouseState& M() {
  static MouseState state;
  return state;
}

}  // namespace

int MouseReset(int* buttons) {
  MouseState& m = M();
  m = MouseState{};
  m.present = detail::Active().mouse;
  if (buttons) *buttons = m.present ? 2 : 0;
  return m.present ? 0xFFFF : 0;
}

void MouseShowCursor() {
  if (M().present && M().shown < 0) ++M().shown;
}

void MouseHideCursor() {
  if (M().present) --M().shown;
}

void MouseGetState(int* buttons, int* x, int* y) {
  if (buttons) *buttons = 0;
  if (x) *x = M().x;
  if (y) *y = M().y;
}

void MouseSetPosition(int x, int y) {
  MouseState& m = M();
  m.x = std::clamp(x, m.minX, m.maxX);
  m.y = std::clamp(y, m.minY, m.maxY);
}

int MouseButtonPresses(int button, int* count, int* x, int* y) {
  detail::NoteMousePoll();
  MouseState& m = M();
  if (m.present) detail::Active().mousePoll();
  int n = 0, px = m.x, py = m.y;
  if (button == 0 && m.present) {
    n = m.presses;
    if (n > 0) px = m.pressX, py = m.pressY;
    m.presses = 0;
  }
  if (count) *count = n;
  if (x) *x = px;
  if (y) *y = py;
  return 0;
}

void MouseSetHorizontalRange(int min, int max) {
  MouseState& m = M();
  m.minX = std::min(min, max);
  m.maxX = std::max(min, max);
  m.x = std::clamp(m.x, m.minX, m.maxX);
}

void MouseSetVerticalRange(int min, int max) {
  MouseState& m = M();
  m.minY = std::min(min, max);
  m.maxY = std::max(min, max);
  m.y = std::clamp(m.y, m.minY, m.maxY);
}

void MouseFeedPress(int x, int y) {
  MouseState& m = M();
  if (!m.present) return;
  // The pointer cannot leave its ranges, so a press outside them (a terminal
  // click on a row the pointer could not reach) is not a press on the edge.
  if (x < m.minX || x > m.maxX || y < m.minY || y > m.maxY) return;
  m.x = m.pressX = x;
  m.y = m.pressY = y;
  ++m.presses;
}

namespace detail {

void ResetMouse() { M() = MouseState{}; }

}  // namespace detail

}  // namespace plat
