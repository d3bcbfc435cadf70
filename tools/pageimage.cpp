// Page-image assembler: turns the readable sources of the two graphic Form
// 1040 pages (data/pages/F1040P1.page, F1040P2.page) into the byte-coded
// drawing programs of the renderer, written as C++ source.
//
//   pageimage METRICS.txt OUT.cpp PAGE1.page PAGE2.page
//
// METRICS.txt comes from tools/fontbuild: the escapement of every glyph of
// every font (and of the space), so that texts can be aligned and
// characters that a font lacks are refused here rather than missing on
// paper.
//
// Source lines (positions in 1/3600 inch; a vertical position may be
// written Lk or Lk+n / Lk-n for the text slot of layout line k, 1728 +
// 600 k, a horizontal one Ck or Ck+n for layout column k, 1800 + 360 k):
//   font N                    the font of the texts that follow
//   text X Y TEXT             text with its baseline at Y, starting at X
//   rtext X Y TEXT            text ending at X
//   ctext X Y TEXT            text centred on X
//   leader X1 X2 Y            dots ". . ." from X1 to X2
//   label X1 X2 Y TEXT        text from X1 followed by a leader up to X2;
//                             refused when the text runs past X2
//   rule X Y W H              a solid bar, top left corner at (X, Y)
//   hline X1 X2 Y [T]         a horizontal line T thick (default 12) under Y
//   vline X Y1 Y2 [T]         a vertical line T thick (default 12) right of X
//   box X1 Y1 X2 Y2 [T]       the outline of a rectangle
//   amount LINE C1 C2         the box of a layout line's amount in columns
//                             C1 to C2: lines at its top and bottom and on
//                             both sides
//   # ...                     a note
// Everything is drawn top to bottom: the assembler orders the items by
// their lowest point, cuts vertical lines into pieces no taller than a
// text slot, and moves with absolute positions only.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFirstSlot = 1728, kSlotStep = 600, kDataLeft = 1800, kColumn = 360;
constexpr int kPageHeight = 39600;  // 11 inches
constexpr int kThin = 12, kPiece = 480;

struct Metrics {
  std::map<int, int> space;                // font -> space escapement
  std::map<std::pair<int, int>, int> esc;  // (font, char) -> escapement
};

struct Item {
  int bottom = 0;   // lowest point, the order of drawing
  int order = 0;    // order in the source, to keep equal items stable
  int x = 0, y = 0;  // position for the item's commands
  int font = -1;    // text
  std::string text;
  int w = 0, h = 0;  // rule
};

Item TextItem(int order, int x, int y, int font, const std::string& text) {
  Item it;
  it.bottom = it.y = y;
  it.order = order;
  it.x = x;
  it.font = font;
  it.text = text;
  return it;
}

std::string g_file;
int g_line = 0;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "%s:%d: %s\n", g_file.c_str(), g_line, message.c_str());
  std::exit(1);
}

int Position(const std::string& word) {
  if (word.empty()) Fail("missing position");
  int base = 0;
  size_t at = 0;
  if (word[0] == 'L' || word[0] == 'C') {
    size_t end = 1;
    while (end < word.size() && isdigit(static_cast<unsigned char>(word[end]))) ++end;
    if (end == 1) Fail("bad position " + word);
    int k = std::stoi(word.substr(1, end - 1));
    base = word[0] == 'L' ? kFirstSlot + kSlotStep * k : kDataLeft + kColumn * k;
    at = end;
    if (at == word.size()) return base;
  }
  try {
    size_t used = 0;
    int n = std::stoi(word.substr(at), &used);
    if (used != word.size() - at) Fail("bad position " + word);
    return base + n;
  } catch (...) {
    Fail("bad position " + word);
  }
}

int Width(const Metrics& m, int font, const std::string& text) {
  int w = 0;
  for (unsigned char c : text) {
    if (c == ' ') {
      w += m.space.at(font);
      continue;
    }
    auto it = m.esc.find({font, c});
    if (it == m.esc.end()) Fail(std::string("font ") + std::to_string(font) + " has no character '" +
                                static_cast<char>(c) + "'");
    w += it->second;
  }
  return w;
}

void AddRule(std::vector<Item>& items, int order, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) Fail("empty rule");
  // Tall bars go in pieces, so that they are drawn in order with the rest.
  for (int top = y; top < y + h; top += kPiece) {
    int piece = std::min(kPiece, y + h - top);
    Item it;
    it.bottom = it.y = top + piece;
    it.order = order;
    it.x = x;
    it.w = w;
    it.h = piece;
    items.push_back(it);
  }
}

