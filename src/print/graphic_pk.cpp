// PK-packed glyph bitmaps to rows of bits.
#include "print/graphic_pk.h"

#include <cstring>

namespace {

struct NibbleReader {
  const uint8_t* data;
  int length;      // bytes
  int at = 0;      // nibbles read
  bool failed = false;

  int Get() {
    if (at / 2 >= length) {
      failed = true;
      return 0;
    }
    uint8_t b = data[at / 2];
    return (at++ & 1) ? b & 15 : b >> 4;
  }
};

// A packed number; repeat codes set *repeat and are followed by the number.
int PackedNumber(NibbleReader& in, int dynF, int* repeat) {
  for (int guard = 0; guard < 4 && !in.failed; ++guard) {
    int i = in.Get();
    if (i == 0) {
      int zeros = 0, j;
      do {
        j = in.Get();
        ++zeros;
      } while (j == 0 && !in.failed && zeros < 6);
      for (; zeros > 0; --zeros) j = j * 16 + in.Get();
      return j - 15 + (13 - dynF) * 16 + dynF;
    }
    if (i <= dynF) return i;
    if (i < 14) return (i - dynF - 1) * 16 + in.Get() + dynF + 1;
    if (i == 14) {
      int ignored = 0;
      *repeat = PackedNumber(in, dynF, &ignored);
    } else {
      *repeat = 1;
    }
  }
  in.failed = true;
  return 0;
}

void SetBits(uint8_t* row, int from, int count) {
  for (int x = from; x < from + count; ++x) row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
}

}  // namespace

bool UnpackGlyph(const GlyphInfo& g, uint8_t* rows) {
  int stride = (g.width + 7) / 8;
  std::memset(rows, 0, static_cast<size_t>(g.height * stride));
  if (g.width == 0 || g.height == 0) return true;
  if (g.length < 1) return false;
  int dynF = g.bits[0] >> 4;
  if (dynF == 14) {
    int total = g.width * g.height;
    if ((total + 7) / 8 > g.length - 1) return false;
    for (int i = 0; i < total; ++i)
      if (g.bits[1 + i / 8] & (0x80 >> (i % 8))) SetBits(rows + (i / g.width) * stride, i % g.width, 1);
    return true;
  }
  if (dynF > 13) return false;
  NibbleReader in{g.bits + 1, g.length - 1};
  bool black = (g.bits[0] & 8) != 0;
  int row = 0, column = 0, repeat = 0;
  bool over = false;
  while (row < g.height) {
    int count = PackedNumber(in, dynF, &repeat);
    if (in.failed || count <= 0) break;
    while (count > 0 && row < g.height) {
      int take = count < g.width - column ? count : g.width - column;
      if (black) SetBits(rows + row * stride, column, take);
      column += take;
      count -= take;
      if (column == g.width) {
        for (int k = 0; k < repeat && row + 1 < g.height; ++k, ++row)
          std::memcpy(rows + (row + 1) * stride, rows + row * stride, static_cast<size_t>(stride));
        repeat = 0;
        ++row;
        column = 0;
      }
    }
    if (count > 0) {
      over = true;  // runs past the bitmap
      break;
    }
    black = !black;
  }
  if (row < g.height || in.failed || over) {
    std::memset(rows, 0, static_cast<size_t>(g.height * stride));
    return false;
  }
  return true;
}
