// layoutpack: turns the readable print layout sources data/layouts/NAME.lay
// into the bit streams and section tables of the program's PrintLayouts.
//
// Usage: layoutpack [-r RECORDS_DIR] OUT.cpp OUT.h SOURCE.lay...
//
// The source format is described in data/layouts/README.md. Field names
// (F.name) are looked up in the record sources RECORDS_DIR/*.rec (default:
// the "records" folder beside the first source's folder), whose "record:"
// header names the record key and whose lines after "====" read
//   amount <name> = <index> ...
//   text <name> @ <position> [<length>] ...
//
// The stream, read most significant bit first, one line per byte-aligned
// group of 3-bit commands:
//   0 sub(5)                    0 end of layout, 1 end of line, 2 end of
//                               line and of section, 3 plain next string
//   1 count(7) chars(7 each)    literal text
//   2 count(7) sel(2) [ch(7)]   run of one character (space . * other)
//   3 start(7) count(7)         rule columns
//   4 start(7) count(7)         underline range
//   5 width(7) letter(5) off(11)  string variable
//   6 len(4) codes(4 each)      number picture over " 0#,.@-()"
//   7 letter(5) index(8) zero(1)  numeric variable
// The packer writes rules and underline ranges first on their line, runs of
// four or more equal characters as run commands, a picture before a numeric
// variable only when it differs from the one in force in that section (the
// first numeric variable of every section carries one, since sections print
// on their own), and then decodes every stream again and compares it with
// its source before anything is written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 80;
constexpr const char* kPictureAlphabet = " 0#,.@-()";
constexpr int kMaxPicture = 15;
constexpr int kMaxNumericIndex = 255;   // 8 bits
constexpr int kMaxStringOffset = 2047;  // 11 bits

struct Area {
  char letter;
  int textSize;   // 0: no string area
  int valueCount; // 0: no numeric area
  int textBase;   // where the letter's string area starts in its record
  int valueBase;
};
// The areas the interpreter binds to each letter (see print_layout.cpp).
const Area kAreas[] = {
    {'A', 513, 310, 0, 0},   {'B', 101, 300, 412, 10}, {'D', 176, 4, 0, 0},
    {'F', 1001, 200, 0, 0},  {'G', 1001, 200, 0, 0},   {'H', 1001, 200, 0, 0},
    {'N', 80, 0, 0, 0},      {'W', 200, 128, 0, 0},
};

const Area* FindArea(char letter) {
  for (const Area& a : kAreas)
    if (a.letter == letter) return &a;
  return nullptr;
}

struct Field {
  int column = 0, width = 0;
  bool numeric = false;
  char letter = 0;
  int offset = 0;  // string offset or numeric index
  bool plain = false;
  std::string picture;  // numeric: the picture in force
  bool zero = false;
  bool operator==(const Field&) const = default;
};

struct Line {
  std::string text;  // literal text, field columns as blanks, trailing blanks dropped
  std::vector<Field> fields;
  std::string marks;  // attribute columns: '_' rule, '-' underline, else ' '
  int section = 0;
  int sourceLine = 0;
  bool operator==(const Line& o) const {
    return text == o.text && fields == o.fields && marks == o.marks && section == o.section;
  }
};

using RecordKeys = std::map<char, std::string>;  // letter -> record key

struct Layout {
  std::string path, name;
  int sections = -1;
  RecordKeys records;  // the header's; a section may name others for its letters
  std::vector<Line> lines;
};

struct RecordNames {
  std::map<std::string, int> amounts;
  std::map<std::string, std::pair<int, int>> texts;  // position, length (-1 unknown)
};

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

std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }

bool ParseInt(const std::string& s, int* out) {
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  *out = std::atoi(s.c_str());
  return true;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> w;
  std::istringstream in(s);
  std::string t;
  while (in >> t) w.push_back(t);
  return w;
}

// ---- record sources ------------------------------------------------------

