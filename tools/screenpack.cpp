// screenpack: turns the readable screen sources data/screens/<ID>.scr into
// the packed screen definitions compiled into the program.
//
// Usage: screenpack OUT.cpp OUT.h SOURCE.scr...
//
// Source format (ASCII only, no tabs):
//   # comment lines are allowed before the separator
//   id: 2106B          the screen ID (1-5 characters, equal to the file name)
//   key: 2106A         record key template, 0-5 characters; padded with
//                      blanks to six (the sixth is the instance slot)
//   panes: 8-21 68     optional: the fields on rows 8 to 21 are read as two
//                      panes, first those left of column 68, then the others,
//                      each pane row by row (a worksheet with a column per
//                      person, a form page printed in two columns)
//   ====...            a line starting with "=" ends the header
//   then one line per screen row, starting with row 1, as it is painted.
//
// Rows: row 0 is the menu bar and row 23 the message line, both drawn by
// others; row 1 must stay blank from column 66 on (record flags and the
// version text); row 2 must stay empty (the return's header line); text
// may use rows 1 to 22 (the packed stream cannot address row 24).
//
// Fields: a run of "_" marks one field covering exactly those cells. For
// two fields that touch, start the second one with "^": "___^__" is a field
// of three cells followed by one of three cells. Marks are painted as
// blanks, may only stand on rows 3 to 22, and are listed in reading order:
// row by row, left to right, the rows of the panes pane by pane.
//
// The packed stream: 7-bit printable codes, 127 to end, and 9-bit extended
// codes (column 128-207, row 208-231, runs of 1-24 dots 232-255). A row code
// goes to the left margin and arms it; the first column code after a row
// code moves the margin. The packer chooses, row by row, which gaps become
// column codes and which stay blanks, with a search over the margin so that
// the stream is as short as this code allows. Each stream is decoded again
// and compared with its source before anything is written.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 80;
constexpr int kLastTextRow = 22;
constexpr int kVersionColumn = 66;  // row 1 text must end before this column

struct Mark {
  int column, row, cells;
};

struct Screen {
  std::string path;
  std::string id;
  std::string key;                      // six characters
  std::array<std::string, 25> rows;     // painted text, marks as blanks, trimmed
  std::vector<Mark> marks;
  int paneFirst = 0, paneLast = -1, paneColumn = 0;  // no panes: an empty range
};

// Puts the marks of the pane rows in pane order: the left pane's, then the
// right pane's, each still row by row.
void OrderPanes(Screen& s) {
  auto inRows = [&](const Mark& m) { return m.row >= s.paneFirst && m.row <= s.paneLast; };
  std::vector<Mark> before, left, right, after;
  for (const Mark& m : s.marks) {
    if (m.row < s.paneFirst) before.push_back(m);
    else if (!inRows(m)) after.push_back(m);
    else (m.column < s.paneColumn ? left : right).push_back(m);
  }
  s.marks = before;
  for (const auto* part : {&left, &right, &after}) s.marks.insert(s.marks.end(), part->begin(), part->end());
}

