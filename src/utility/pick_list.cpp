// The pick list: window, title, prompt and scroll marks; Home, End, PgUp,
// PgDn, Up and Down in highlight and viewer mode; the typed input field; and
// the mouse (outside = ESC, scroll marks with key repeat while the button
// stays down, a click on a line = that item and Enter).
#include "utility/pick_list.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "ui/terminal.h"
#include "ui/windows.h"

PickState g_pick;

namespace {

constexpr uint8_t kUpMark = 0x1E, kDownMark = 0x1F;
constexpr uint8_t kSeparatorLeft = 0xC3, kSeparatorLine = 0xC4, kSeparatorRight = 0xB4;
constexpr const char* kListLegend = "\x18  \x19  PGUP  PGDN  HOME  END  ESC  ENTER";
// The list's input field ends on these as well as on Enter.
constexpr uint16_t kInputTerminators[] = {kKeyEnter, kKeyEsc,  kKeyUp,  kKeyDown,
                                          kKeyPgUp,  kKeyPgDn, kKeyHome, kKeyEnd, 0};
// The BIOS clock: 18.2 ticks per second.
constexpr double kTicksPerSecond = 18.2;

Window g_window;
uint16_t g_saved[80 * 25];
ClickRoutine g_previousClick = nullptr;
uint16_t g_clickKey = 0;  // scroll key of the last click on a scroll mark

const PickList& L() { return *g_pick.list; }
int InnerLeft() { return L().inner[0]; }
int InnerTop() { return L().inner[1]; }
int InnerRight() { return L().inner[2]; }
int InnerBottom() { return L().inner[3]; }
uint8_t Normal() { return L().colours[0]; }
uint8_t Highlighted() { return L().colours[1]; }

void PaintItem(int index, bool highlighted) {
  if (L().painter) L().painter(index, highlighted);
}

void Separator(int row) {
  g_attribute = Normal();
  GotoXY(L().outer[0], row);
  PutChar(kSeparatorLeft);
  for (int c = L().outer[0] + 1; c < L().outer[2]; ++c) PutChar(kSeparatorLine);
  PutChar(kSeparatorRight);
}

void ScrollMarks(int row, uint8_t mark) {
  g_attribute = Normal();
  const int at[] = {3, 6, 7, 10, 11, 12};
  for (int c : at) {
    GotoXY(InnerLeft() + c, row);
    PutChar(mark);
  }
}

void ShiftCache(int direction) {  // +1: lines move up (Down), -1: down (Up)
  PickCacheEntry* cache = L().cache;
  if (!cache || g_pick.rows <= 0) return;
  int n = g_pick.rows;
  if (direction > 0) {
    std::memmove(cache, cache + 1, sizeof *cache * (n - 1));
    cache[n - 1] = PickCacheEntry{-1, 0, 255};
  } else {
    std::memmove(cache + 1, cache, sizeof *cache * (n - 1));
    cache[0] = PickCacheEntry{-1, 0, 255};
  }
}

// Scrolls the line area by one row: +1 shows the next item at the bottom.
void ScrollOne(int direction) {
  ScrollWindow(InnerLeft() + 1, InnerTop() + 1, InnerRight() - 1, InnerBottom() - 1, direction);
  ShiftCache(direction);
  g_pick.first += direction;
  g_pick.lastVisible += direction;
  int fresh = direction > 0 ? g_pick.lastVisible : g_pick.first;
  PaintItem(fresh, !g_pick.viewer && fresh == g_pick.current);
}

void Up() {
  if (g_pick.viewer) {
    if (g_pick.first > 0) ScrollOne(-1);
    return;
  }
  if (g_pick.current <= 0) return;
  PaintItem(g_pick.current, false);
  --g_pick.current;
  if (g_pick.current < g_pick.first) ScrollOne(-1);
  PaintItem(g_pick.current, true);
}

void Down() {
  if (g_pick.viewer) {
    if (g_pick.lastVisible < g_pick.last) ScrollOne(1);
    return;
  }
  if (g_pick.current >= g_pick.last) return;
  PaintItem(g_pick.current, false);
  ++g_pick.current;
  if (g_pick.current > g_pick.lastVisible) ScrollOne(1);
  PaintItem(g_pick.current, true);
}

void Invalidate() {
  if (!L().cache) return;
  for (int r = 0; r < g_pick.rows; ++r) L().cache[r] = PickCacheEntry{-1, 0, 255};
}

// Performs a navigation key; false when the key is none.
bool Move(uint16_t key) {
  int rows = g_pick.rows;
  switch (key) {
    case kKeyHome:
      g_pick.first = g_pick.current = 0;
      g_pick.lastVisible = rows - 1 < g_pick.last ? rows - 1 : g_pick.last;
      Invalidate();
      plPaintAll();
      return true;
    case kKeyEnd:
      if (g_pick.last < 0) return true;
      g_pick.current = g_pick.lastVisible = g_pick.last;
      g_pick.first = g_pick.last - rows + 1 > 0 ? g_pick.last - rows + 1 : 0;
      Invalidate();
      plPaintAll();
      return true;
    case kKeyPgUp:
      if (g_pick.first >= rows) {
        g_pick.first -= rows;
        g_pick.current -= rows;
        g_pick.lastVisible -= rows;
        Invalidate();
        plPaintAll();
      } else {
        for (int i = 0; i < rows; ++i) Up();
      }
      return true;
    case kKeyPgDn:
      if (g_pick.lastKnown && g_pick.last >= g_pick.lastVisible + rows) {
        g_pick.first += rows;
        g_pick.current += rows;
        g_pick.lastVisible += rows;
        Invalidate();
        plPaintAll();
      } else {
        for (int i = 0; i < rows; ++i) Down();
      }
      return true;
    case kKeyUp:
      Up();
      return true;
    case kKeyDown:
      Down();
      return true;
    default:
      return false;
  }
}

uint16_t PickClick(int row, int column) {
  g_clickKey = 0;
  if (row < L().outer[1] || row > L().outer[3] || column < L().outer[0] || column > L().outer[2])
    return kKeyEsc;
  int relative = column - InnerLeft();
  if ((row == InnerTop() || row == InnerBottom()) && relative >= 1 && relative <= 13) {
    bool top = row == InnerTop();
    uint16_t key = relative <= 4 ? (top ? kKeyUp : kKeyDown)
                   : relative <= 8 ? (top ? kKeyPgUp : kKeyPgDn)
                                   : (top ? kKeyHome : kKeyEnd);
    g_clickKey = key;
    return key;
  }
  if (row > InnerTop() && row < InnerBottom() && column > InnerLeft() && column < InnerRight()) {
    // A click on empty space (the cell and both neighbours blank) is ignored.
    bool text = false;
    for (int c = column - 1; c <= column + 1; ++c) {
      if (c <= InnerLeft() || c >= InnerRight()) continue;
      char ch[2] = {};
      ReadScreenText(c, row, ch, 1);
      if (ch[0] != ' ' && ch[0] != 0) text = true;
    }
    int item = g_pick.first + (row - InnerTop() - 1);
    if (!text || g_pick.viewer || item > g_pick.last) return 0;
    if (item != g_pick.current) {
      PaintItem(g_pick.current, false);
      g_pick.current = item;
      PaintItem(g_pick.current, true);
    }
    g_pick.clickedLine = true;
    return kKeyEnter;
  }
  return 0;
}

bool ButtonDown() {
  int buttons = 0, column = 0, row = 0;
  MouseState(&buttons, &column, &row);
  return (buttons & 1) != 0;
}

// While the button stays down after a click on a scroll mark the key
// repeats: b + d ticks apart, b 3 for a page and 2 for a line, d 5 at the
// click and 2 less after each repeat while above 0.
void RepeatWhileHeld(uint16_t key) {
  if (key == kKeyHome || key == kKeyEnd || !g_mousePresent) return;
  using Clock = std::chrono::steady_clock;
  int b = (key == kKeyPgUp || key == kKeyPgDn) ? 3 : 2;
  int d = 5;
  Clock::time_point since = Clock::now();
  while (ButtonDown()) {
    double ticks = std::chrono::duration<double>(Clock::now() - since).count() * kTicksPerSecond;
    if (ticks < b + d) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    Move(key);
    since = Clock::now();
    if (d > 0) d -= 2;
  }
}

}  // namespace