std::map<std::string, RecordNames> ReadRecords(const std::string& dir) {
  std::map<std::string, RecordNames> all;
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return all;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".rec") continue;
    std::ifstream in(entry.path());
    std::string line, key;
    RecordNames names;
    bool body = false;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::string where = entry.path().string() + ":" + std::to_string(lineNo);
      if (!body) {
        if (line.rfind("====", 0) == 0) body = true;
        else if (line.rfind("record:", 0) == 0) key = Words(line.substr(7)).empty() ? "" : Words(line.substr(7))[0];
        continue;
      }
      std::vector<std::string> w = Words(line);
      if (w.size() >= 4 && w[0] == "amount" && w[2] == "=") {
        int index;
        if (!ParseInt(w[3], &index)) Fail(where, "amount index is not a number");
        names.amounts[w[1]] = index;
      } else if (w.size() >= 4 && w[0] == "text" && w[2] == "@") {
        int pos, length = -1;
        if (!ParseInt(w[3], &pos)) Fail(where, "text position is not a number");
        if (w.size() >= 5) {
          std::string l = w[4];
          if (l.size() > 2 && l.front() == '[' && l.back() == ']') l = l.substr(1, l.size() - 2);
          if (!ParseInt(l, &length)) length = -1;
        }
        names.texts[w[1]] = {pos, length};
      }
    }
    if (!key.empty()) all[key] = names;
  }
  return all;
}

// ---- reading a layout source ---------------------------------------------

// Splits a bindings line into words; a double-quoted picture is one word
// (quotes kept).
std::vector<std::string> BindingWords(const std::string& s, const std::string& where) {
  std::vector<std::string> w;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ') {
      ++i;
      continue;
    }
    size_t start = i;
    if (s[i] == '"') {
      size_t close = s.find('"', i + 1);
      if (close == std::string::npos) Fail(where, "picture without its closing quote");
      i = close + 1;
    } else {
      while (i < s.size() && s[i] != ' ') ++i;
    }
    w.push_back(s.substr(start, i - start));
  }
  return w;
}

// Cuts the printed text into literal text and field runs.
void FindFields(Line& line, const std::string& printed, const std::string& where) {
  line.text = printed;
  int n = int(printed.size());
  for (int c = 0; c < n;) {
    char ch = printed[c];
    if (ch != '#' && ch != '~' && ch != '^') {
      ++c;
      continue;
    }
    int start = c;
    char kind = ch;
    if (ch == '^') {
      ++c;
      if (c < n && (printed[c] == '#' || printed[c] == '~')) kind = printed[c];
      else if (start > 0 && (printed[start - 1] == '#' || printed[start - 1] == '~'))
        kind = printed[start - 1];
      else
        Fail(where, "'^' at column " + std::to_string(start) + " starts no field");
    }
    while (c < n && printed[c] == kind) ++c;
    Field f;
    f.column = start;
    f.width = c - start;
    f.numeric = kind == '#';
    line.fields.push_back(f);
    for (int k = start; k < c; ++k) line.text[k] = ' ';
  }
  line.text = TrimRight(line.text);
}

void ResolveVariable(const RecordKeys& keys, const std::map<std::string, RecordNames>& records,
                     Field& f, const std::string& ref, const std::string& where) {
  if (ref.size() < 3 || ref[1] != '.') Fail(where, "'" + ref + "' is not LETTER.OFFSET or LETTER.name");
  char letter = ref[0];
  const Area* area = FindArea(letter);
  if (!area) Fail(where, std::string("unknown variable letter '") + letter + "'");
  f.letter = letter;
  std::string rest = ref.substr(2);
  int value;
  int knownLength = -1;
  if (!ParseInt(rest, &value)) {
    auto r = keys.find(letter);
    if (r == keys.end())
      Fail(where, "field name '" + rest + "' but 'records:' names no record for " + letter);
    auto rec = records.find(r->second);
    if (rec == records.end()) Fail(where, "no record source for record " + r->second);
    if (f.numeric) {
      auto a = rec->second.amounts.find(rest);
      if (a == rec->second.amounts.end())
        Fail(where, "unknown field name '" + rest + "' in record " + r->second);
      value = a->second - area->valueBase;
    } else {
      auto t = rec->second.texts.find(rest);
      if (t == rec->second.texts.end())
        Fail(where, "unknown field name '" + rest + "' in record " + r->second);
      value = t->second.first - area->textBase;
      knownLength = t->second.second;
    }
    if (value < 0) Fail(where, "field '" + rest + "' lies before the area of " + letter);
  }
  if (f.numeric) {
    if (area->valueCount == 0) Fail(where, std::string("letter ") + letter + " has no numeric area");
    if (value >= area->valueCount)
      Fail(where, ref + " runs past the numeric area of " + letter + " (" +
                      std::to_string(area->valueCount) + " values)");
    if (value > kMaxNumericIndex) Fail(where, ref + ": index above 255 cannot be stored");
  } else {
    if (area->textSize == 0) Fail(where, std::string("letter ") + letter + " has no string area");
    if (value + f.width > area->textSize)
      Fail(where, ref + " of width " + std::to_string(f.width) + " runs past the string area of " +
                      letter + " (" + std::to_string(area->textSize) + " characters)");
    if (value > kMaxStringOffset) Fail(where, ref + ": offset above 2047 cannot be stored");
    if (knownLength >= 0 && f.width > knownLength)
      Fail(where, ref + " is " + std::to_string(knownLength) + " characters long, its field " +
                      std::to_string(f.width));
  }
  f.offset = value;
}