[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  std::cerr << where << ": error: " << message << "\n";
  std::exit(1);
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

std::string TrimRight(const std::string& s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? "" : s.substr(0, e + 1);
}

std::string Stem(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

Screen ReadSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot open");
  Screen s;
  s.path = path;
  std::string line;
  int lineNo = 0;
  bool haveId = false, haveKey = false, inBody = false;
  int row = 1;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = path + ":" + std::to_string(lineNo);
    for (unsigned char ch : line)
      if (ch < 32 || ch > 126) Fail(where, "only printable ASCII is allowed (no tabs)");
    if (!inBody) {
      if (!line.empty() && line[0] == '=') {
        inBody = true;
        continue;
      }
      if (Trim(line).empty() || line[0] == '#') continue;
      size_t colon = line.find(':');
      if (colon == std::string::npos) Fail(where, "header line must be 'name: value'");
      std::string name = Trim(line.substr(0, colon));
      std::string value = Trim(line.substr(colon + 1));
      if (name == "id") {
        if (value.empty() || value.size() > 5) Fail(where, "id must have 1 to 5 characters");
        s.id = value;
        haveId = true;
      } else if (name == "key") {
        if (value.size() > 5) Fail(where, "key template has at most 5 characters");
        s.key = value + std::string(6 - value.size(), ' ');
        haveKey = true;
      } else if (name == "panes") {
        int first = 0, last = 0, column = 0;
        char dash = 0;
        std::istringstream in(value);
        if (!(in >> first >> dash >> last >> column) || !(in >> std::ws).eof() || dash != '-' || first < 3 ||
            last > kLastTextRow ||
            first > last || column < 1 || column >= kColumns)
          Fail(where, "panes must be 'FIRST-LAST COLUMN' with rows 3 to 22");
        s.paneFirst = first;
        s.paneLast = last;
        s.paneColumn = column;
      } else {
        Fail(where, "unknown header item '" + name + "'");
      }
      continue;
    }
    if (row > 24) {
      if (!Trim(line).empty()) Fail(where, "text below row 24");
      continue;
    }
    if (line.size() > kColumns) Fail(where, "line longer than 80 columns");
    std::string painted = line;
    for (int c = 0; c < int(line.size());) {
      if (line[c] != '_' && line[c] != '^') {
        ++c;
        continue;
      }
      int start = c++;
      while (c < int(line.size()) && line[c] == '_') ++c;
      s.marks.push_back({start, row, c - start});
      for (int k = start; k < c; ++k) painted[k] = ' ';
    }
    painted = TrimRight(painted);
    bool hasMark = !s.marks.empty() && s.marks.back().row == row;
    if ((hasMark || !painted.empty()) && row > kLastTextRow)
      Fail(where, "rows 23 and 24 must stay empty (message line, not addressable)");
    if (hasMark && row < 3) Fail(where, "fields may only stand on rows 3 to 22");
    if (row == 2 && !painted.empty()) Fail(where, "row 2 must stay empty (return header line)");
    if (row == 1 && int(painted.size()) > kVersionColumn)
      Fail(where, "row 1 text must end before column 66 (flags and version text)");
    s.rows[row] = painted;
    ++row;
  }
  if (!haveId) Fail(path, "missing 'id:'");
  if (!haveKey) Fail(path, "missing 'key:'");
  if (!inBody) Fail(path, "missing the '=' line that starts the screen");
  if (s.id != Stem(path)) Fail(path, "id '" + s.id + "' differs from the file name");
  if (s.marks.size() > 255) Fail(path, "more than 255 fields");
  for (const Mark& m : s.marks)
    if (m.row >= s.paneFirst && m.row <= s.paneLast && m.column < s.paneColumn &&
        m.column + m.cells > s.paneColumn)
      Fail(path, "a field on row " + std::to_string(m.row) + " crosses the panes' column");
  OrderPanes(s);
  return s;
}

// ---- bit stream -----------------------------------------------------------

struct BitWriter {
  std::vector<uint8_t> bytes;
  size_t bits = 0;
  void Put(unsigned value, int n) {
    for (int i = n - 1; i >= 0; --i) {
      if (bits % 8 == 0) bytes.push_back(0);
      if ((value >> i) & 1) bytes.back() |= uint8_t(0x80 >> (bits % 8));
      ++bits;
    }
  }
  void Char(char c) { Put(uint8_t(c), 7); }
  void Extended(int e) {  // e in 128..255
    Put(unsigned(e / 4 - 32), 7);
    Put(unsigned(e % 4), 2);
  }
};

constexpr int kCharBits = 7, kCodeBits = 9;

// A stretch of non-blank text on one row.
struct Segment {
  int start;
  std::string text;
};

