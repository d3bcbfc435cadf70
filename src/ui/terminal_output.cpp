// Screen output: the software cursor, the current attribute, the colour
// table and the three output methods (BIOS calls, direct writes in pieces of
// two cells inside a horizontal retrace, plain direct writes). Clearing always
// goes through the BIOS write-character call with character 0. Cells outside
// the 80 x 25 screen are never written or read.
#include <cstring>

#include "platform/video.h"
#include "ui/terminal.h"

int g_column = 0, g_row = 0;
uint8_t g_attribute = 7;
bool g_biosOutput = true, g_retraceWait = false, g_monoAdapter = false, g_monoColourSet = false;
uint8_t g_colourTable[kColourSlots] = {0x07, 0x0F, 0x70, 0x0F, 0x0F, 0x0F, 0x70,
                                       0x0F, 0x70, 0x0F, 0x70, 0x0F, 0x07, 0x00};
bool g_blackAndWhite = false;
uint16_t g_startupCursorShape = plat::kCursorDefault;

namespace {

constexpr int kScrollBottom = 23;  // rows 0-23 scroll; row 24 never does

bool OnScreen(int column, int row) {
  return column >= 0 && column < plat::kColumns && row >= 0 && row < plat::kRows;
}

// Clips a run of count cells from (column, row) to the row; returns the
// number of cells that lie on the screen and moves *skip past those left of
// column 0.
int ClipRun(int* column, int row, int count, int* skip) {
  *skip = 0;
  if (row < 0 || row >= plat::kRows || count <= 0) return 0;
  if (*column < 0) {
    *skip = -*column;
    count -= *skip;
    *column = 0;
  }
  if (*column >= plat::kColumns) return 0;
  if (count > plat::kColumns - *column) count = plat::kColumns - *column;
  return count > 0 ? count : 0;
}

// The BIOS cursor follows the software cursor, kept inside the screen.
void SyncBiosCursor() {
  int column = g_column < 0 ? 0 : (g_column >= plat::kColumns ? plat::kColumns - 1 : g_column);
  int row = g_row < 0 ? 0 : (g_row >= plat::kRows ? plat::kRows - 1 : g_row);
  plat::BiosSetCursor(column, row);
}

void WaitRetrace() {
  while (plat::ReadRetracePort() & 1) {
  }
  while (!(plat::ReadRetracePort() & 1)) {
  }
}

// Retrace-wait copies: pieces of at most two cells, each after a retrace
// starts (interrupts would be off for the copy on the original machine).
void RetraceWrite(const uint16_t* cells, int offset, int count) {
  uint16_t* video = plat::VideoBuffer();
  for (int i = 0; i < count; i += 2) {
    int piece = count - i < 2 ? count - i : 2;
    WaitRetrace();
    std::memcpy(video + offset + i, cells + i, piece * sizeof(uint16_t));
  }
}

void RetraceRead(uint16_t* cells, int offset, int count) {
  const uint16_t* video = plat::VideoBuffer();
  for (int i = 0; i < count; i += 2) {
    int piece = count - i < 2 ? count - i : 2;
    WaitRetrace();
    std::memcpy(cells + i, video + offset + i, piece * sizeof(uint16_t));
  }
}

// One cell at the software cursor through the direct methods.
void DirectWriteCell(uint16_t cell) {
  if (!OnScreen(g_column, g_row)) return;
  int offset = g_row * plat::kColumns + g_column;
  if (g_retraceWait)
    RetraceWrite(&cell, offset, 1);
  else
    plat::VideoBuffer()[offset] = cell;
}

uint16_t Cell(int ch) { return uint16_t(g_attribute << 8 | (ch & 0xFF)); }

void NewLine() {
  if (g_row < kScrollBottom) {
    ++g_row;
  } else {
    plat::BiosScrollUp(1, 0, 0, plat::kColumns - 1, kScrollBottom, g_colourTable[kSlotNormal]);
    g_row = kScrollBottom;
  }
  g_column = 0;
  if (g_biosOutput) SyncBiosCursor();
}

// Writes a run of printable characters (no controls) from the cursor.
void WriteRun(const unsigned char* text, int length) {
  if (g_biosOutput) {
    SyncBiosCursor();
    for (int i = 0; i < length; ++i) {
      if (OnScreen(g_column, g_row)) plat::BiosWriteCell(text[i], g_attribute, 1);
      ++g_column;
      SyncBiosCursor();
    }
    return;
  }
  uint16_t cells[plat::kColumns];
  int column = g_column, skip = 0;
  int count = ClipRun(&column, g_row, length, &skip);
  for (int i = 0; i < count; ++i) cells[i] = Cell(text[skip + i]);
  int offset = g_row * plat::kColumns + column;
  if (count > 0) {
    if (g_retraceWait)
      RetraceWrite(cells, offset, count);
    else
      std::memcpy(plat::VideoBuffer() + offset, cells, count * sizeof(uint16_t));
  }
  g_column += length;
}

bool IsControl(unsigned char ch) { return ch == 7 || ch == 8 || ch == 10; }

}  // namespace

void InitScreen() {
  plat::BiosSetMode(3);
  plat::BiosSelectPage(0);
  g_column = g_row = 0;
  ClearScreen();
  int mode = plat::BiosGetMode();
  g_monoAdapter = mode == 7 || mode == 15;
  int column = 0, row = 0;
  uint16_t shape = 0;
  plat::BiosGetCursor(&column, &row, &shape);
  g_startupCursorShape = shape;
  GotoXY(0, 0);
}

