// The manual viewer: the manual in a pick list in viewer mode, 18 rows of
// 68 characters. A line cache per row keeps each painted item's file
// position, so rows that scroll are not read again and reopening at the
// same place repositions each row with one seek.
#include <cstring>

#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/manual.h"
#include "utility/manual_reader.h"
#include "utility/pick_list.h"

namespace {

constexpr int kRows = 18;
constexpr int kTextWidth = 68;
constexpr const char* kTitle = " View Manual ";

PickCacheEntry g_cache[kRows];
// The cache as it was when the viewer last closed: the pick list empties
// its cache when it opens, so the first paint looks here.
PickCacheEntry g_closedCache[kRows];

// A freshly opened file has no rows known yet.
void ForgetRows() {
  std::memset(g_cache, 0xFF, sizeof g_cache);
  std::memset(g_closedCache, 0xFF, sizeof g_closedCache);
}

// Reads item `a` into `line`; its file position goes to *position (-1 when
// it lies past the end of the file).
void ReadItem(int row, int a, char* line, int32_t* position) {
  line[0] = 0;
  PickCacheEntry* known = nullptr;
  if (g_cache[row].item == a) known = &g_cache[row];
  else if (g_closedCache[row].item == a) known = &g_closedCache[row];
  if (known) {
    mrSeek(known->position);
    *position = known->position;
    mrGets(line, kManualLineBytes + 1);
    g_manual.lineNumber = a + 1;
    return;
  }
  *position = -1;
  if (g_manual.lineNumber <= a) {
    while (g_manual.lineNumber <= a) {
      int32_t p = mrTell();
      mrGets(line, kManualLineBytes + 1);
      if (!line[0]) return;  // a short manual: blank rows past its end
      *position = p;
      ++g_manual.lineNumber;
    }
  } else {
    while (g_manual.lineNumber > a) {
      mrGetPrev(line, kManualLineBytes + 1);
      --g_manual.lineNumber;
    }
    *position = mrTell();
  }
}

void PaintManualRow(int a, bool) {
  int row = a - g_pick.first;
  if (row < 0 || row >= kRows) return;
  if (g_cache[row].item == a && g_cache[row].state == 0) return;
  char line[kManualLineBytes + 2] = {};
  int32_t position = -1;
  if (a <= g_manual.lastItem) ReadItem(row, a, line, &position);
  // Trailing blanks and control characters (the line end) go.
  int length = static_cast<int>(std::strlen(line));
  while (length > 0 && static_cast<unsigned char>(line[length - 1]) <= ' ') --length;
  line[length > kTextWidth ? kTextWidth : length] = 0;
  plWriteLine(a, false, line);
  if (position >= 0 && position <= 0xFFFF)
    g_cache[row] = PickCacheEntry{static_cast<int16_t>(a), static_cast<uint16_t>(position), 0};
  else
    g_cache[row] = PickCacheEntry{-1, 0, 255};
  g_closedCache[row] = PickCacheEntry{-1, 0, 255};
}

const PickList kManualList = {
    {5, 2, 74, 21},
    {5, 2, 74, 21},
    &g_colourTable[kSlotMessage],
    PaintManualRow,
    nullptr,
    nullptr,
    0,
    nullptr,
    0,
    g_cache,
};

}  // namespace

int ViewManual() {
  bool wasOpen = g_manual.file != nullptr;
  if (!mrOpen()) {
    ErrorBoxF("CAN'T OPEN MANUAL FILE \"%s\"", kManualFileName);
    return 0;
  }
  if (!wasOpen) ForgetRows();
  int first = g_manual.firstVisible;
  if (first > g_manual.lastItem) first = 0;
  plOpen(&kManualList, first, first, g_manual.lastItem, true);
  Window frame;
  frame.left = kManualList.outer[0];
  frame.top = kManualList.outer[1];
  frame.right = kManualList.outer[2];
  frame.bottom = kManualList.outer[3];
  WindowText(&frame, 99, 0, g_attribute, kTitle);
  for (;;) {
    if (plKey() == 0 && g_lastKey == kKeyEsc) break;
  }
  g_manual.firstVisible = g_pick.first;
  // The window's contents will be gone: every row must be repainted.
  for (int r = 0; r < kRows; ++r) {
    g_closedCache[r] = g_cache[r];
    g_closedCache[r].state = 255;
    g_cache[r].state = 255;
  }
  plClose();
  return 0;
}
