// The raster of the DeskJet and Epson printers: a ring of 100 rows of 2400
// dots holding the rows from the first unprinted one on. Rows are printed
// as drawing moves 100 rows below them: on the DeskJet as PCL raster rows
// without their trailing zero bytes, on the Epson printers in bands of 24
// rows, three interleaved passes of 8-pin bit image each, with the paper
// feeds between non-blank passes merged.
#include <cstdlib>
#include <cstring>

#include "print/graphic_state.h"

namespace {

constexpr int kBandRows = 24, kPasses = 3;
constexpr int kRasterDots = kRasterRowBytes * 8;

uint8_t* Ring(int row) { return g_graphic.raster + (row % kRasterRows) * kRasterRowBytes; }

void ClearAndAdvance(int rows) {
  for (int i = 0; i < rows; ++i) {
    std::memset(Ring(g_graphic.firstRow), 0, kRasterRowBytes);
    ++g_graphic.firstRow;
  }
}

void PrintDeskJetRow() {
  const uint8_t* row = Ring(g_graphic.firstRow);
  int count = kRasterRowBytes;
  while (count > 1 && row[count - 1] == 0) --count;
  SendFormat("\033*b%dW", count);
  SendBytes(row, count);
  ClearAndAdvance(1);
}

void SendFeed() {
  while (g_graphic.pendingFeed > 0) {
    int n = g_graphic.pendingFeed > 255 ? 255 : g_graphic.pendingFeed;
    uint8_t command[3] = {27, 'J', static_cast<uint8_t>(n)};
    SendBytes(command, 3);
    g_graphic.pendingFeed -= n;
  }
}

void SendBitImage(const uint8_t* columns, int first, int last) {
  int count = last >= first ? (last - first) / 2 + 1 : 0;
  uint8_t command[4] = {27, 'L', static_cast<uint8_t>(count & 0xff), static_cast<uint8_t>(count >> 8)};
  SendBytes(command, 4);
  for (int c = first; c <= last; c += 2) SendBytes(columns + c, 1);
}

// One pass of a band: rows base+pass, base+pass+3, ..., base+pass+21, the
// top row in the most significant bit of each column byte.
void PrintPass(int base, int pass) {
  static uint8_t columns[kRasterDots];
  std::memset(columns, 0, sizeof columns);
  int last = -1;
  for (int pin = 0; pin < 8; ++pin) {
    const uint8_t* row = Ring(base + pass + 3 * pin);
    uint8_t bit = static_cast<uint8_t>(0x80 >> pin);
    for (int byte = 0; byte < kRasterRowBytes; ++byte) {
      if (!row[byte]) continue;
      for (int k = 0; k < 8; ++k)
        if (row[byte] & (0x80 >> k)) {
          columns[byte * 8 + k] |= bit;
          if (byte * 8 + k > last) last = byte * 8 + k;
        }
    }
  }
  if (last < 0) return;  // a blank pass sends nothing; its feed stays pending
  SendFeed();
  SendBitImage(columns, 0, last);
  SendText("\r");
  static const uint8_t shift[5] = {27, 'Z', 1, 0, 0};  // 1/240 inch
  SendBytes(shift, 5);
  SendBitImage(columns, 1, last);
  SendText("\r");
}

void PrintEpsonBand() {
  int base = g_graphic.firstRow;
  for (int pass = 0; pass < kPasses; ++pass) {
    PrintPass(base, pass);
    if (pass < kPasses - 1) {
      ClearAndAdvance(1);
      g_graphic.pendingFeed += 1;
    } else {
      ClearAndAdvance(kBandRows - 2);
      g_graphic.pendingFeed += kBandRows - 2;
    }
  }
}

void PrintSome() {
  if (g_graphic.kind == kGraphicsDeskJet) PrintDeskJetRow();
  else PrintEpsonBand();
}

}  // namespace

bool RasterAllocate() {
  g_graphic.raster = static_cast<uint8_t*>(std::calloc(kRasterRows, kRasterRowBytes));
  return g_graphic.raster != nullptr;
}

void RasterFree() {
  std::free(g_graphic.raster);
  g_graphic.raster = nullptr;
}

void RasterClear() {
  if (g_graphic.raster) std::memset(g_graphic.raster, 0, kRasterRows * kRasterRowBytes);
}

uint8_t* RasterRow(int row) {
  if (!g_graphic.raster || row < g_graphic.firstRow) return nullptr;
  while (row >= g_graphic.firstRow + kRasterRows) PrintSome();
  if (row > g_graphic.lastRow) g_graphic.lastRow = row;
  return Ring(row);
}

void RasterOr(int row, int column, const uint8_t* bits, int width) {
  // Whole rows left of the raster or beyond it are not drawn.
  if (width <= 0 || column >= kRasterDots || column + width <= 0) return;
  uint8_t* out = RasterRow(row);
  if (!out) return;
  for (int i = 0; i < width; ++i) {
    if (!(bits[i >> 3] & (0x80 >> (i & 7)))) continue;
    int dot = column + i;
    if (dot >= 0 && dot < kRasterDots) out[dot >> 3] |= static_cast<uint8_t>(0x80 >> (dot & 7));
  }
}

void RasterBar(int bottomRow, int column, int width, int height) {
  int from = column < 0 ? 0 : column, to = column + width > kRasterDots ? kRasterDots : column + width;
  if (from >= to) return;
  for (int row = bottomRow - height + 1; row <= bottomRow; ++row) {
    uint8_t* out = RasterRow(row);
    if (!out) continue;
    for (int dot = from; dot < to; ++dot) out[dot >> 3] |= static_cast<uint8_t>(0x80 >> (dot & 7));
  }
}

void RasterPrintAll() {
  while (g_graphic.firstRow <= g_graphic.lastRow) PrintSome();
}