// Runs of two or more dots become dot codes of up to 24; a single leftover
// dot is cheaper as a character.
void EmitSegment(BitWriter& w, const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '.') {
      w.Char(text[i++]);
      continue;
    }
    size_t j = i;
    while (j < text.size() && text[j] == '.') ++j;
    int n = int(j - i);
    while (n >= 24) {
      w.Extended(231 + 24);
      n -= 24;
    }
    if (n == 1) w.Char('.');
    else if (n > 1) w.Extended(231 + n);
    i = j;
  }
}

std::vector<Segment> Segments(const std::string& row) {
  std::vector<Segment> out;
  for (int c = 0; c < int(row.size());) {
    if (row[c] == ' ') {
      ++c;
      continue;
    }
    int start = c;
    while (c < int(row.size()) && row[c] != ' ') ++c;
    out.push_back({start, row.substr(start, c - start)});
  }
  return out;
}

// How one row is positioned: whether a row code starts it, and which
// position (0 = the lead, i = the gap before segment i, -1 = none) carries
// the first column code, the one that moves the left margin.
struct RowPlan {
  bool rowCode = true;
  int first = -1;
};

constexpr int kInf = 1 << 28;

// Bits of the positioning of a row entered at margin m with the given plan;
// the margin after the row goes to *out. kInf when the plan cannot work.
int PlanBits(const std::vector<Segment>& seg, int m, RowPlan plan, int* out) {
  int bits = plan.rowCode ? kCodeBits : 0;
  bool armed = plan.rowCode;
  int margin = m;
  int lead = seg[0].start;
  if (plan.first == 0) {
    bits += kCodeBits;
    if (armed) margin = lead;
  } else if (lead < m) {
    return kInf;
  } else if (plan.first == -1 && !armed) {
    bits += lead == m ? 0 : std::min(kCharBits * (lead - m), kCodeBits);
  } else {
    bits += kCharBits * (lead - m);
  }
  for (int i = 1; i < int(seg.size()); ++i) {
    int gap = seg[i].start - (seg[i - 1].start + int(seg[i - 1].text.size()));
    bool before = plan.first == -1 ? armed : (plan.first > i);
    if (plan.first == i) {
      bits += kCodeBits;
      if (armed) margin = seg[i].start;
    } else if (before && armed) {
      bits += kCharBits * gap;  // a column code here would move the margin
    } else {
      bits += std::min(kCharBits * gap, kCodeBits);
    }
  }
  *out = margin;
  return bits;
}

void EmitRow(BitWriter& w, int row, const std::vector<Segment>& seg, int m, RowPlan plan) {
  if (plan.rowCode) w.Extended(208 + row);
  bool armed = plan.rowCode;
  int lead = seg[0].start;
  auto spaces = [&](int n) {
    for (int k = 0; k < n; ++k) w.Char(' ');
  };
  if (plan.first == 0) {
    w.Extended(128 + lead);
  } else if (plan.first == -1 && !armed) {
    if (kCharBits * (lead - m) <= kCodeBits) spaces(lead - m);
    else w.Extended(128 + lead);
  } else {
    spaces(lead - m);
  }
  EmitSegment(w, seg[0].text);
  for (int i = 1; i < int(seg.size()); ++i) {
    int gap = seg[i].start - (seg[i - 1].start + int(seg[i - 1].text.size()));
    bool before = plan.first == -1 ? armed : (plan.first > i);
    if (plan.first == i) w.Extended(128 + seg[i].start);
    else if (before && armed) spaces(gap);
    else if (kCharBits * gap <= kCodeBits) spaces(gap);
    else w.Extended(128 + seg[i].start);
    EmitSegment(w, seg[i].text);
  }
}

