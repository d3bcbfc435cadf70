// The graphic Form 1040: a run over consecutive Form 1040 pages, each page
// drawn from its stored page image with the return's data lines placed on
// the text slots (1728 page units from the top, then every 600; column c
// at 1800 + 360 x c), for the LaserJet in PCL with soft fonts, for the
// other kinds through the raster.
#include <cstdarg>
#include <cstdio>

#include "print/graphic_pages.h"
#include "print/graphic_pk.h"
#include "print/graphic_sink.h"
#include "print/graphic_state.h"
#include "print/print_state.h"

GraphicRunState g_graphic;

namespace {

const GraphicSink* g_sink = nullptr;   // set for the next run
const GraphicSink* g_runSink = nullptr;  // the open run's

constexpr int32_t kFirstSlot = 1728, kSlotStep = 600;
constexpr int32_t kDataLeft = 1800, kDataColumn = 360;

int Read16(const uint8_t* p) { return p[0] | p[1] << 8; }

// Draws one character at the current position; a character without a glyph
// draws nothing and leaves the position where it is.
void DrawCharacter(int ch, int font) {
  if (font < 0 || font >= kGraphicFontCount || ch < 0 || ch >= kGraphicGlyphCodes) return;
  const uint8_t* stored = g_graphic.fonts[font].glyphs[ch];
  if (!stored) return;
  GlyphInfo glyph = ReadGlyph(stored);
  if (g_runSink) {
    g_runSink->character(font, ch, g_graphic.x, g_graphic.y);
  } else if (g_graphic.kind == kGraphicsLaserJet) {
    LaserMoveCursor();
    LaserDrawGlyph(ch, font, glyph);
  } else {
    int row = DeviceRow(g_graphic.y), column = DeviceColumn(g_graphic.x);
    g_graphic.sentRow = row;
    g_graphic.sentColumn = column;
    uint8_t rows[255 * kGlyphMaxStride];
    if (UnpackGlyph(glyph, rows)) {
      int stride = (glyph.width + 7) / 8;
      for (int r = 0; r < glyph.height; ++r)
        RasterOr(row + r - glyph.top, column - glyph.left - kRasterFirstDot, rows + r * stride, glyph.width);
    }
  }
  g_graphic.x += glyph.escapement;
}

void DrawRule(int32_t h, int32_t w) {
  if (g_runSink) {
    g_runSink->rule(g_graphic.x, g_graphic.y, w, h);
    return;
  }
  if (g_graphic.kind == kGraphicsLaserJet) {
    LaserRule(h, w);
    return;
  }
  int row = DeviceRow(g_graphic.y), column = DeviceColumn(g_graphic.x);
  g_graphic.sentRow = row;
  g_graphic.sentColumn = column;
  int width = DeviceColumn(w) + 1;
  int height = DeviceRow(h) + 1;
  RasterBar(row, column - kRasterFirstDot, width, height);
}

// The data line on the slot's vertical position.
void DrawDataLine(const char* line) {
  if (g_graphic.textFinished || !line) return;
  int32_t x = g_graphic.x;
  for (int column = 0; line[column]; ++column) {
    unsigned char ch = static_cast<unsigned char>(line[column]);
    if (ch == '\f') {
      g_graphic.textFinished = true;
      break;
    }
    if (ch <= 32 || ch == 127) continue;
    g_graphic.x = kDataLeft + kDataColumn * column;
    DrawCharacter(ch, 0);
  }
  g_graphic.x = x;
}

void EndPage() {
  g_graphic.pageFinished = true;
  if (g_runSink) {
    g_runSink->endPage();
    return;
  }
  if (g_graphic.kind != kGraphicsLaserJet) RasterPrintAll();
  if (g_graphic.kind == kGraphicsDeskJet) SendText("\033*rB");
  SendText("\r\f");
}

// A vertical move to `target` by a command of `length` bytes. True when
// the call has to return (a slot was passed, its line drawn).
bool MoveDown(int32_t target, int length, const char* line) {
  if (g_graphic.resuming) target = g_graphic.resumeTarget;
  if (target <= g_graphic.slot) {
    g_graphic.y = target;
    g_graphic.resuming = false;
    g_graphic.image += length;
    return false;
  }
  g_graphic.y = g_graphic.slot;
  DrawDataLine(line);
  g_graphic.slot += kSlotStep;
  if (target <= g_graphic.slot) {
    g_graphic.y = target;
    g_graphic.resuming = false;
    g_graphic.image += length;
  } else {
    // Passes the next slot as well: the rest of the move is made at the
    // next call, to the same target.
    g_graphic.resuming = true;
    g_graphic.resumeTarget = target;
  }
  return true;
}

}  // namespace

