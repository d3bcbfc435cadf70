// The LaserJet's part of a graphic run: PCL cursor positioning, soft fonts
// downloaded glyph by glyph (each glyph once per run), characters sent as
// codes, solid rules as PCL rectangles.
#include "print/graphic_pk.h"
#include "print/graphic_state.h"

namespace {

void Put16(uint8_t* p, int value) {
  p[0] = static_cast<uint8_t>((value >> 8) & 0xff);
  p[1] = static_cast<uint8_t>(value & 0xff);
}

void SelectFont(int font) {
  if (font == g_graphic.lastFont) return;
  SendFormat("\033(%dX", font);
  g_graphic.lastFont = font;
}

// The font descriptor of 26 bytes, sent once per font and run.
void SendFontHeader(int font) {
  const GraphicFont& f = g_graphic.fonts[font];
  SendFormat("\033*c%dd4F\033)s26W", font);
  uint8_t d[26] = {};
  Put16(d + 0, 26);
  d[3] = 1;  // font type
  Put16(d + 6, f.baseline);
  Put16(d + 8, f.cellWidth);
  Put16(d + 10, f.cellHeight);
  d[13] = 1;  // proportional
  Put16(d + 16, 2);  // pitch
  Put16(d + 18, f.cellHeight);
  SendBytes(d, 26);
  g_graphic.fontHeaderSent[font] = true;
}

void Download(int ch, int font, const GlyphInfo& g) {
  if (!g_graphic.fontHeaderSent[font]) SendFontHeader(font);
  SelectFont(font);
  int stride = (g.width + 7) / 8;
  SendFormat("\033*c%dd%dE\033(s%dW", font, ch, 16 + g.height * stride);
  int advance = DeviceColumn(g.escapement);
  uint8_t d[16] = {4, 0, 14, 1, 0, 0};
  Put16(d + 6, -g.left);
  Put16(d + 8, g.top);
  Put16(d + 10, g.width);
  Put16(d + 12, g.height);
  Put16(d + 14, advance * 4);
  SendBytes(d, 16);
  static uint8_t rows[255 * kGlyphMaxStride];
  UnpackGlyph(g, rows);
  SendBytes(rows, g.height * stride);
  g_graphic.glyphSent[font][ch / 8] |= static_cast<uint8_t>(1 << (ch % 8));
}

}  // namespace

void LaserStartRun() {
  // Reset, left margin, delete soft fonts, portrait, top margin 1 line,
  // perforation skip off.
  SendText("\033E\033&a1L\033*c0F\033&l0o1e0L");
}

// Brings the printer cursor to the current position. An absolute position
// is never sent negative (PCL would take a sign as a relative move): it is
// held at 0 and the cursor recorded where the printer puts it.
void LaserMoveCursor() {
  const GraphicDevice& d = g_graphic.device;
  int row = DeviceRow(g_graphic.y), column = DeviceColumn(g_graphic.x);
  if (row != g_graphic.sentRow) {
    int x = column + d.xOffset, y = row + d.yOffset;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    SendFormat("\033*p%dx%dY", x, y);
    g_graphic.sentRow = row;
    g_graphic.sentColumn = x - d.xOffset;
    if (y - d.yOffset != row) g_graphic.sentRow = kNoPosition;
  } else if (column != g_graphic.sentColumn) {
    int difference = column - g_graphic.sentColumn;
    if (difference < 0) SendFormat("\033*p%dX", difference);
    else SendFormat("\033*p+%dX", difference);
    g_graphic.sentColumn = column;
  }
}

void LaserDrawGlyph(int ch, int font, const GlyphInfo& g) {
  if (!(g_graphic.glyphSent[font][ch / 8] & (1 << (ch % 8)))) Download(ch, font, g);
  SelectFont(font);
  if (ch <= 32) {
    SendText("\033&p1X");
    uint8_t b = static_cast<uint8_t>(ch);
    SendBytes(&b, 1);
  } else {
    uint8_t b = static_cast<uint8_t>(ch);
    SendBytes(&b, 1);
  }
  g_graphic.sentColumn += DeviceColumn(g.escapement);
}

void LaserRule(int32_t h, int32_t w) {
  g_graphic.y -= h;
  LaserMoveCursor();
  int width = DeviceColumn(w) + 1;
  int height = DeviceRow(h) + 1;
  SendFormat("\033*c%da%db0P", width, height);
  g_graphic.y += h;
}