std::vector<uint8_t> Pack(const Screen& s) {
  // best[m]: fewest bits so far with left margin m; plans kept per row.
  struct Step {
    int prev;
    RowPlan plan;
  };
  std::vector<int> rowsUsed;
  std::vector<std::vector<Segment>> segs(25);
  for (int r = 1; r <= kLastTextRow; ++r) {
    segs[r] = Segments(s.rows[r]);
    if (!segs[r].empty()) rowsUsed.push_back(r);
  }
  std::vector<int> best(kColumns, kInf);
  best[0] = 0;
  std::vector<std::vector<Step>> steps;
  for (int r : rowsUsed) {
    std::vector<int> next(kColumns, kInf);
    std::vector<Step> step(kColumns, {-1, {}});
    for (int m = 0; m < kColumns; ++m) {
      if (best[m] >= kInf) continue;
      std::vector<RowPlan> plans;
      for (int f = -1; f < int(segs[r].size()); ++f) plans.push_back({true, f});
      // Row 1 can start without a row code: the cursor already stands at
      // column 0 of row 1 and the margin is not armed.
      if (r == 1) plans.push_back({false, -1});
      for (RowPlan p : plans) {
        int after = 0;
        int bits = PlanBits(segs[r], m, p, &after);
        if (bits >= kInf) continue;
        int total = best[m] + bits;  // the text itself costs the same in every plan
        if (total < next[after]) {
          next[after] = total;
          step[after] = {m, p};
        }
      }
    }
    best = next;
    steps.push_back(step);
  }
  int m = int(std::min_element(best.begin(), best.end()) - best.begin());
  std::vector<std::pair<int, RowPlan>> chosen(rowsUsed.size());
  for (int i = int(rowsUsed.size()) - 1; i >= 0; --i) {
    const Step& st = steps[i][m];
    chosen[i] = {st.prev, st.plan};
    m = st.prev;
  }
  BitWriter w;
  for (size_t i = 0; i < rowsUsed.size(); ++i)
    EmitRow(w, rowsUsed[i], segs[rowsUsed[i]], chosen[i].first, chosen[i].second);
  w.Put(127, 7);
  return w.bytes;
}

// Decodes a stream the way the painter does, into 25 rows of text.
std::array<std::string, 25> Unpack(const std::vector<uint8_t>& bytes, std::string* error) {
  std::array<std::string, 25> screen;
  for (auto& row : screen) row.assign(kColumns, ' ');
  size_t pos = 0;
  auto read = [&](int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i, ++pos) {
      unsigned bit = pos / 8 < bytes.size() ? (bytes[pos / 8] >> (7 - pos % 8)) & 1 : 0;
      v = (v << 1) | bit;
    }
    return v;
  };
  int column = 0, row = 1, margin = 0;
  bool armed = false;
  std::string run;
  auto flush = [&] {
    for (char c : run) {
      if (column >= kColumns) {
        *error = "text runs past column 79";
        return;
      }
      screen[row][column++] = c;
    }
    run.clear();
  };
  for (;;) {
    if (pos >= bytes.size() * 8) {
      *error = "stream has no end code";
      break;
    }
    unsigned c = read(7);
    if (c == 127) break;
    if (c < 32) c = (c + 32) * 4 + read(2);
    if (c >= 232) {
      run.append(c - 231, '.');
    } else if (c < 128) {
      run.push_back(char(c));
    } else {
      flush();
      if (c >= 208) {
        column = margin;
        row = int(c) - 208;
        armed = true;
      } else {
        column = int(c) - 128;
        if (armed) margin = column;
        armed = false;
      }
    }
    if (run.size() > 80) *error = "text run longer than 80 characters";
  }
  flush();
  return screen;
}

void Verify(const Screen& s, const std::vector<uint8_t>& bytes) {
  std::string error;
  auto screen = Unpack(bytes, &error);
  if (!error.empty()) Fail(s.path, "packed stream: " + error);
  for (int r = 0; r < 25; ++r) {
    std::string want = s.rows[r] + std::string(kColumns - s.rows[r].size(), ' ');
    if (screen[r] != want) Fail(s.path, "packed stream does not reproduce row " + std::to_string(r));
  }
}

// ---- output ---------------------------------------------------------------

