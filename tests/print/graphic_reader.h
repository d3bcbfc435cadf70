// A reader of the printer streams of the graphic Form 1040, for tests: it
// paints what a printer would put on paper into one bitmap per sheet,
// reading only the commands the renderer uses (PCL soft fonts, characters,
// cursor positioning, rectangles and raster rows; Epson 8-pin bit image,
// the 1/240 inch shift and paper feeds), and writes bitmaps as PNG.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace graphic_reader {

struct Sheet {
  int width = 0, height = 0;  // dots
  std::vector<uint8_t> ink;   // one byte per dot, 1 = ink

  Sheet(int w, int h) : width(w), height(h), ink(size_t(w) * h) {}
  void Set(int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) ink[size_t(y) * width + x] = 1;
  }
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y) * width + x]; }
  long Count() const {
    long n = 0;
    for (uint8_t b : ink) n += b;
    return n;
  }
};

// Where a stream's own coordinates lie on the sheet, and the sheet's dots.
struct Frame {
  int dpiX, dpiY;   // dots per inch
  int originX, originY;  // sheet dot of the stream's position (0, 0)
};

struct PclGlyph {
  int left = 0, top = 0, width = 0, height = 0, deltaX = 0;
  std::vector<uint8_t> rows;
};

inline int16_t Be16(const std::string& s, size_t at) {
  return static_cast<int16_t>(uint8_t(s[at]) << 8 | uint8_t(s[at + 1]));
}

// Paints a PCL stream: one sheet per form feed that follows any drawing.
inline std::vector<Sheet> ReadPcl(const std::string& s, const Frame& f) {
  std::vector<Sheet> sheets;
  bool newSheet = true;
  auto sheet = [&]() -> Sheet& {
    if (newSheet) sheets.emplace_back(f.dpiX * 17 / 2, f.dpiY * 11);
    newSheet = false;
    return sheets.back();
  };
  std::map<std::pair<int, int>, PclGlyph> glyphs;
  int fontId = 0, charCode = 0, font = -1, x = 0, y = 0, rectW = 0, rectH = 0;
  int rasterX = 0, rasterY = 0;
  auto draw = [&](uint8_t ch) {
    auto it = glyphs.find({font, ch});
    if (it == glyphs.end()) return;
    const PclGlyph& g = it->second;
    int stride = (g.width + 7) / 8;
    for (int r = 0; r < g.height; ++r)
      for (int c = 0; c < g.width; ++c)
        if (g.rows[size_t(r) * stride + c / 8] & (0x80 >> (c % 8)))
          sheet().Set(f.originX + x + g.left + c, f.originY + y - g.top + r);
    x += g.deltaX / 4;
  };
  for (size_t i = 0; i < s.size();) {
    uint8_t b = uint8_t(s[i]);
    if (b == '\r') { x = 0; ++i; continue; }
    if (b == '\f') { newSheet = true; x = y = 0; ++i; continue; }
    if (b != 27) { draw(b); ++i; continue; }
    if (i + 1 >= s.size()) break;
    char p = s[i + 1];
    i += 2;
    if (p < 33 || p > 47) continue;  // two-character command (reset)
    char group = 0;
    if (i < s.size() && s[i] >= 96 && s[i] <= 126) group = s[i++];
    for (;;) {
      bool sign = false;
      int value = 0, negative = 1;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        sign = true;
        negative = s[i] == '-' ? -1 : 1;
        ++i;
      }
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') value = value * 10 + (s[i++] - '0');
      if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
      }
      value *= negative;
      if (i >= s.size()) break;
      char t = s[i++];
      char up = t >= 'a' && t <= 'z' ? char(t - 32) : t;
      if (p == '*' && group == 'c' && up == 'D') fontId = value;
      else if (p == '*' && group == 'c' && up == 'E') charCode = value;
      else if (p == '*' && group == 'c' && up == 'A') rectW = value;
      else if (p == '*' && group == 'c' && up == 'B') rectH = value;
      else if (p == '*' && group == 'c' && up == 'P') {
        for (int r = 0; r < rectH; ++r)
          for (int c = 0; c < rectW; ++c) sheet().Set(f.originX + x + c, f.originY + y + r);
      } else if (p == '*' && group == 'p' && up == 'X') x = sign ? x + value : value;
      else if (p == '*' && group == 'p' && up == 'Y') y = sign ? y + value : value;
      else if (p == '*' && group == 'r' && up == 'A') { rasterX = x; rasterY = y; }
      else if (p == '(' && group == 0 && up == 'X') font = value;
      else if (p == '(' && group == 0 && up == '@') font = -1;
      else if (p == '&' && group == 'p' && up == 'X') {
        for (int k = 0; k < value && i < s.size(); ++k) draw(uint8_t(s[i++]));
      } else if (up == 'W') {
        std::string data = s.substr(i, value);
        i += value;
        if (p == '(' && group == 's' && data.size() >= 16) {
          PclGlyph g;
          g.left = Be16(data, 6);
          g.top = Be16(data, 8);
          g.width = Be16(data, 10);
          g.height = Be16(data, 12);
          g.deltaX = Be16(data, 14);
          g.rows.assign(data.begin() + 16, data.end());
          g.rows.resize(size_t(g.height) * ((g.width + 7) / 8));
          glyphs[{fontId, charCode}] = g;
        } else if (p == '*' && group == 'b') {
          for (size_t k = 0; k < data.size(); ++k)
            for (int bit = 0; bit < 8; ++bit)
              if (uint8_t(data[k]) & (0x80 >> bit)) sheet().Set(f.originX + rasterX + int(k) * 8 + bit, f.originY + rasterY);
          ++rasterY;
        }
      }
      if (t >= 'A' && t <= 'Z') break;  // a capital ends the command
      if (!(t >= 'a' && t <= 'z')) break;
    }
  }
  return sheets;
}