void BindFields(const RecordKeys& keys, const std::map<std::string, RecordNames>& records, Line& line,
                const std::string& bindings, std::string& picture, const std::string& where) {
  std::vector<std::string> w = BindingWords(bindings, where);
  size_t i = 0;
  for (Field& f : line.fields) {
    if (i >= w.size()) Fail(where, "fewer bindings than fields on the line above");
    std::string ref = w[i++];
    if (!f.numeric && ref.rfind("plain:", 0) == 0) {
      f.plain = true;
      ref = ref.substr(6);
    }
    ResolveVariable(keys, records, f, ref, where);
    if (!f.numeric) continue;
    if (i < w.size() && w[i][0] == '"') {
      std::string p = w[i++];
      p = p.substr(1, p.size() - 2);
      if (p.empty() || int(p.size()) > kMaxPicture)
        Fail(where, "a picture has 1 to 15 characters");
      for (char c : p)
        if (std::string(kPictureAlphabet).find(c) == std::string::npos)
          Fail(where, std::string("picture character '") + c + "' is not one of \" 0#,.@-()\"");
      picture = p;
    }
    if (picture.empty()) Fail(where, ref + ": no picture in force");
    if (int(picture.size()) != f.width)
      Fail(where, ref + ": picture \"" + picture + "\" has " + std::to_string(picture.size()) +
                      " characters, its field " + std::to_string(f.width));
    f.picture = picture;
    if (i < w.size() && w[i] == "zero") {
      f.zero = true;
      ++i;
    }
  }
  if (i < w.size()) Fail(where, "'" + w[i] + "': more bindings than fields on the line above");
}

// LETTER=KEY items (a trailing comma allowed) from words[from] on.
void ReadRecordKeys(const std::vector<std::string>& words, size_t from, RecordKeys* keys,
                    const std::string& where) {
  for (size_t i = from; i < words.size(); ++i) {
    std::string v = words[i];
    if (!v.empty() && v.back() == ',') v.pop_back();
    if (v.size() < 3 || v[1] != '=') Fail(where, "records are given as LETTER=KEY");
    if (v[0] != 'A' && v[0] != 'B' && v[0] != 'F' && v[0] != 'G' && v[0] != 'H')
      Fail(where, std::string("letter ") + v[0] + " holds no record");
    (*keys)[v[0]] = v.substr(2);
  }
}

