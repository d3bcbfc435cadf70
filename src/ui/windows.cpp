// Rectangular windows: saving and restoring the cells they cover, frames in
// the code-page-437 line characters, filling, text placed inside a window,
// and scrolling a rectangle.
#include <cctype>
#include <cstring>

#include "platform/video.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

// Order: top-left, horizontal, top-right, vertical, bottom-right, bottom-left.
constexpr unsigned char kFrameSets[4][6] = {
    {218, 196, 191, 179, 217, 192},  // single
    {214, 196, 183, 186, 189, 211},  // single horizontal, double vertical
    {213, 205, 184, 179, 190, 212},  // double horizontal, single vertical
    {201, 205, 187, 186, 188, 200},  // double
};

int Width(const Window* w) { return w->right - w->left + 1; }

}  // namespace

void SaveWindow(Window* w) {
  int width = Width(w);
  if (width <= 0 || !w->buffer) return;
  for (int row = w->top; row <= w->bottom; ++row)
    ReadCells(w->buffer + (row - w->top) * width, w->left, row, width);
}

void RestoreWindow(Window* w) {
  int width = Width(w);
  if (width <= 0 || !w->buffer) return;
  for (int row = w->top; row <= w->bottom; ++row)
    WriteCells(w->buffer + (row - w->top) * width, w->left, row, width);
}

void OpenBox(Window* w, uint16_t* buffer, int left, int top, int right, int bottom) {
  w->left = left;
  w->top = top;
  w->right = right;
  w->bottom = bottom;
  w->buffer = buffer;
  SaveWindow(w);
}

void PaintBox(Window* w, uint8_t attribute) {
  int foreground = attribute & 0x0F, background = attribute >> 4;
  FillWindow(w, 1, foreground, background, ' ');
  DrawFrame(w->left, w->top, w->right, w->bottom, 'd', 'd', foreground, background);
}

void FrameBox(Window* w, char style, uint8_t attribute) {
  SaveWindow(w);
  DrawFrame(w->left, w->top, w->right, w->bottom, style, style, attribute & 0x0F, attribute >> 4);
}

void DrawFrame(int left, int top, int right, int bottom, char horizontal, char vertical,
               int foreground, int background) {
  g_attribute = static_cast<uint8_t>(background * 16 + foreground);
  int h = std::toupper(static_cast<unsigned char>(horizontal));
  int v = std::toupper(static_cast<unsigned char>(vertical));
  unsigned char set[6];
  if (v != 'S' && v != 'D') {
    std::memset(set, static_cast<unsigned char>(horizontal), sizeof set);
    set[3] = static_cast<unsigned char>(vertical);
  } else {
    int index = (h == 'S' ? 0 : 2) + (v == 'S' ? 0 : 1);
    std::memcpy(set, kFrameSets[index], sizeof set);
  }
  for (int pass = 0; pass < 2; ++pass) {
    int row = pass == 0 ? top : bottom;
    GotoXY(left, row);
    PutChar(pass == 0 ? set[0] : set[5]);
    for (int i = 0; i < right - left - 1; ++i) PutChar(set[1]);
    PutChar(pass == 0 ? set[2] : set[4]);
  }
  for (int pass = 0; pass < 2; ++pass) {
    int column = pass == 0 ? left : right;
    for (int row = top + 1; row < bottom; ++row) {
      GotoXY(column, row);
      PutCharStay(set[3]);
    }
  }
}

void FillWindow(Window* w, int inset, int foreground, int background, int character) {
  int left = w->left + inset, right = w->right - inset;
  int top = w->top + inset, bottom = w->bottom - inset;
  int width = right - left + 1;
  if (width <= 0) return;
  if (width > plat::kColumns) width = plat::kColumns;
  uint16_t cells[plat::kColumns];
  uint16_t cell = uint16_t((background * 16 + foreground) << 8 | (character & 0xFF));
  for (int i = 0; i < width; ++i) cells[i] = cell;
  for (int row = top; row <= bottom; ++row) WriteCells(cells, left, row, width);
}

void WindowText(Window* w, int x, int y, uint8_t attribute, const char* text) {
  if (x == 99) x = (w->right - static_cast<int>(std::strlen(text)) - w->left) / 2;
  GotoXY(w->left + x, w->top + y);
  g_attribute = attribute;
  PutString(text);
}

void WindowTextFit(Window* w, int y, uint8_t attribute, const char* text) {
  char line[plat::kColumns + 1];
  int width = w->right - w->left - 1;
  if (width < 0) width = 0;
  if (width > plat::kColumns) width = plat::kColumns;
  int length = static_cast<int>(strnlen(text, width));
  std::memcpy(line, text, length);
  std::memset(line + length, ' ', width - length);
  line[width] = 0;
  WindowText(w, 1, y, attribute, line);
}

void WindowReadText(Window* w, int x, int y, char* buffer, int count) {
  ReadScreenText(w->left + x, w->top + y, buffer, count);
}

int InWindow(const Window* w, int row, int column) {
  return row >= w->top && row <= w->bottom && column >= w->left && column <= w->right ? 1 : 0;
}

void ScrollWindow(int left, int top, int right, int bottom, int n) {
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right >= plat::kColumns) right = plat::kColumns - 1;
  if (bottom >= plat::kRows) bottom = plat::kRows - 1;
  int width = right - left + 1, height = bottom - top + 1;
  // Scrolling by 0 leaves the rectangle as it is (the BIOS call would clear it).
  if (width <= 0 || height <= 0 || n == 0) return;
  bool up = n > 0;
  int lines = up ? n : -n;
  if (lines > height) lines = height;
  uint16_t probe;
  ReadCells(&probe, left, up ? bottom : top, 1);
  uint8_t attribute = static_cast<uint8_t>(probe >> 8);
  if (g_biosOutput) {
    if (up)
      plat::BiosScrollUp(lines, left, top, right, bottom, attribute);
    else
      plat::BiosScrollDown(lines, left, top, right, bottom, attribute);
    return;
  }
  uint16_t cells[plat::kColumns];
  if (up) {
    for (int row = top; row + lines <= bottom; ++row) {
      ReadCells(cells, left, row + lines, width);
      WriteCells(cells, left, row, width);
    }
  } else {
    for (int row = bottom; row - lines >= top; --row) {
      ReadCells(cells, left, row - lines, width);
      WriteCells(cells, left, row, width);
    }
  }
  for (int i = 0; i < width; ++i) cells[i] = uint16_t(attribute << 8 | ' ');
  for (int k = 0; k < lines; ++k) WriteCells(cells, left, up ? bottom - k : top + k, width);
}