// Paints an Epson stream: bit image columns at 120 per inch (every other
// dot of 240), the shift by one dot, CR, paper feed in rows, form feed.
inline std::vector<Sheet> ReadEpson(const std::string& s, const Frame& f) {
  std::vector<Sheet> sheets;
  int head = 0, row = 0;
  bool newSheet = true;
  for (size_t i = 0; i < s.size();) {
    uint8_t b = uint8_t(s[i]);
    if (b == '\r') { head = 0; ++i; continue; }
    if (b == '\f') { newSheet = true; row = head = 0; ++i; continue; }
    if (b != 27 || i + 1 >= s.size()) { ++i; continue; }
    char c = s[i + 1];
    if (c == 'J' && i + 2 < s.size()) {
      row += uint8_t(s[i + 2]);
      i += 3;
    } else if ((c == 'L' || c == 'Z') && i + 3 < s.size()) {
      int n = uint8_t(s[i + 2]) | uint8_t(s[i + 3]) << 8, step = c == 'L' ? 2 : 1;
      i += 4;
      if (newSheet) {
        sheets.emplace_back(f.dpiX * 17 / 2, f.dpiY * 11);
        newSheet = false;
      }
      for (int k = 0; k < n && i < s.size(); ++k, ++i, head += step)
        for (int pin = 0; pin < 8; ++pin)
          if (uint8_t(s[i]) & (0x80 >> pin)) sheets.back().Set(f.originX + head, f.originY + row + 3 * pin);
    } else {
      i += 2;
    }
  }
  return sheets;
}

inline uint32_t Crc(const uint8_t* p, size_t n, uint32_t c = 0xffffffffu) {
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
  }
  return c;
}

// A black-and-white PNG, stored without compression.
inline bool SavePng(const Sheet& sheet, const std::string& path) {
  std::vector<uint8_t> raw;
  int stride = (sheet.width + 7) / 8;
  for (int y = 0; y < sheet.height; ++y) {
    raw.push_back(0);
    for (int xb = 0; xb < stride; ++xb) {
      uint8_t v = 0xff;
      for (int k = 0; k < 8; ++k)
        if (sheet.At(xb * 8 + k, y)) v &= uint8_t(~(0x80 >> k));
      raw.push_back(v);
    }
  }
  std::vector<uint8_t> z = {0x78, 0x01};
  uint32_t a = 1, bsum = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    bsum = (bsum + a) % 65521;
  }
  for (size_t at = 0; at < raw.size() || at == 0;) {
    size_t n = std::min<size_t>(65535, raw.size() - at);
    z.push_back(at + n >= raw.size() ? 1 : 0);
    z.push_back(uint8_t(n));
    z.push_back(uint8_t(n >> 8));
    z.push_back(uint8_t(~n));
    z.push_back(uint8_t(~n >> 8));
    z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
    at += n;
    if (n == 0) break;
  }
  uint32_t adler = bsum << 16 | a;
  for (int k = 3; k >= 0; --k) z.push_back(uint8_t(adler >> (8 * k)));
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
    uint8_t len[4] = {uint8_t(data.size() >> 24), uint8_t(data.size() >> 16), uint8_t(data.size() >> 8),
                      uint8_t(data.size())};
    std::fwrite(len, 1, 4, out);
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    std::fwrite(body.data(), 1, body.size(), out);
    uint32_t c = ~Crc(body.data(), body.size());
    uint8_t cb[4] = {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
    std::fwrite(cb, 1, 4, out);
  };
  static const uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  std::fwrite(signature, 1, 8, out);
  std::vector<uint8_t> ihdr = {uint8_t(sheet.width >> 24), uint8_t(sheet.width >> 16), uint8_t(sheet.width >> 8),
                               uint8_t(sheet.width),       uint8_t(sheet.height >> 24), uint8_t(sheet.height >> 16),
                               uint8_t(sheet.height >> 8), uint8_t(sheet.height),      1, 0, 0, 0, 0};
  chunk("IHDR", ihdr);
  chunk("IDAT", z);
  chunk("IEND", {});
  return std::fclose(out) == 0;
}

}  // namespace graphic_reader