Layout ReadLayout(const std::string& path, const std::map<std::string, RecordNames>& records) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot open");
  Layout lay;
  lay.path = path;
  std::string line;
  int lineNo = 0;
  bool body = false;
  int section = 0;
  bool bindable = false, markable = false;  // what may follow the last printed line
  bool sectionHasLine = false;
  std::string picture;
  RecordKeys inForce;  // the records the bindings of the current section name
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = path + ":" + std::to_string(lineNo);
    for (unsigned char ch : line)
      if (ch < 32 || ch > 126) Fail(where, "only printable ASCII is allowed (no tabs)");
    if (!body) {
      if (!line.empty() && line[0] == '=') {
        if (lay.name.empty()) Fail(where, "the header has no 'layout:'");
        if (lay.sections < 0) Fail(where, "the header has no 'sections:'");
        body = true;
        continue;
      }
      if (Trim(line).empty() || line[0] == '#') continue;
      size_t colon = line.find(':');
      if (colon == std::string::npos) Fail(where, "header line must be 'name: value'");
      std::string key = Trim(line.substr(0, colon));
      std::vector<std::string> value = Words(line.substr(colon + 1));
      if (key == "layout") {
        if (value.size() != 1) Fail(where, "'layout:' takes one name");
        if (value[0] != Stem(path)) Fail(where, "layout name differs from the file name");
        lay.name = value[0];
      } else if (key == "sections") {
        if (value.size() != 1 || !ParseInt(value[0], &lay.sections) || lay.sections < 1 ||
            lay.sections > 200)
          Fail(where, "'sections:' takes a count from 1 to 200");
      } else if (key == "records") {
        ReadRecordKeys(value, 0, &lay.records, where);
        inForce = lay.records;
      } else {
        Fail(where, "unknown header item '" + key + "'");
      }
      continue;
    }
    if (line.empty()) continue;
    char prefix = line[0];
    std::string rest = line.substr(1);
    switch (prefix) {
      case '#':
        break;
      case '|': {
        std::string printed = TrimRight(rest);
        if (int(printed.size()) > kColumns)
          Fail(where, "printed line wider than 80 columns (" + std::to_string(printed.size()) + ")");
        Line l;
        l.section = section;
        l.sourceLine = lineNo;
        FindFields(l, printed, where);
        lay.lines.push_back(l);
        bindable = !l.fields.empty();
        markable = true;
        sectionHasLine = true;
        break;
      }
      case '>':
        if (!bindable) Fail(where, "bindings without a printed line with fields above");
        BindFields(inForce, records, lay.lines.back(), rest, picture, where);
        bindable = false;
        break;
      case ':': {
        if (!markable) Fail(where, "attributes without a printed line above");
        if (bindable) Fail(where, "the fields of the line above are not bound");
        std::string marks = TrimRight(rest);
        if (int(marks.size()) > kColumns) Fail(where, "attribute line wider than 80 columns");
        for (char& c : marks)
          if (c != '_' && c != '-') c = ' ';
        lay.lines.back().marks = TrimRight(marks);
        markable = false;
        break;
      }
      case '@': {
        if (bindable) Fail(where, "the fields of the line above are not bound");
        std::vector<std::string> w = Words(rest);
        int k;
        if (w.size() < 2 || w[0] != "section" || !ParseInt(w[1], &k) ||
            (w.size() > 2 && (w[2] != "records:" || w.size() == 3)))
          Fail(where, "expected '@section K' or '@section K records: LETTER=KEY ...'");
        inForce = lay.records;
        ReadRecordKeys(w, 3, &inForce, where);
        if (!sectionHasLine) Fail(where, "section " + std::to_string(section) + " has no line");
        if (k != section + 1)
          Fail(where, "section " + std::to_string(k) + " follows section " + std::to_string(section));
        if (k >= lay.sections)
          Fail(where, "section " + std::to_string(k) + " but 'sections: " +
                          std::to_string(lay.sections) + "'");
        section = k;
        sectionHasLine = false;
        bindable = markable = false;
        break;
      }
      default:
        Fail(where, std::string("a line may not start with '") + prefix + "'");
    }
  }
  std::string end = path + ":" + std::to_string(lineNo);
  if (!body) Fail(end, "no '====' line ends the header");
  if (bindable) Fail(end, "the fields of the last line are not bound");
  if (!sectionHasLine) Fail(end, "section " + std::to_string(section) + " has no line");
  if (section != lay.sections - 1)
    Fail(end, "the source has " + std::to_string(section + 1) + " sections, 'sections: " +
                  std::to_string(lay.sections) + "'");
  return lay;
}

// ---- packing ---------------------------------------------------------------