int plRow(int index) { return InnerTop() + 1 + (index - g_pick.first); }

void plWriteLine(int index, bool highlighted, const char* text) {
  if (index < g_pick.first || index >= g_pick.first + g_pick.rows) return;
  char line[81];
  int width = g_pick.width > 80 ? 80 : g_pick.width;
  int length = text ? static_cast<int>(strnlen(text, width)) : 0;
  std::memcpy(line, text ? text : "", length);
  std::memset(line + length, ' ', width - length);
  line[width] = 0;
  g_attribute = highlighted ? Highlighted() : Normal();
  GotoXY(InnerLeft() + 1, plRow(index));
  PutString(line);
}

void plNote(const char* text) {
  int outerWidth = L().outer[2] - L().outer[0] + 1;
  int length = static_cast<int>(std::strlen(text));
  g_attribute = Normal();
  GotoXY(L().outer[0] + (outerWidth - length) / 2, InnerTop() + (g_pick.rows + 1) / 2);
  PutString(text);
}

void plPaintAll() {
  for (int i = g_pick.first; i < g_pick.first + g_pick.rows; ++i)
    PaintItem(i, !g_pick.viewer && i == g_pick.current);
}

void plOpen(const PickList* list, int first, int current, int last, bool viewer) {
  g_pick = PickState{};
  g_pick.list = list;
  g_pick.last = last;
  g_pick.viewer = viewer;
  g_pick.rows = list->inner[3] - list->inner[1] - 1;
  g_pick.width = list->inner[2] - list->inner[0] - 1;
  const int* o = list->outer;
  OpenBox(&g_window, g_saved, o[0], o[1], o[2], o[3]);
  FillWindow(&g_window, 0, Normal() & 0x0F, Normal() >> 4, ' ');
  DrawFrame(o[0], o[1], o[2], o[3], 'S', 'S', Normal() & 0x0F, Normal() >> 4);
  if (list->inner[1] >= o[1] + 2) {
    if (list->title) {
      g_attribute = Normal();
      GotoXY(o[0] + 1, o[1] + 1);
      PutString(list->title);
    }
    Separator(list->inner[1]);
  }
  if (list->inner[3] <= o[3] - 2) {
    Separator(list->inner[3]);
    if (list->prompt) {
      g_attribute = Normal();
      GotoXY(o[0] + 1, o[3] - 1);
      PutString(list->prompt);
    }
  }
  ScrollMarks(list->inner[1], kUpMark);
  ScrollMarks(list->inner[3], kDownMark);
  MessageLine(kListLegend);
  if (list->help) HelpWindow(list->help, list->helpRow);
  g_pick.first = first;
  g_pick.current = current;
  g_pick.lastVisible = first + g_pick.rows - 1;
  Invalidate();
  plPaintAll();
  g_previousClick = SetClickRoutine(PickClick);
}

int plKey() {
  g_pick.clickedLine = false;
  g_clickKey = 0;
  uint16_t key;
  if (L().inputLength > 0) {
    int column = L().outer[0] + 1 + (L().prompt ? static_cast<int>(std::strlen(L().prompt)) : 0);
    g_inputBuffer[0] = 0;
    g_attribute = Highlighted();
    EditText(column, L().outer[3] - 1, g_inputBuffer, L().inputLength, kInputTerminators, "u");
    key = g_lastKey;
    // An item clicked is taken as it is, whatever was typed.
    if (g_pick.clickedLine) g_inputBuffer[0] = 0;
  } else {
    key = GetEvent();
  }
  g_lastKey = key;
  if (!Move(key)) return 0;
  if (g_clickKey == key) RepeatWhileHeld(key);
  g_lastKey = key;
  return 1;
}

void plClose() {
  SetClickRoutine(g_previousClick);
  g_previousClick = nullptr;
  if (g_pick.list && g_pick.list->help) CloseHelpWindow();
  RestoreWindow(&g_window);
  g_pick.list = nullptr;
}
