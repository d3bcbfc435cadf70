// The three font sets of the graphic Form 1040 (300 dots per inch for the
// LaserJet and DeskJet, the 9-pin and the 24-pin Epson resolutions), ten
// fonts each with the same numbers, made at build time by tools/fontbuild
// from data/pages/fonts.def.
#pragma once
#include <cstdint>

constexpr int kGraphicFontCount = 10;
constexpr int kGraphicGlyphCodes = 128;

// A font: 128 glyph references by character code (null: no glyph), the
// baseline distance, cell width and cell height in dots.
struct GraphicFont {
  const uint8_t* const* glyphs;
  uint8_t baseline, cellWidth, cellHeight;
};

enum GraphicFontSetId : uint8_t { kFontSet300Dpi = 0, kFontSet9Pin = 1, kFontSet24Pin = 2 };
extern const GraphicFont kGraphicFontSets[3][kGraphicFontCount];

// A stored glyph is: height in rows, width in dots, left offset (signed),
// top offset above the baseline (signed), escapement in page units (16-bit
// little-endian; only the low 15 bits count), the length of the packed
// bitmap, then the packed bitmap (PK packing; see graphic_pk.h).
constexpr int kGlyphHeaderSize = 7;
struct GlyphInfo {
  int height = 0, width = 0, left = 0, top = 0, escapement = 0, length = 0;
  const uint8_t* bits = nullptr;
};
inline GlyphInfo ReadGlyph(const uint8_t* g) {
  GlyphInfo i;
  i.height = g[0];
  i.width = g[1];
  i.left = static_cast<int8_t>(g[2]);
  i.top = static_cast<int8_t>(g[3]);
  i.escapement = (g[4] | g[5] << 8) & 0x7fff;
  i.length = g[6];
  i.bits = g + kGlyphHeaderSize;
  return i;
}