std::vector<uint8_t> Assemble(const Metrics& m, const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    g_file = path;
    Fail("cannot read");
  }
  g_file = path;
  g_line = 0;
  std::vector<Item> items;
  int font = -1, order = 0;
  for (std::string line; std::getline(in, line);) {
    ++g_line;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string op;
    words >> op;
    auto next = [&]() {
      std::string w;
      if (!(words >> w)) Fail("missing operand of " + op);
      return w;
    };
    auto rest = [&]() {
      std::string t;
      std::getline(words, t);
      if (!t.empty() && t[0] == ' ') t.erase(0, 1);
      if (t.empty()) Fail("missing text");
      return t;
    };
    auto thickness = [&]() {
      std::string w;
      return (words >> w) ? Position(w) : kThin;
    };
    ++order;
    if (op == "font") {
      font = std::stoi(next());
      if (!m.space.count(font)) Fail("no font " + std::to_string(font));
    } else if (op == "text" || op == "rtext" || op == "ctext") {
      if (font < 0) Fail("text before any font");
      int x = Position(next()), y = Position(next());
      std::string text = rest();
      int w = Width(m, font, text);
      if (op == "rtext") x -= w;
      if (op == "ctext") x -= w / 2;
      items.push_back(TextItem(order, x, y, font, text));
    } else if (op == "leader" || op == "label") {
      if (font < 0) Fail(op + " before any font");
      int x1 = Position(next()), x2 = Position(next()), y = Position(next());
      if (op == "label") {
        std::string text = rest();
        int w = Width(m, font, text);
        if (x1 + w > x2) Fail("the text runs " + std::to_string(x1 + w - x2) + " units past its end");
        items.push_back(TextItem(order, x1, y, font, text));
        x1 += w + 2 * m.space.at(font);
      }
      int dot = Width(m, font, ".");
      int step = dot + m.space.at(font);
      // Dots on a grid of their own, so the leaders of lines line up.
      for (int x = (x1 + step - 1) / step * step; x + dot <= x2; x += step)
        items.push_back(TextItem(order, x, y, font, "."));
    } else if (op == "rule") {
      int x = Position(next()), y = Position(next()), w = Position(next()), h = Position(next());
      AddRule(items, order, x, y, w, h);
    } else if (op == "hline") {
      int x1 = Position(next()), x2 = Position(next()), y = Position(next()), t = thickness();
      AddRule(items, order, x1, y, x2 - x1, t);
    } else if (op == "vline") {
      int x = Position(next()), y1 = Position(next()), y2 = Position(next()), t = thickness();
      AddRule(items, order, x, y1, t, y2 - y1);
    } else if (op == "box") {
      int x1 = Position(next()), y1 = Position(next()), x2 = Position(next()), y2 = Position(next());
      int t = thickness();
      AddRule(items, order, x1, y1, x2 - x1, t);
      AddRule(items, order, x1, y2 - t, x2 - x1, t);
      AddRule(items, order, x1, y1, t, y2 - y1);
      AddRule(items, order, x2 - t, y1, t, y2 - y1);
    } else if (op == "amount") {
      std::string lineWord = next();
      int y = Position("L" + lineWord), c1 = Position("C" + next()), c2 = Position("C" + next());
      int top = y - 450, bottom = y + 150, left = c1 - 60, right = c2 + kColumn + 60;
      AddRule(items, order, left, top, right - left, kThin);
      AddRule(items, order, left, bottom - kThin, right - left, kThin);
      AddRule(items, order, left, top, kThin, bottom - top);
      AddRule(items, order, right - kThin, top, kThin, bottom - top);
    } else {
      Fail("unknown command " + op);
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.bottom != b.bottom ? a.bottom < b.bottom : a.order < b.order;
  });
  std::vector<uint8_t> out;
  auto put16 = [&](int v) {
    if (v < 0 || v > 0xffff) Fail("position out of range");
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  int current = -1, y = 0, x = 0;
  for (const Item& it : items) {
    if (it.y < y) Fail("items out of order");
    if (it.y != y) {
      out.push_back(253);
      put16(it.y);
      y = it.y;
    }
    if (it.x != x) {
      out.push_back(252);
      put16(it.x);
      x = it.x;
    }
    if (it.font < 0) {
      out.push_back(251);
      put16(it.h);
      put16(it.w);
      continue;
    }
    if (it.font != current) {
      out.push_back(static_cast<uint8_t>(224 + it.font));
      current = it.font;
    }
    for (unsigned char c : it.text) {
      if (c == ' ') {
        int s = m.space.at(it.font);
        out.push_back(static_cast<uint8_t>(192 + (s >> 8)));
        out.push_back(static_cast<uint8_t>(s & 0xff));
        x += s;
      } else {
        out.push_back(c);
        x += m.esc.at({it.font, c});
      }
    }
  }
  // Down to the foot of the page, past every text slot on it.
  out.push_back(253);
  put16(kPageHeight);
  out.push_back(255);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: pageimage METRICS.txt OUT.cpp PAGE1.page PAGE2.page\n");
    return 1;
  }
  Metrics m;
  std::ifstream metrics(argv[1]);
  for (std::string kind; metrics >> kind;) {
    int font, a, b;
    if (kind == "space" && metrics >> font >> a) m.space[font] = a;
    else if (kind == "glyph" && metrics >> font >> a >> b) m.esc[{font, a}] = b;
    else {
      std::fprintf(stderr, "pageimage: bad metrics file %s\n", argv[1]);
      return 1;
    }
  }
  std::ofstream out(argv[2]);
  out << "// Generated by tools/pageimage from data/pages; do not edit.\n"
      << "#include \"print/graphic_pages.h\"\n";
  for (int page = 1; page <= 2; ++page) {
    std::vector<uint8_t> image = Assemble(m, argv[2 + page]);
    out << "\nconst uint8_t kPageImage" << page << "[] = {";
    for (size_t i = 0; i < image.size(); ++i) out << (i ? "," : "") << (i % 24 ? "" : "\n  ") << int(image[i]);
    out << "};\nconst size_t kPageImage" << page << "Size = sizeof kPageImage" << page << ";\n";
  }
  return out ? 0 : 1;
}
