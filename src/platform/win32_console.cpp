// The console backend on Windows: the cell array is written into a screen
// buffer of its own with WriteConsoleOutputW, row by row and only the rows
// that changed, code page 437 as Unicode and the CGA attribute as the
// console's (the same bit layout; blinking is not shown). Input records
// become BIOS codes and mouse presses. Ctrl-C arrives as a key (processed
// input is off); Ctrl-Break through the console control handler. The
// console's modes and screen are given back at every way out.
#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend_impl.h"
#include "platform/console_keys.h"
#include "platform/cp437.h"
#include "platform/mouse.h"
#include "platform/video.h"
#include "platform/win32_system.h"

namespace plat::win32 {

namespace {

// Milliseconds a wait loop's key check waits for input.
constexpr DWORD kIdleWaitMs = 20;

struct Console {
  HANDLE in = INVALID_HANDLE_VALUE;
  HANDLE original = INVALID_HANDLE_VALUE;  // the screen buffer the program found
  HANDLE out = INVALID_HANDLE_VALUE;       // the one it draws into
  DWORD inMode = 0, outMode = 0;
  CONSOLE_CURSOR_INFO originalCursor = {25, TRUE};
  bool open = false;
  bool valid = false;  // `shown` holds what the console shows
  uint16_t shown[kCells] = {};
  int column = -1, row = -1;
  uint16_t shape = 0xFFFF;
  bool leftDown = false;
  int bells = 0;
};

Console& C() {
  static Console console;
  return console;
}

WORD ConsoleAttribute(uint8_t attr) {
  // Foreground bits 0-3 and background bits 4-6 are the console's own
  // layout; bit 7 (blink) would be a bright background there.
  return static_cast<WORD>(attr & 0x7F);
}

void DrawRow(Console& c, const uint16_t* cells, int row) {
  CHAR_INFO line[kColumns];
  for (int x = 0; x < kColumns; ++x) {
    uint16_t cell = cells[row * kColumns + x];
    uint8_t ch = static_cast<uint8_t>(cell & 0xFF);
    line[x].Char.UnicodeChar = ch == 0 ? L' ' : static_cast<WCHAR>(cp437::ToUnicode(ch));
    line[x].Attributes = ConsoleAttribute(static_cast<uint8_t>(cell >> 8));
  }
  SMALL_RECT region = {0, static_cast<SHORT>(row), kColumns - 1, static_cast<SHORT>(row)};
  WriteConsoleOutputW(c.out, line, COORD{kColumns, 1}, COORD{0, 0}, &region);
}

void Present() {
  Console& c = C();
  if (!c.open) return;
  const uint16_t* cells = VideoBuffer();
  for (int row = 0; row < kRows; ++row) {
    const uint16_t* now = cells + row * kColumns;
    if (c.valid && std::memcmp(now, c.shown + row * kColumns, kColumns * sizeof *now) == 0) continue;
    DrawRow(c, cells, row);
    std::memcpy(c.shown + row * kColumns, now, kColumns * sizeof *now);
  }
  c.valid = true;
  int column = 0, row = 0;
  uint16_t shape = 0;
  BiosGetCursor(&column, &row, &shape);
  if (shape != c.shape) {
    c.shape = shape;
    int start = (shape >> 8) & 0x1F, end = shape & 0x1F;
    CONSOLE_CURSOR_INFO info = {};
    info.bVisible = !(shape & kCursorHidden) && start <= end;
    int size = (end - start + 1) * 100 / 8;
    info.dwSize = static_cast<DWORD>(size < 1 ? 1 : size > 100 ? 100 : size);
    SetConsoleCursorInfo(c.out, &info);
  }
  if (column != c.column || row != c.row) {
    c.column = column;
    c.row = row;
    if (column >= 0 && column < kColumns && row >= 0 && row < kRows)
      SetConsoleCursorPosition(c.out, COORD{static_cast<SHORT>(column), static_cast<SHORT>(row)});
  }
  if (BellCount() != c.bells) {
    c.bells = BellCount();
    MessageBeep(0xFFFFFFFF);
  }
}

void Take(Console& c, const INPUT_RECORD& record) {
  switch (record.EventType) {
    case KEY_EVENT: {
      const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
      if (!key.bKeyDown) return;
      uint16_t code = console::KeyCode(key.wVirtualKeyCode, static_cast<char32_t>(key.uChar.UnicodeChar),
                                       key.dwControlKeyState);
      if (code == 0) return;
      for (WORD n = key.wRepeatCount ? key.wRepeatCount : 1; n > 0 && !detail::KeysFull(); --n)
        detail::DeliverKey(code);
      return;
    }
    case MOUSE_EVENT: {
      const MOUSE_EVENT_RECORD& mouse = record.Event.MouseEvent;
      if (mouse.dwEventFlags != 0 && mouse.dwEventFlags != DOUBLE_CLICK) return;
      bool down = mouse.dwButtonState & FROM_LEFT_1ST_BUTTON_PRESSED;
      if (down && !c.leftDown) MouseFeedPress(mouse.dwMousePosition.X * 8, mouse.dwMousePosition.Y * 8);
      c.leftDown = down;
      return;
    }
    case WINDOW_BUFFER_SIZE_EVENT:
      c.valid = false;
      return;
    default:
      return;
  }
}

// Takes input records one at a time while the ring has room: what is not
// taken stays in the console's own queue, as typed-ahead keys stay in the
// keyboard controller.
void Drain(Console& c) {
  INPUT_RECORD record;
  for (;;) {
    DWORD waiting = 0;
    if (!GetNumberOfConsoleInputEvents(c.in, &waiting) || waiting == 0 || detail::KeysFull()) break;
    DWORD got = 0;
    if (!ReadConsoleInputW(c.in, &record, 1, &got) || got == 0) break;
    Take(c, record);
  }
  if (!c.valid) Present();
}

void Pump(detail::Pump how) {
  Console& c = C();
  if (!c.open) {
    // After the console was given back (a last "press a key" at exit): a
    // plain read; the end of input counts as Escape.
    if (how != detail::Pump::kWait) return;
    int ch = std::getchar();
    if (ch == EOF) detail::DeliverKey(0x011B);
    else detail::DeliverKey(ch == '\n' ? 0x1C0D : static_cast<uint16_t>(ch));
    return;
  }
  Drain(c);
  if (how == detail::Pump::kPeek || detail::KeysWaiting()) return;
  HANDLE wake[2] = {c.in, static_cast<HANDLE>(SignalEvent())};
  WaitForMultipleObjects(2, wake, FALSE, how == detail::Pump::kIdle ? kIdleWaitMs : INFINITE);
  Drain(c);
}

void MousePoll() {}

void Stop() {
  Console& c = C();
  if (!c.open) return;
  c.open = false;
  SetConsoleMode(c.in, c.inMode);
  if (c.out != c.original) {
    SetConsoleActiveScreenBuffer(c.original);
    CloseHandle(c.out);
  } else {
    SetConsoleCursorInfo(c.out, &c.originalCursor);
  }
  SetConsoleMode(c.original, c.outMode);
  c.out = INVALID_HANDLE_VALUE;
}

void StopAtExit() { Stop(); }

// Gives the console back from the crash filter: only calls that are safe
// with the program's state in any shape.
void RestoreOnCrash() {
  Console& c = C();
  if (!c.open) return;
  SetConsoleMode(c.in, c.inMode);
  if (c.out != c.original) SetConsoleActiveScreenBuffer(c.original);
}

detail::Backend g_backend = {false, Present, Pump, MousePoll, Stop};

bool Start() {
  Console& c = C();
  if (c.open) Stop();
  c.in = GetStdHandle(STD_INPUT_HANDLE);
  c.original = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!GetConsoleMode(c.in, &c.inMode) || !GetConsoleMode(c.original, &c.outMode)) return false;
  GetConsoleCursorInfo(c.original, &c.originalCursor);
  // A screen buffer of its own, so that the user's console comes back as it
  // was; where there is none to be had, the one there is.
  c.out = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (c.out == INVALID_HANDLE_VALUE || !SetConsoleActiveScreenBuffer(c.out)) {
    if (c.out != INVALID_HANDLE_VALUE) CloseHandle(c.out);
    c.out = c.original;
  }
  CONSOLE_SCREEN_BUFFER_INFO info = {};
  if (GetConsoleScreenBufferInfo(c.out, &info) && (info.dwSize.X < kColumns || info.dwSize.Y < kRows)) {
    COORD size = {info.dwSize.X < kColumns ? SHORT(kColumns) : info.dwSize.X,
                  info.dwSize.Y < kRows ? SHORT(kRows) : info.dwSize.Y};
    SetConsoleScreenBufferSize(c.out, size);
  }
  SetConsoleMode(c.in, ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT | ENABLE_EXTENDED_FLAGS);
  c.valid = false;
  c.column = c.row = -1;
  c.shape = 0xFFFF;
  c.leftDown = false;
  c.bells = BellCount();
  c.open = true;
  g_backend.mouse = GetSystemMetrics(SM_MOUSEPRESENT) != 0;
  detail::Install(&g_backend);
  return true;
}

}  // namespace

}  // namespace plat::win32

namespace plat::detail {

// The backend of a real screen: the console the program was started in.
bool StartTty() {
  if (!win32::Start()) {
    std::fprintf(stderr, "qfil95: standard input and output must be a console\n");
    return false;
  }
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(win32::StopAtExit);
  }
  InstallSignalHandlers(win32::RestoreOnCrash);
  return true;
}

}  // namespace plat::detail

#endif  // _WIN32
