// Unpacking a glyph bitmap stored with PK packing: the first byte's high
// nibble is the dynamic packing value (14: raw bits follow, row after row
// with no fill between rows); otherwise bit 3 tells whether the first run
// is black and run lengths follow as packed numbers in nibbles, with the
// repeat codes 14 (a count follows) and 15 (once) repeating the row being
// filled.
#pragma once
#include <cstdint>

#include "print/graphic_fonts.h"

constexpr int kGlyphMaxStride = 32;  // (255 + 7) / 8 bytes

// Writes the glyph's rows, (width + 7) / 8 bytes each, most significant bit
// leftmost, repeated rows written out, into `rows` (height x stride bytes).
// False when the packed data ends early or runs past the bitmap; the rows
// are then blank.
bool UnpackGlyph(const GlyphInfo& glyph, uint8_t* rows);
