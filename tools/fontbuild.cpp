// Font builder: renders the ten fonts of the graphic Form 1040 with
// FreeType from the outline fonts named in data/pages/fonts.def, at the
// three device resolutions (300 x 300, 240 x 216 and 240 x 180 dots per
// inch), packs each glyph bitmap with PK packing and writes the font sets
// as C++ source. It also writes the escapements in page units (1/3600 inch)
// for the page-image assembler.
//
//   fontbuild FONTS.DEF FONT_DIR OUT.cpp METRICS.txt
//
// fonts.def: "font N FILE POINTS" starts font N; "range FIRST LAST" and
// "chars TEXT" (the rest of the line) add characters; "#" lines are notes.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FontDef {
  std::string file;
  double points = 0;
  std::set<int> chars;
};

struct Resolution {
  int x, y;
  const char* name;
};
const Resolution kSets[3] = {{300, 300, "300dpi"}, {240, 216, "9pin"}, {240, 180, "24pin"}};
constexpr int kFonts = 10;

int Fail(const std::string& message) {
  std::fprintf(stderr, "fontbuild: %s\n", message.c_str());
  return 1;
}

// PK packing of a bitmap (rows of 0/1): the shortest of the run encodings
// with dynamic packing values 0-13 (with repeat counts) and raw bits.
struct Packer {
  std::vector<int> nibbles;
  int dynF = 0;
  void Nibble(int n) { nibbles.push_back(n); }
  void Number(int n) {
    int large = (13 - dynF) * 16 + dynF;
    if (n <= dynF) {
      Nibble(n);
    } else if (n <= large) {
      int v = n - dynF - 1;
      Nibble((v >> 4) + dynF + 1);
      Nibble(v & 15);
    } else {
      int j = n - large + 15;
      std::vector<int> digits;
      for (; j > 0; j >>= 4) digits.insert(digits.begin(), j & 15);
      for (size_t i = 1; i < digits.size(); ++i) Nibble(0);
      for (int d : digits) Nibble(d);
    }
  }
};

std::vector<uint8_t> PackRuns(const std::vector<std::vector<int>>& rows, int dynF) {
  int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  // Rows kept in the stream, each with how often it repeats.
  std::vector<int> pixels;
  std::map<size_t, int> repeatBefore;
  int previous = -1;
  for (int r = 0; r < h;) {
    int same = 0;
    while (r + same + 1 < h && rows[r + same + 1] == rows[r]) ++same;
    bool uniform = true;
    for (int x = 1; x < w; ++x) uniform = uniform && rows[r][x] == rows[r][0];
    bool runStarts = !uniform || rows[r][0] != previous;
    size_t start = pixels.size();
    if (same > 0 && runStarts) {
      // The repeat code goes before the first run that begins in this row.
      size_t at = start;
      if (rows[r][0] == previous)
        for (int x = 1; x < w; ++x)
          if (rows[r][x] != rows[r][x - 1]) {
            at = start + x;
            break;
          }
      repeatBefore[at] = same;
      pixels.insert(pixels.end(), rows[r].begin(), rows[r].end());
      r += same + 1;
    } else {
      pixels.insert(pixels.end(), rows[r].begin(), rows[r].end());
      ++r;
    }
    previous = pixels.back();
  }
  Packer p;
  p.dynF = dynF;
  for (size_t i = 0; i < pixels.size();) {
    size_t j = i;
    while (j < pixels.size() && pixels[j] == pixels[i]) ++j;
    // Repeat codes always stand at a change of colour, so at a run start.
    auto it = repeatBefore.find(i);
    if (it != repeatBefore.end()) {
      if (it->second == 1) p.Nibble(15);
      else {
        p.Nibble(14);
        p.Number(it->second);
      }
    }
    p.Number(static_cast<int>(j - i));
    i = j;
  }
  std::vector<uint8_t> out;
  out.push_back(static_cast<uint8_t>(dynF << 4 | (pixels.empty() || pixels[0] ? 8 : 0)));
  for (size_t i = 0; i < p.nibbles.size(); i += 2)
    out.push_back(static_cast<uint8_t>(p.nibbles[i] << 4 | (i + 1 < p.nibbles.size() ? p.nibbles[i + 1] : 0)));
  return out;
}