class BitWriter {
 public:
  void Put(unsigned value, int bits) {
    for (int b = bits - 1; b >= 0; --b) {
      if (pos_ % 8 == 0) bytes_.push_back(0);
      if ((value >> b) & 1) bytes_.back() |= uint8_t(0x80 >> (pos_ % 8));
      ++pos_;
    }
  }
  void Align() { pos_ = (pos_ + 7) / 8 * 8; }
  size_t Bytes() const { return bytes_.size(); }
  const std::vector<uint8_t>& Data() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

void EmitRanges(BitWriter& w, const std::string& marks, char mark, int code) {
  for (int c = 0; c < int(marks.size());) {
    if (marks[c] != mark) {
      ++c;
      continue;
    }
    int start = c;
    while (c < int(marks.size()) && marks[c] == mark) ++c;
    w.Put(code, 3);
    w.Put(start, 7);
    w.Put(c - start, 7);
  }
}

void EmitLiteral(BitWriter& w, const std::string& text) {
  for (size_t at = 0; at < text.size(); at += 127) {
    std::string chunk = text.substr(at, 127);
    w.Put(1, 3);
    w.Put(chunk.size(), 7);
    for (char c : chunk) w.Put(uint8_t(c), 7);
  }
}

void EmitText(BitWriter& w, const std::string& text) {
  std::string pending;
  for (size_t i = 0; i < text.size();) {
    size_t j = i;
    while (j < text.size() && text[j] == text[i]) ++j;
    if (j - i >= 4) {
      EmitLiteral(w, pending);
      pending.clear();
      char c = text[i];
      w.Put(2, 3);
      w.Put(j - i, 7);
      int sel = c == ' ' ? 0 : c == '.' ? 1 : c == '*' ? 2 : 3;
      w.Put(sel, 2);
      if (sel == 3) w.Put(uint8_t(c), 7);
    } else {
      pending += text.substr(i, j - i);
    }
    i = j;
  }
  EmitLiteral(w, pending);
}

std::vector<uint8_t> Pack(const Layout& lay, std::vector<uint16_t>& sectionStarts) {
  BitWriter w;
  std::string picture;
  for (size_t li = 0; li < lay.lines.size(); ++li) {
    const Line& line = lay.lines[li];
    if (li == 0 || line.section != lay.lines[li - 1].section) {
      if (li > 0) {
        if (w.Bytes() > 0xFFFF) Fail(lay.path, "layout longer than 65535 bytes");
        sectionStarts.push_back(uint16_t(w.Bytes()));
      }
      picture.clear();
    }
    EmitRanges(w, line.marks, '_', 3);
    EmitRanges(w, line.marks, '-', 4);
    int cursor = 0;
    // Columns written so far: literal text and fields in column order.
    std::string full = line.text;
    for (const Field& f : line.fields) {
      if (int(full.size()) < f.column) full.resize(f.column, ' ');
      EmitText(w, full.substr(cursor, f.column - cursor));
      if (f.numeric) {
        if (f.picture != picture) {
          picture = f.picture;
          w.Put(6, 3);
          w.Put(picture.size(), 4);
          for (char c : picture) w.Put(std::string(kPictureAlphabet).find(c), 4);
        }
        w.Put(7, 3);
        w.Put(f.letter - 'A', 5);
        w.Put(f.offset, 8);
        w.Put(f.zero ? 1 : 0, 1);
      } else {
        if (f.plain) {
          w.Put(0, 3);
          w.Put(3, 5);
        }
        w.Put(5, 3);
        w.Put(f.width, 7);
        w.Put(f.letter - 'A', 5);
        w.Put(f.offset, 11);
      }
      cursor = f.column + f.width;
    }
    if (int(line.text.size()) > cursor) EmitText(w, line.text.substr(cursor));
    bool lastOfSection = li + 1 == lay.lines.size() || lay.lines[li + 1].section != line.section;
    w.Put(0, 3);
    w.Put(lastOfSection ? 2 : 1, 5);
    w.Align();
  }
  w.Put(0, 3);
  w.Put(0, 5);
  if (w.Bytes() > 0xFFFF) Fail(lay.path, "layout longer than 65535 bytes");
  return w.Data();
}

// ---- decoding again --------------------------------------------------------

class BitReader {
 public:
  explicit BitReader(const std::vector<uint8_t>& b) : b_(b) {}
  unsigned Get(int bits) {
    unsigned v = 0;
    for (int i = 0; i < bits; ++i, ++pos_) {
      size_t byte = pos_ / 8;
      int bit = byte < b_.size() ? (b_[byte] >> (7 - pos_ % 8)) & 1 : 0;
      v = v << 1 | unsigned(bit);
    }
    return v;
  }
  void Align() { pos_ = (pos_ + 7) / 8 * 8; }
  size_t Byte() const { return pos_ / 8; }
  bool AtEnd() const { return pos_ / 8 >= b_.size(); }

