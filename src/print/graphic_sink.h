// A graphic run without a printer: instead of printer bytes, the run hands
// every character and solid rule of each page, in page units (1/3600 inch),
// to routines of the caller's, which can draw the page with outline fonts
// (qf95 print --pdf). The data and the page images are the run's own.
#pragma once
#include <cstdint>

struct GraphicSink {
  void (*beginPage)(int page);
  // A character of font 0-9 with its baseline at (x, y).
  void (*character)(int font, int ch, int32_t x, int32_t y);
  // A bar w wide and h high whose bottom edge is at y, from x rightwards.
  void (*rule)(int32_t x, int32_t y, int32_t w, int32_t h);
  void (*endPage)();
};

// The sink for the graphic runs that follow; null returns them to the
// printer.
void SetGraphicSink(const GraphicSink* sink);

// The outline fonts the ten fonts are rendered from: file name in
// kGraphicFontDir and size in points.
struct GraphicFontFace {
  const char* file;
  double points;
};
extern const GraphicFontFace kGraphicFontFaces[10];
extern const char kGraphicFontDir[];
