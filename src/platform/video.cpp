// The 80 x 25 text buffer, the BIOS cursor and the BIOS video functions.
// Every write goes to the one cell array that VideoBuffer() exposes.
#include "platform/video.h"

#include <algorithm>

#include "platform/backend_impl.h"

namespace plat {

namespace {

constexpr uint16_t kBlank = 0x0720;

struct VideoState {
  uint16_t cells[kCells];
  int column = 0, row = 0;
  uint16_t shape = kCursorDefault;
  int mode = 3;
  int bells = 0;
  uint8_t status = 0;
  VideoState() { std::fill(cells, cells + kCells, kBlank); }
};

VideoState& V() {
  static VideoState state;
  return state;
}

uint16_t Cell(uint8_t ch, uint8_t attr) { return static_cast<uint16_t>(attr << 8 | ch); }

// Clips a window to the screen; false when nothing of it is left.
bool Clip(int* left, int* top, int* right, int* bottom) {
  *left = std::max(*left, 0);
  *top = std::max(*top, 0);
  *right = std::min(*right, kColumns - 1);
  *bottom = std::min(*bottom, kRows - 1);
  return *left <= *right && *top <= *bottom;
}

void FillRow(int row, int left, int right, uint16_t cell) {
  std::fill(V().cells + row * kColumns + left, V().cells + row * kColumns + right + 1, cell);
}

void CopyRow(int from, int to, int left, int right) {
  std::copy(V().cells + from * kColumns + left, V().cells + from * kColumns + right + 1,
            V().cells + to * kColumns + left);
}

}  // namespace

void BiosSetMode(int mode) {
  VideoState& v = V();
  v.mode = mode;
  std::fill(v.cells, v.cells + kCells, kBlank);
  v.column = v.row = 0;
  v.shape = kCursorDefault;
}

void BiosSetCursorShape(uint16_t shape) { V().shape = shape; }

void BiosSetCursor(int column, int row) {
  V().column = column;
  V().row = row;
}

void BiosGetCursor(int* column, int* row, uint16_t* shape) {
  if (column) *column = V().column;
  if (row) *row = V().row;
  if (shape) *shape = V().shape;
}

void BiosSelectPage(int) {}

void BiosScrollUp(int lines, int left, int top, int right, int bottom, uint8_t attr) {
  if (!Clip(&left, &top, &right, &bottom)) return;
  int height = bottom - top + 1;
  if (lines <= 0 || lines >= height) lines = height;
  for (int r = top; r + lines <= bottom; ++r) CopyRow(r + lines, r, left, right);
  for (int r = bottom - lines + 1; r <= bottom; ++r) FillRow(r, left, right, Cell(' ', attr));
}

void BiosScrollDown(int lines, int left, int top, int right, int bottom, uint8_t attr) {
  if (!Clip(&left, &top, &right, &bottom)) return;
  int height = bottom - top + 1;
  if (lines <= 0 || lines >= height) lines = height;
  for (int r = bottom; r - lines >= top; --r) CopyRow(r - lines, r, left, right);
  for (int r = top; r < top + lines; ++r) FillRow(r, left, right, Cell(' ', attr));
}

uint16_t BiosReadCell() {
  const VideoState& v = V();
  if (v.column < 0 || v.column >= kColumns || v.row < 0 || v.row >= kRows) return kBlank;
  return v.cells[v.row * kColumns + v.column];
}

void BiosWriteCell(uint8_t ch, uint8_t attr, int count) {
  VideoState& v = V();
  if (v.column < 0 || v.column >= kColumns || v.row < 0 || v.row >= kRows) return;
  int start = v.row * kColumns + v.column;
  int end = std::min(start + std::max(count, 0), kCells);
  std::fill(v.cells + start, v.cells + end, Cell(ch, attr));
}

void BiosTeletype(uint8_t ch) {
  VideoState& v = V();
  v.column = std::clamp(v.column, 0, kColumns - 1);
  v.row = std::clamp(v.row, 0, kRows - 1);
  switch (ch) {
    case 7:
      ++v.bells;
      return;
    case 8:
      if (v.column > 0) --v.column;
      return;
    case 13:
      v.column = 0;
      return;
    case 10:
      break;
    default: {
      uint16_t& cell = v.cells[v.row * kColumns + v.column];
      cell = static_cast<uint16_t>((cell & 0xFF00) | ch);
      if (++v.column < kColumns) return;
      v.column = 0;
      break;
    }
  }
  // A new line; at the bottom the whole screen scrolls, the new line taking
  // the attribute of the cell the cursor is on.
  if (v.row < kRows - 1) {
    ++v.row;
    return;
  }
  uint8_t attr = static_cast<uint8_t>(v.cells[v.row * kColumns + v.column] >> 8);
  BiosScrollUp(1, 0, 0, kColumns - 1, kRows - 1, attr);
}

int BiosGetMode() { return V().mode; }

uint16_t* VideoBuffer() { return V().cells; }

uint8_t ReadRetracePort() {
  V().status ^= 0x01;
  return V().status;
}

int BellCount() { return V().bells; }

namespace detail {

void ResetVideo() {
  BiosSetMode(3);
  V().bells = 0;
}

}  // namespace detail

}  // namespace plat
