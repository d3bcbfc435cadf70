// Glyph bitmaps in PK packing: hand-packed cases of raw bits, runs with a
// repeated row and the long form of a run length; broken data; and every
// glyph of the three built font sets, with the coverage of each font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/graphic_fonts.h"
#include "print/graphic_pk.h"

namespace {

struct PkCase {
  const char* name;
  int width, height;
  std::vector<uint8_t> packed;
  std::vector<uint8_t> rows;  // expected, stride (width + 7) / 8
};

std::vector<uint8_t> Unpack(int width, int height, const std::vector<uint8_t>& packed, bool* ok) {
  GlyphInfo g;
  g.width = width;
  g.height = height;
  g.length = int(packed.size());
  g.bits = packed.data();
  std::vector<uint8_t> rows(size_t(height) * ((width + 7) / 8));
  *ok = UnpackGlyph(g, rows.data());
  return rows;
}

TEST(GraphicPk, UnpacksRawBitsRunsRepeatsAndLongRuns) {
  std::vector<uint8_t> wide(32, 0xff);
  wide[31] = 0xfe;
  const PkCase cases[] = {
      // Raw bits, rows not filled to a byte: 101 / 010.
      {"raw", 3, 2, {0xe0, 0xa8}, {0xa0, 0x40}},
      // Packing value 13, black first: runs 5, then the repeat code (row 1
      // once more), 2, 1 give 1111 / 1001 / 1001.
      {"repeat", 4, 3, {0xd8, 0x5f, 0x21}, {0xf0, 0x90, 0x90}},
      // Packing value 0: a run of 40 in two nibbles (3, 7).
      {"two nibbles", 40, 1, {0x08, 0x37}, {0xff, 0xff, 0xff, 0xff, 0xff}},
      // A run of 255 beyond the two-nibble range: a zero nibble, then 3, E.
      {"long form", 255, 1, {0x08, 0x03, 0xe0}, wide},
  };
  for (const PkCase& c : cases) {
    bool ok = false;
    EXPECT_EQ(Unpack(c.width, c.height, c.packed, &ok), c.rows) << c.name;
    EXPECT_TRUE(ok) << c.name;
  }
}

TEST(GraphicPk, BrokenDataUnpacksBlankAndFails) {
  const PkCase cases[] = {
      {"ends early", 4, 3, {0xd8, 0x50}, {0, 0, 0}},
      {"runs past the bitmap", 4, 1, {0xd8, 0x9f}, {0}},
      {"raw bits too short", 8, 2, {0xe0, 0xff}, {0, 0}},
  };
  for (const PkCase& c : cases) {
    bool ok = true;
    EXPECT_EQ(Unpack(c.width, c.height, c.packed, &ok), c.rows) << c.name;
    EXPECT_FALSE(ok) << c.name;
  }
}

// Every glyph the font builder packed unpacks whole, every visible
// character has ink, and each font holds the characters it is made for in
// all three sets.
TEST(GraphicPk, TheBuiltFontSetsUnpackAndCoverTheirCharacters) {
  const int coverage[kGraphicFontCount] = {94, 77, 5, 41, 59, 56, 4, 24, 7, 46};
  for (int set = 0; set < 3; ++set) {
    for (int f = 0; f < kGraphicFontCount; ++f) {
      int glyphs = 0;
      for (int ch = 0; ch < kGraphicGlyphCodes; ++ch) {
        const uint8_t* stored = kGraphicFontSets[set][f].glyphs[ch];
        if (!stored) continue;
        ++glyphs;
        GlyphInfo g = ReadGlyph(stored);
        std::vector<uint8_t> rows(size_t(g.height) * ((g.width + 7) / 8) + 1);
        ASSERT_TRUE(UnpackGlyph(g, rows.data())) << set << " " << f << " " << ch;
        int ink = 0;
        for (uint8_t b : rows) ink += __builtin_popcount(b);
        EXPECT_GT(ink, 0) << set << " " << f << " '" << char(ch) << "'";
        EXPECT_GT(g.escapement, 0);
        EXPECT_LE(g.top, kGraphicFontSets[set][f].baseline);
      }
      EXPECT_EQ(glyphs, coverage[f]) << "set " << set << " font " << f;
    }
    for (int ch = 33; ch <= 126; ++ch) EXPECT_NE(kGraphicFontSets[set][0].glyphs[ch], nullptr) << ch;
  }
}

}  // namespace
