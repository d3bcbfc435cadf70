// The scrolling pick list shared by the return-file list, the selector list,
// the printer choice, the manual viewer and the subject index: a framed
// window with an optional title and prompt, lines painted by the list's own
// painter, scroll marks on the inner box, a typed input field after the
// prompt, keys and mouse clicks. One list is open at a time; plOpen opens
// it, plKey handles one key (or one edit of the input field), plClose
// restores what was under it.
#pragma once
#include <cstdint>

// One entry per visible row of the manual viewer's line cache.
struct PickCacheEntry {
  int16_t item;       // -1 = none
  uint16_t position;  // file position of the item's line
  uint8_t state;      // 0 the row shows the item, 255 it must be repainted
};

struct PickList {
  int outer[4];  // left, top, right, bottom of the framed window
  int inner[4];  // the framed area holding the lines (strictly inside it)
  const uint8_t* colours;  // normal and highlighted attribute (two bytes)
  void (*painter)(int index, bool highlighted);  // draws line `index` on its row
  const char* title;   // nullptr: none
  const char* prompt;  // nullptr: none
  int inputLength;     // cells typed after the prompt, 0 when keys only
  const char* const* help;  // help window lines, nullptr-terminated, or nullptr
  int helpRow;
  PickCacheEntry* cache;  // per visible row, or nullptr
};

// The state of the open list.
struct PickState {
  const PickList* list = nullptr;
  int first = 0, current = 0, lastVisible = 0;
  int last = -1;           // count - 1
  bool lastKnown = true;   // the manual viewer may not know its end yet
  int rows = 0, width = 0;
  bool viewer = false;     // viewer mode: no highlight, arrows scroll
  bool clickedLine = false;  // the last Enter came from a click on a line
};
extern PickState g_pick;

// Opens the list with `last` = count - 1 (set g_pick.viewer before, for
// viewer mode) and paints it.
void plOpen(const PickList* list, int first, int current, int last, bool viewer = false);
// 1 when the key (left in g_lastKey) was a navigation key and has been
// handled, 0 when the caller must handle it (Enter, ESC, anything else).
int plKey();
void plClose();

// Repaints every visible row.
void plPaintAll();
// Screen row of item `index` while it is visible.
int plRow(int index);
// Writes `text` on the row of item `index`, cut or blank-padded to the text
// width, in the normal or highlighted attribute. For painters.
void plWriteLine(int index, bool highlighted, const char* text);
// Writes `text` in the line area at (column, row) relative to the outer
// window, in the normal attribute (the "no items" notes).
void plNote(const char* text);