void ApplyDisplayOptions(const DisplayOptions& options) {
  if (options.outputMethod == '2') {
    g_biosOutput = false;
    g_retraceWait = true;
  } else if (options.outputMethod == '3') {
    g_biosOutput = false;
    g_retraceWait = false;
  } else {
    g_biosOutput = true;
    g_retraceWait = true;
  }
  g_monoColourSet = g_monoAdapter || g_blackAndWhite || options.displayType == '2';
  const uint8_t* table = g_monoColourSet ? options.mono : options.colour;
  for (int slot = 0; slot < kColourSlots; ++slot) {
    uint8_t b = table[slot];
    int foreground = b & 0x0F;
    if (foreground == 8) foreground = 0;  // dark grey shows as black
    int background = (b >> 4) & 0x07;
    if (foreground != background) g_colourTable[slot] = b;
  }
  SyncBiosCursor();
}

void GotoXY(int column, int row) {
  g_column = column;
  g_row = row;
  SyncBiosCursor();
}

void PutChar(int ch) {
  unsigned char c = static_cast<unsigned char>(ch);
  switch (c) {
    case 10:
      NewLine();
      return;
    case 8:
      if (g_column > 0) {
        --g_column;
        if (g_biosOutput) SyncBiosCursor();
      }
      return;
    case 7:
      plat::BiosTeletype(7);
      return;
    default:
      break;
  }
  WriteRun(&c, 1);
}

void PutCharStay(int ch) {
  if (g_biosOutput) {
    SyncBiosCursor();
    if (OnScreen(g_column, g_row)) plat::BiosWriteCell(static_cast<uint8_t>(ch), g_attribute, 1);
    return;
  }
  DirectWriteCell(Cell(ch));
}

void PutString(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    if (IsControl(*p)) {
      PutChar(*p++);
      continue;
    }
    int length = 0;
    while (p[length] && !IsControl(p[length])) ++length;
    WriteRun(p, length);
    p += length;
  }
}

void FillBlank(int column, int row, int count, uint8_t attribute) {
  if (!OnScreen(column, row) || count <= 0) return;
  int room = plat::kCells - (row * plat::kColumns + column);
  if (count > room) count = room;
  plat::BiosSetCursor(column, row);
  plat::BiosWriteCell(0, attribute, count);
  SyncBiosCursor();
}

void ClearScreen() { FillBlank(0, 0, plat::kCells, g_colourTable[kSlotNormal]); }

void ClearToEndOfLine() {
  if (g_column < plat::kColumns)
    FillBlank(g_column, g_row, plat::kColumns - g_column, g_colourTable[kSlotNormal]);
}

void WriteCells(const uint16_t* cells, int column, int row, int count) {
  int skip = 0;
  count = ClipRun(&column, row, count, &skip);
  if (count == 0) return;
  cells += skip;
  if (g_biosOutput) {
    for (int i = 0; i < count; ++i) {
      plat::BiosSetCursor(column + i, row);
      plat::BiosWriteCell(cells[i] & 0xFF, cells[i] >> 8, 1);
    }
    SyncBiosCursor();
    return;
  }
  int offset = row * plat::kColumns + column;
  if (g_retraceWait)
    RetraceWrite(cells, offset, count);
  else
    std::memcpy(plat::VideoBuffer() + offset, cells, count * sizeof(uint16_t));
}

void ReadCells(uint16_t* cells, int column, int row, int count) {
  // Cells off the screen read as blanks in attribute 0.
  for (int i = 0; i < count; ++i) cells[i] = 0;
  int skip = 0;
  count = ClipRun(&column, row, count, &skip);
  if (count == 0) return;
  cells += skip;
  if (g_biosOutput) {
    for (int i = 0; i < count; ++i) {
      plat::BiosSetCursor(column + i, row);
      cells[i] = plat::BiosReadCell();
    }
    SyncBiosCursor();
    return;
  }
  int offset = row * plat::kColumns + column;
  if (g_retraceWait)
    RetraceRead(cells, offset, count);
  else
    std::memcpy(cells, plat::VideoBuffer() + offset, count * sizeof(uint16_t));
}

void ReadScreenText(int column, int row, char* buffer, int count) {
  if (count <= 0) {
    if (count == 0) buffer[0] = 0;
    return;
  }
  uint16_t cells[plat::kColumns];
  int done = 0;
  while (done < count) {
    int piece = count - done < plat::kColumns ? count - done : plat::kColumns;
    ReadCells(cells, column + done, row, piece);
    for (int i = 0; i < piece; ++i) buffer[done + i] = static_cast<char>(cells[i] & 0xFF);
    done += piece;
  }
  buffer[count] = 0;
}

void Beep() { PutChar(7); }

void SetColour(int slot) {
  if (slot >= 0 && slot < kColourSlots) g_attribute = g_colourTable[slot];
}

uint16_t GetCursorShape() {
  int column = 0, row = 0;
  uint16_t shape = 0;
  plat::BiosGetCursor(&column, &row, &shape);
  return shape;
}

void SetCursorShape(uint16_t shape) { plat::BiosSetCursorShape(shape == 0 ? 0x2100 : shape); }