 private:
  const std::vector<uint8_t>& b_;
  size_t pos_ = 0;
};

std::vector<Line> Decode(const std::vector<uint8_t>& bytes, const std::vector<uint16_t>& starts,
                         const std::string& where) {
  std::vector<Line> out;
  BitReader r(bytes);
  int section = 0;
  std::string picture;
  bool done = false;
  while (!done) {
    if (r.AtEnd()) Fail(where, "decoding ran past the stream");
    size_t lineStart = r.Byte();
    bool sectionStart = !out.empty() && out.back().section != section;
    if (sectionStart) picture.clear();  // sections print on their own
    Line line;
    line.section = section;
    std::string text(kColumns, ' ');
    std::string marks(kColumns, ' ');
    int cursor = 0;
    bool plainNext = false, lineDone = false;
    auto put = [&](char c) {
      if (cursor >= kColumns) Fail(where, "decoded line runs past 80 columns");
      text[cursor++] = c;
    };
    while (!lineDone) {
      unsigned code = r.Get(3);
      switch (code) {
        case 0: {
          unsigned sub = r.Get(5);
          if (sub == 0) {
            if (cursor != 0) Fail(where, "layout ends inside a line");
            done = lineDone = true;
          } else if (sub == 1 || sub == 2) {
            lineDone = true;
            if (sub == 2) ++section;
          } else if (sub == 3) {
            plainNext = true;
          }
          break;
        }
        case 1: {
          unsigned n = r.Get(7);
          for (unsigned i = 0; i < n; ++i) put(char(r.Get(7)));
          break;
        }
        case 2: {
          unsigned n = r.Get(7), sel = r.Get(2);
          char c = sel == 0 ? ' ' : sel == 1 ? '.' : sel == 2 ? '*' : char(r.Get(7));
          for (unsigned i = 0; i < n; ++i) put(c);
          break;
        }
        case 3:
        case 4: {
          unsigned start = r.Get(7), n = r.Get(7);
          if (start + n > unsigned(kColumns)) Fail(where, "decoded range runs past 80 columns");
          for (unsigned i = 0; i < n; ++i) marks[start + i] = code == 3 ? '_' : '-';
          break;
        }
        case 5: {
          Field f;
          f.width = int(r.Get(7));
          f.letter = char('A' + r.Get(5));
          f.offset = int(r.Get(11));
          f.column = cursor;
          f.plain = plainNext;
          plainNext = false;
          for (int i = 0; i < f.width; ++i) put(' ');
          line.fields.push_back(f);
          break;
        }
        case 6: {
          unsigned n = r.Get(4);
          picture.clear();
          for (unsigned i = 0; i < n; ++i) {
            unsigned k = r.Get(4);
            if (k > 8) Fail(where, "decoded picture code above 8");
            picture += kPictureAlphabet[k];
          }
          break;
        }
        case 7: {
          Field f;
          f.numeric = true;
          f.letter = char('A' + r.Get(5));
          f.offset = int(r.Get(8));
          f.zero = r.Get(1) != 0;
          f.picture = picture;
          f.column = cursor;
          f.width = int(picture.size());
          for (int i = 0; i < f.width; ++i) put(' ');
          line.fields.push_back(f);
          break;
        }
      }
    }
    r.Align();
    if (done) break;
    if (sectionStart &&
        (size_t(line.section - 1) >= starts.size() || lineStart != starts[line.section - 1]))
      Fail(where, "section table disagrees with the stream at section " +
                      std::to_string(line.section));
    line.text = TrimRight(text);
    line.marks = TrimRight(marks);
    out.push_back(line);
  }
  if (r.Byte() != bytes.size()) Fail(where, "bytes after the end of the layout");
  return out;
}

void Verify(const Layout& lay, const std::vector<uint8_t>& bytes,
            const std::vector<uint16_t>& starts) {
  std::vector<Line> back = Decode(bytes, starts, lay.path);
  if (back.size() != lay.lines.size())
    Fail(lay.path, "decoded " + std::to_string(back.size()) + " lines, the source has " +
                       std::to_string(lay.lines.size()));
  for (size_t i = 0; i < back.size(); ++i)
    if (!(back[i] == lay.lines[i]))
      Fail(lay.path + ":" + std::to_string(lay.lines[i].sourceLine),
           "the decoded line differs from its source");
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
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string recordsDir;
  bool recordsGiven = false;
  if (args.size() >= 2 && args[0] == "-r") {
    recordsDir = args[1];
    recordsGiven = true;
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2) {
    std::cerr << "usage: layoutpack [-r RECORDS_DIR] OUT.cpp OUT.h SOURCE.lay...\n";
    return 2;
  }
  std::string outCpp = args[0], outH = args[1];
  std::vector<std::string> sources(args.begin() + 2, args.end());
  if (!recordsGiven && !sources.empty())
    recordsDir = (fs::path(sources[0]).parent_path().parent_path() / "records").string();
  std::map<std::string, RecordNames> records = ReadRecords(recordsDir);

  std::vector<Layout> layouts;
  std::map<std::string, std::string> names;
  for (const std::string& s : sources) {
    layouts.push_back(ReadLayout(s, records));
    const Layout& l = layouts.back();
    if (names.count(l.name)) Fail(s, "layout name clashes with " + names[l.name]);
    names[l.name] = s;
  }
  std::string headerName = fs::path(outH).filename().string();

  std::ostringstream h, c;
  h << "// Generated by layoutpack from data/layouts/*.lay; do not edit.\n"
       "#pragma once\n\n#include \"print/print_layout.h\"\n\n";
  c << "// Generated by layoutpack from data/layouts/*.lay; do not edit.\n"
    << "#include \"" << headerName << "\"\n\n#include <cstdint>\n\nnamespace {\n";
  for (const Layout& l : layouts) {
    std::vector<uint16_t> starts;
    std::vector<uint8_t> bytes = Pack(l, starts);
    Verify(l, bytes, starts);
    h << "extern const PrintLayout kLayout_" << l.name << ";\n"
      << "constexpr int kLayoutSectionCount_" << l.name << " = " << l.sections << ";\n";
    // Two zero bytes follow every stream: the bit reader reads three bytes.
    c << "// " << l.name << ": " << bytes.size() << " bytes, " << l.sections << " sections\n"
      << "const uint8_t kBits_" << l.name << "[] = {";
    for (size_t i = 0; i < bytes.size() + 2; ++i) {
      if (i % 16 == 0) c << "\n   ";
      c << " " << unsigned(i < bytes.size() ? bytes[i] : 0) << ",";
    }
    c << "\n};\n";
    if (!starts.empty()) {
      c << "const uint16_t kSections_" << l.name << "[] = {";
      for (size_t i = 0; i < starts.size(); ++i) c << (i ? ", " : "") << starts[i];
      c << "};\n";
    }
    c << "}  // namespace\nconst PrintLayout kLayout_" << l.name << " = {\"" << l.name
      << "\", kBits_" << l.name << ", " << bytes.size() << ", "
      << (starts.empty() ? "nullptr" : "kSections_" + l.name) << ", " << l.sections
      << "};\nnamespace {\n";
  }
  c << "}  // namespace\n\nconst PrintLayout* const kAllLayouts[] = {";
  for (const Layout& l : layouts) c << "&kLayout_" << l.name << ", ";
  c << "nullptr};\n";
  h << "\n// Every layout above, in source order, then a null entry.\n"
    << "constexpr int kLayoutCount = " << layouts.size() << ";\n"
    << "extern const PrintLayout* const kAllLayouts[kLayoutCount + 1];\n";
  if (!WriteIfChanged(outH, h.str()) || !WriteIfChanged(outCpp, c.str())) {
    std::cerr << "layoutpack: cannot write the output files\n";
    return 1;
  }
  return 0;
}