std::string Identifier(const std::string& id) {
  std::string out;
  for (char c : id) out += (isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
  return out;
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

bool WriteIfChanged(const std::string& path, const std::string& text) {
  std::ifstream old(path, std::ios::binary);
  if (old) {
    std::stringstream ss;
    ss << old.rdbuf();
    if (ss.str() == text) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: screenpack OUT.cpp OUT.h SOURCE.scr...\n";
    return 2;
  }
  std::string outCpp = argv[1], outH = argv[2];
  std::vector<Screen> screens;
  std::map<std::string, std::string> idents;
  for (int i = 3; i < argc; ++i) {
    screens.push_back(ReadSource(argv[i]));
    const Screen& s = screens.back();
    std::string ident = Identifier(s.id);
    if (idents.count(ident)) Fail(s.path, "screen name clashes with " + idents[ident]);
    idents[ident] = s.path;
  }
  std::string headerName = outH.substr(outH.find_last_of('/') + 1);

  std::ostringstream h, c;
  h << "// Generated by screenpack from data/screens/*.scr; do not edit.\n"
       "// The packed screen definitions, their field marks, and the sources they\n"
       "// came from (for tests). Each packed array holds packedSize bytes of stream\n"
       "// followed by two zero bytes, so the bit reader may read three bytes at\n"
       "// any position inside the stream.\n"
       "#pragma once\n#include <array>\n\n#include \"screens/screen_table.h\"\n\n"
       "// A screen's source: its ID, the text of rows 0 to 24 as painted (field\n"
       "// marks as blanks, trailing blanks dropped, row 0 empty: the menu bar),\n"
       "// and its packed definition.\n"
       "struct ScreenSource {\n  const char* id;\n  const char* rows[25];\n"
       "  const ScreenDefinition* definition;\n};\n\n";
  c << "// Generated by screenpack from data/screens/*.scr; do not edit.\n"
    << "#include \"" << headerName << "\"\n\n#include <cstdint>\n\nnamespace {\n";
  for (const Screen& s : screens) {
    std::string ident = Identifier(s.id);
    h << "inline constexpr std::array<FieldMark, " << s.marks.size() << "> kScreenMarks_" << ident
      << "{{";
    for (size_t i = 0; i < s.marks.size(); ++i)
      h << (i ? ", " : "") << "{" << s.marks[i].column << ", " << s.marks[i].row << ", "
        << s.marks[i].cells << "}";
    h << "}};\nextern const ScreenDefinition kScreen_" << ident << ";\n";

    std::vector<uint8_t> packed = Pack(s);
    Verify(s, packed);
    c << "// " << s.id << ": " << packed.size() << " bytes\nconst uint8_t kPacked_" << ident << "[] = {";
    for (size_t i = 0; i < packed.size() + 2; ++i) {
      if (i % 16 == 0) c << "\n   ";
      c << " " << unsigned(i < packed.size() ? packed[i] : 0) << ",";
    }
    c << "\n};\n";
    c << "}  // namespace\nconst ScreenDefinition kScreen_" << ident << " = {" << s.marks.size()
      << ", " << Quote(s.key) << ", kPacked_" << ident << ", " << packed.size()
      << ", kScreenMarks_" << ident << ".data()};\nnamespace {\n";
  }
  c << "}  // namespace\n\nconst ScreenSource kScreenSources[] = {\n";
  for (const Screen& s : screens) {
    c << "  {" << Quote(s.id) << ",\n   {";
    for (int r = 0; r < 25; ++r) c << (r ? ",\n    " : "") << Quote(s.rows[r]);
    c << "},\n   &kScreen_" << Identifier(s.id) << "},\n";
  }
  c << "};\n";
  h << "\nconstexpr int kScreenSourceCount = " << screens.size() << ";\n"
    << "extern const ScreenSource kScreenSources[kScreenSourceCount];\n";
  if (!WriteIfChanged(outH, h.str()) || !WriteIfChanged(outCpp, c.str())) {
    std::cerr << "screenpack: cannot write the output files\n";
    return 1;
  }
  return 0;
}
