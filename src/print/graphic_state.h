// The state of one graphic run and the services its parts share: the page
// image interpreter (graphic_render.cpp), the LaserJet output
// (graphic_laserjet.cpp) and the raster of the DeskJet and Epson printers
// (graphic_raster.cpp).
#pragma once
#include <cstdint>

#include "print/graphic_fonts.h"
#include "print/printer_table.h"

constexpr int kRasterRows = 100;          // rows in the ring
constexpr int kRasterRowBytes = 300;      // 2400 dots
constexpr int kRasterFirstDot = 61;       // first device row and column kept
constexpr int kNoPosition = -0x40000000;  // a printer cursor not yet sent

struct GraphicRunState {
  GraphicsKind kind = kGraphicsNone;
  GraphicDevice device{};
  const GraphicFont* fonts = nullptr;
  bool fontHeaderSent[kGraphicFontCount] = {};
  uint8_t glyphSent[kGraphicFontCount][kGraphicGlyphCodes / 8] = {};
  int lastFont = -1;             // font last selected on the printer

  // The page.
  const uint8_t* image = nullptr;  // the command being executed
  int font = 0;
  int32_t x = 0, y = 0;
  int sentRow = kNoPosition, sentColumn = kNoPosition;
  int32_t slot = 0;               // where the next data line goes
  bool textFinished = false, pageFinished = false;
  bool resuming = false;          // a move that passed a slot goes on to...
  int32_t resumeTarget = 0;       // ...this position

  // The raster (kinds 1-3).
  uint8_t* raster = nullptr;
  int firstRow = kRasterFirstDot;  // first unprinted row
  int lastRow = 0;                 // last row drawn
  int pendingFeed = 0;             // Epson paper feed not yet sent
};
extern GraphicRunState g_graphic;

inline int DeviceColumn(int32_t x) {
  const GraphicDevice& d = g_graphic.device;
  return static_cast<int>((int64_t(x) * d.xMultiplier + d.xAddend) / d.xDivisor);
}
inline int DeviceRow(int32_t y) {
  const GraphicDevice& d = g_graphic.device;
  return static_cast<int>((int64_t(y) * d.yMultiplier + d.yAddend) / d.yDivisor);
}

// Bytes out, through the print output.
void SendBytes(const uint8_t* bytes, int count);
void SendText(const char* text);
void SendFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// LaserJet (kind 0).
void LaserStartRun();
void LaserMoveCursor();
void LaserDrawGlyph(int ch, int font, const GlyphInfo& glyph);
void LaserRule(int32_t h, int32_t w);

// Raster (kinds 1-3).
bool RasterAllocate();
void RasterFree();
void RasterClear();
// The ring row for device row `row`, printing rows first until it fits;
// null for rows already printed.
uint8_t* RasterRow(int row);
void RasterOr(int row, int column, const uint8_t* bits, int width);
void RasterBar(int bottomRow, int column, int width, int height);
void RasterPrintAll();