void SendBytes(const uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) PutPrintByte(bytes[i]);
}

void SendText(const char* text) { PutPrintText(text); }

void SendFormat(const char* format, ...) {
  char buffer[64];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  PutPrintText(buffer);
}


void SetGraphicSink(const GraphicSink* sink) { g_sink = sink; }

bool BeginGraphicRun(GraphicsKind kind) {
  if (kind > kGraphicsEpson24Pin) return false;
  g_graphic = GraphicRunState{};
  g_runSink = g_sink;
  if (g_runSink) kind = kGraphicsLaserJet;  // its fonts' escapements; nothing is sent
  g_graphic.kind = kind;
  g_graphic.device = kGraphicDevices[kind];
  g_graphic.fonts = kGraphicFontSets[g_graphic.device.fontSet];
  g_graphic.lastFont = -1;
  if (g_runSink) return true;
  if (kind != kGraphicsLaserJet && !RasterAllocate()) return false;
  switch (kind) {
    case kGraphicsLaserJet:
      LaserStartRun();
      break;
    case kGraphicsDeskJet:
      SendText("\033E\033*t300R\033&l1X\033&a1L\033&l1E");
      break;
    default:
      SendText("\r");
      break;
  }
  return true;
}

void BeginGraphicPage(int page) {
  g_graphic.image = page % 2 == 0 ? kPageImage2 : kPageImage1;
  if (g_graphic.kind != kGraphicsLaserJet) RasterClear();
  g_graphic.font = 0;
  g_graphic.x = g_graphic.y = 0;
  g_graphic.sentRow = g_graphic.sentColumn = kNoPosition;
  g_graphic.firstRow = kRasterFirstDot;
  g_graphic.lastRow = 0;
  g_graphic.pendingFeed = 0;
  if (g_runSink) g_runSink->beginPage(page);
  else if (g_graphic.kind <= kGraphicsDeskJet) SendText("\033*p1x1Y\033*r1A");
  g_graphic.slot = kFirstSlot;
  g_graphic.textFinished = g_graphic.pageFinished = false;
  g_graphic.resuming = false;
}

void RenderGraphicLine(const char* line) {
  if (!g_graphic.image || g_graphic.pageFinished) return;  // a line after the end is dropped
  for (;;) {
    const uint8_t* at = g_graphic.image;
    uint8_t b = *at;
    if (b < 128) {
      DrawCharacter(b, g_graphic.font);
      ++g_graphic.image;
    } else if (b < 144) {
      g_graphic.x -= b - 128;
      ++g_graphic.image;
    } else if (b < 160) {
      g_graphic.x += b - 144;
      ++g_graphic.image;
    } else if (b < 176) {
      if (MoveDown(g_graphic.y + (b - 160), 1, line)) return;
    } else if (b < 192) {
      g_graphic.x -= (b - 176) * 256 + at[1];
      g_graphic.image += 2;
    } else if (b < 208) {
      g_graphic.x += (b - 192) * 256 + at[1];
      g_graphic.image += 2;
    } else if (b < 224) {
      if (MoveDown(g_graphic.y + (b - 208) * 256 + at[1], 2, line)) return;
    } else if (b <= 250) {
      g_graphic.font = b - 224;
      ++g_graphic.image;
    } else if (b == 251) {
      DrawRule(Read16(at + 1), Read16(at + 3));
      g_graphic.image += 5;
    } else if (b == 252) {
      g_graphic.x = Read16(at + 1);
      g_graphic.image += 3;
    } else if (b == 253) {
      int32_t target = Read16(at + 1);
      if (target < g_graphic.y) {
        g_graphic.y = target;  // upward: no slot is passed
        g_graphic.image += 3;
      } else if (MoveDown(target, 3, line)) {
        return;
      }
    } else if (b == 254) {
      ++g_graphic.image;
    } else {
      EndPage();
      return;
    }
  }
}

void EndGraphicPage() {
  while (g_graphic.image && !g_graphic.pageFinished) RenderGraphicLine("");
}

void AbortGraphicPage() {
  // Back to the printer's primary font.
  if (g_graphic.kind == kGraphicsLaserJet && !g_runSink) SendText("\033(3@\x0f");
  g_graphic.lastFont = -1;
}

void EndGraphicRun() {
  if (g_runSink) {
    g_runSink = nullptr;
    g_graphic.image = nullptr;
    return;
  }
  if (g_graphic.kind <= kGraphicsDeskJet) SendText("\033E");
  if (g_graphic.kind != kGraphicsLaserJet) RasterFree();
  g_graphic.image = nullptr;
}