std::vector<uint8_t> Pack(const std::vector<std::vector<int>>& rows) {
  if (rows.empty() || rows[0].empty()) return {};
  int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  std::vector<uint8_t> best(1, 14 << 4);
  best.resize(1 + (w * h + 7) / 8);
  for (int i = 0; i < w * h; ++i)
    if (rows[i / w][i % w]) best[1 + i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
  for (int dynF = 0; dynF <= 13; ++dynF) {
    std::vector<uint8_t> runs = PackRuns(rows, dynF);
    if (runs.size() < best.size()) best = runs;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return Fail("usage: fontbuild FONTS.DEF FONT_DIR OUT.cpp METRICS.txt");
  std::ifstream in(argv[1]);
  if (!in) return Fail(std::string("cannot read ") + argv[1]);
  std::vector<FontDef> fonts(kFonts);
  int current = -1, lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    std::string where = std::string(argv[1]) + ":" + std::to_string(lineNumber) + ": ";
    if (word == "font") {
      words >> current;
      if (current < 0 || current >= kFonts) return Fail(where + "font number out of range");
      words >> fonts[current].file >> fonts[current].points;
    } else if (word == "range" && current >= 0) {
      int a = 0, b = -1;
      words >> a >> b;
      for (int c = a; c <= b; ++c) fonts[current].chars.insert(c);
    } else if (word == "chars" && current >= 0) {
      for (char c : line.substr(6)) fonts[current].chars.insert(static_cast<unsigned char>(c));
    } else {
      return Fail(where + "unknown line");
    }
  }
  for (int f = 0; f < kFonts; ++f)
    if (fonts[f].file.empty()) return Fail("font " + std::to_string(f) + " is not defined");

  FT_Library library;
  if (FT_Init_FreeType(&library)) return Fail("FreeType did not start");
  std::ostringstream code, table;
  std::ofstream metrics(argv[4]);
  code << "// Generated by tools/fontbuild from data/pages/fonts.def; do not edit.\n"
       << "#include \"print/graphic_fonts.h\"\n#include \"print/graphic_sink.h\"\n\nnamespace {\n";
  table << "const GraphicFont kGraphicFontSets[3][kGraphicFontCount] = {\n";
  for (int s = 0; s < 3; ++s) {
    table << "  {\n";
    for (int f = 0; f < kFonts; ++f) {
      std::string path = std::string(argv[2]) + "/" + fonts[f].file;
      FT_Face face;
      if (FT_New_Face(library, path.c_str(), 0, &face)) return Fail("cannot open " + path);
      FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(fonts[f].points * 64)), kSets[s].x,
                       kSets[s].y);
      int baseline = 0, descent = 0, cellWidth = 0;
      std::string refs[128];
      if (s == 0) {
        FT_Load_Char(face, ' ', FT_LOAD_NO_HINTING);
        metrics << "space " << f << " " << std::lround(face->glyph->linearHoriAdvance / 65536.0 * 3600 / 300)
                << "\n";
      }
      for (int ch : fonts[f].chars) {
        if (ch < 32 || ch > 126) return Fail("font " + std::to_string(f) + ": character out of range");
        // Escapement from the unhinted outline, the same in every set.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(fonts[f].points * 64)), 300, 300);
        if (FT_Load_Char(face, ch, FT_LOAD_NO_HINTING)) return Fail("no glyph in " + path);
        long escapement = std::lround(face->glyph->linearHoriAdvance / 65536.0 * 3600 / 300);
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(fonts[f].points * 64)), kSets[s].x,
                         kSets[s].y);
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
          return Fail("cannot render in " + path);
        FT_Bitmap& bm = face->glyph->bitmap;
        int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        std::vector<std::vector<int>> rows(h, std::vector<int>(w));
        for (int r = 0; r < h; ++r)
          for (int x = 0; x < w; ++x) rows[r][x] = (bm.buffer[r * bm.pitch + x / 8] >> (7 - x % 8)) & 1;
        std::vector<uint8_t> packed = Pack(rows);
        int left = -face->glyph->bitmap_left, top = face->glyph->bitmap_top;
        if (w > 255 || h > 255 || packed.size() > 255 || left < -128 || left > 127 || top < -128 || top > 127)
          return Fail("glyph " + std::to_string(ch) + " of font " + std::to_string(f) + " too large");
        baseline = std::max(baseline, top);
        descent = std::max(descent, h - top);
        cellWidth = std::max(cellWidth, w);
        std::string name = "g" + std::to_string(s) + "_" + std::to_string(f) + "_" + std::to_string(ch);
        code << "const uint8_t " << name << "[] = {" << h << "," << w << "," << (left & 255) << ","
             << (top & 255) << "," << (escapement & 255) << "," << (escapement >> 8 & 127) << ","
             << packed.size();
        for (uint8_t b : packed) code << "," << int(b);
        code << "};\n";
        refs[ch] = name;
        if (s == 0) metrics << "glyph " << f << " " << ch << " " << escapement << "\n";
      }
      std::string glyphs = "glyphs" + std::to_string(s) + "_" + std::to_string(f);
      code << "const uint8_t* const " << glyphs << "[128] = {";
      for (int c = 0; c < 128; ++c) code << (c ? "," : "") << (refs[c].empty() ? "nullptr" : refs[c]);
      code << "};\n";
      int cellHeight = baseline + descent;
      if (baseline > 255 || cellWidth > 255 || cellHeight > 255) return Fail("font cell too large");
      table << "    {" << glyphs << ", " << baseline << ", " << cellWidth << ", " << cellHeight << "},\n";
      FT_Done_Face(face);
    }
    table << "  },\n";
  }
  table << "};\n";
  FT_Done_FreeType(library);
  code << "}  // namespace\n\n" << table.str();
  code << "\nconst GraphicFontFace kGraphicFontFaces[10] = {\n";
  for (const FontDef& f : fonts) code << "  {\"" << f.file << "\", " << f.points << "},\n";
  code << "};\nconst char kGraphicFontDir[] = \"" << argv[2] << "\";\n";
  std::ofstream out(argv[3]);
  out << code.str();
  return out && metrics ? 0 : Fail("cannot write the output");
}
