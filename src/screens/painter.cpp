// PaintScreen: decodes a packed screen text into runs of characters, each
// written with one PutString at the position the codes set. A row code goes
// to the left margin and arms it; the first column code after it moves the
// margin, so lines that start in one column need a single column code.
#include "screens/painter.h"

#include "screens/bit_reader.h"
#include "ui/menu.h"
#include "ui/terminal.h"

namespace {

void (*g_headerLine)() = nullptr;

constexpr unsigned kEndCode = 127;
constexpr unsigned kFirstColumnCode = 128, kFirstRowCode = 208, kFirstDotCode = 232;
constexpr int kRunSize = 80;

struct Run {
  char text[kRunSize + 1];
  int length = 0;
  void Flush() {
    if (length == 0) return;
    text[length] = 0;
    PutString(text);
    length = 0;
  }
  void Append(char c) {
    if (length == kRunSize) Flush();  // a stream that never positions: write what we have
    text[length++] = c;
  }
};

}  // namespace

void SetHeaderLineRoutine(void (*routine)()) { g_headerLine = routine; }

void PaintScreen(const uint8_t* packed) { PaintScreen(packed, SIZE_MAX); }

void PaintScreen(const uint8_t* packed, size_t size) {
  ClearScreen();
  DrawMenuBar();
  SetColour(kSlotNormal);
  GotoXY(kVersionColumn, 1);
  PutString(kVersionText);
  GotoXY(0, 1);

  Run run;
  int margin = 0, row = 1;
  bool armed = false;
  BitStart(packed, size);
  // A stream of known size ends at its last whole 7-bit code at the latest.
  const size_t limit = size == SIZE_MAX ? SIZE_MAX : size * 8;
  while (packed && BitPosition() + 7 <= limit) {
    unsigned c = ReadBits(7);
    if (c == kEndCode) break;
    if (c < 32) c = (c + 32) * 4 + ReadBits(2);
    if (c >= kFirstDotCode) {
      for (unsigned k = 0; k < c - 231; ++k) run.Append('.');
    } else if (c < kFirstColumnCode) {
      run.Append(char(c));
    } else {
      run.Flush();
      if (c >= kFirstRowCode) {
        row = int(c - kFirstRowCode);
        GotoXY(margin, row);
        armed = true;
      } else {
        int column = int(c - kFirstColumnCode);
        GotoXY(column, row);  // the row of the codes, wherever a full run left the cursor
        if (armed) margin = column;
        armed = false;
      }
    }
  }
  run.Flush();
  if (g_headerLine) g_headerLine();
}
