// Input: the key queue of program-made keys, the mouse driver state, and
// GetEvent, the single input routine that merges the queue, the keyboard and
// left-button clicks (offered to the key legend, the registered click
// routine, the menu and the fields, in that order).
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "ui/terminal.h"
#include "ui/windows.h"

bool g_mouseOff = false;
bool g_mousePresent = false;
bool g_echo = false;
uint16_t g_lastKey = 0;

namespace {

constexpr int kQueueSize = 8;
uint16_t g_queue[kQueueSize];
int g_queueWrite = 0, g_queueRead = 0, g_queueCount = 0;

int g_mouseButtons = 0;

ClickRoutine g_clickRoutine = nullptr;
ClickRoutine g_menuClick = nullptr;
ClickRoutine g_fieldClick = nullptr;
LegendClickRoutine g_legendClick = LegendClick;

// A BIOS code as the program's key code: the character when there is one
// (Enter's 13 becomes 10), else the whole code.
uint16_t KeyFromBios(uint16_t bios) {
  uint8_t ch = bios & 0xFF;
  if (ch == 0) return bios;
  return ch == 13 ? 10 : ch;
}

// A click at a text cell: the key it stands for, or 0 when it is ignored.
uint16_t OfferClick(int row, int column) {
  if (g_legendClick) {
    int key = g_legendClick(row, column);
    if (key == -1) return 0;
    if (key > 0) return static_cast<uint16_t>(key);
  }
  if (g_clickRoutine) return g_clickRoutine(row, column);
  if (g_menuClick) {
    uint16_t key = g_menuClick(row, column);
    if (key) return key;
  }
  if (g_fieldClick) return g_fieldClick(row, column);
  return 0;
}

}  // namespace

void InitMouse() {
  g_echo = true;
  g_queueWrite = g_queueRead = g_queueCount = 0;
  g_mousePresent = false;
  if (g_mouseOff) return;
  int buttons = 0;
  g_mousePresent = plat::MouseReset(&buttons) != 0;
  if (!g_mousePresent) return;
  g_mouseButtons = buttons;
  plat::MouseSetHorizontalRange(0, 632);
  plat::MouseSetVerticalRange(0, 184);
  plat::MouseShowCursor();
  plat::MouseSetPosition(72, 0);
  plat::MouseHideCursor();
}

void MouseShow() {
  if (g_mousePresent) plat::MouseShowCursor();
}

void MouseHide() {
  if (g_mousePresent) plat::MouseHideCursor();
}

void MouseState(int* buttons, int* column, int* row) {
  int b = 0, x = 0, y = 0;
  if (g_mousePresent) plat::MouseGetState(&b, &x, &y);
  *buttons = b;
  *column = x / 8;
  *row = y / 8;
}

ClickRoutine SetClickRoutine(ClickRoutine routine) {
  ClickRoutine previous = g_clickRoutine;
  g_clickRoutine = routine;
  return previous;
}

void SetMenuClickRoutine(ClickRoutine routine) { g_menuClick = routine; }
void SetFieldClickRoutine(ClickRoutine routine) { g_fieldClick = routine; }
void SetLegendClickRoutine(LegendClickRoutine routine) { g_legendClick = routine; }

uint16_t GetEvent() {
  MouseShow();
  uint16_t key = 0;
  for (;;) {
    if (g_queueCount > 0) {
      key = PopKey();
      break;
    }
    if (!g_mousePresent || plat::BiosKeyWaiting()) {
      key = KeyFromBios(plat::BiosReadKey());
      break;
    }
    int count = 0, x = 0, y = 0;
    plat::MouseButtonPresses(0, &count, &x, &y);
    if (count == 0) continue;
    key = OfferClick(y / 8, x / 8);
    if (key) break;
  }
  MouseHide();
  return key;
}

void PushKey(uint16_t code) {
  if (g_queueCount == kQueueSize) return;  // full: the key is dropped
  g_queue[g_queueWrite] = code;
  g_queueWrite = (g_queueWrite + 1) % kQueueSize;
  ++g_queueCount;
}

uint16_t PopKey() {
  if (g_queueCount == 0) return 0;
  uint16_t code = g_queue[g_queueRead];
  g_queueRead = (g_queueRead + 1) % kQueueSize;
  --g_queueCount;
  return code;
}

void FlushKeyboard() {
  while (plat::BiosKeyWaiting()) plat::BiosReadKey();
}

uint16_t GetKeyEcho() {
  SetCursorShape(g_startupCursorShape);
  uint16_t key = GetEvent();
  SetCursorShape(0);
  if (g_echo && key >= 32 && key <= 126) PutChar(key);
  return key;
}
