// Every shipped layout source, read here on its own terms, equals its packed
// stream decoded again: the printed text with its fields in place, the rule
// and underline columns, the sections, and each field's letter, offset,
// picture and show-zero mark; a field named in A, F, G or H has the offset
// its name has in the record that the section (or the header) gives the
// letter.
// Every .lay in data/layouts/ must be packed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <map>

#include "print_layouts.h"
#include "record_sources.h"

namespace {

namespace fs = std::filesystem;

struct Field {
  char kind = 0;  // '#' or '~'
  int column = 0, width = 0;
  std::string letter;   // "F", or empty when not known
  int offset = -1;      // -1 when named in a letter that holds no record
  std::string picture;  // numeric: the picture in force
  bool zero = false, plain = false;
};

struct Line {
  std::string text;   // fields drawn with their kind character
  std::string marks;  // '_' rule, '-' underline
  int section = 0;
  std::vector<Field> fields;
};

std::string TrimRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> w;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == ' ') {
      ++i;
      continue;
    }
    size_t end = s[i] == '"' ? s.find('"', i + 1) + 1 : s.find(' ', i);
    if (end == std::string::npos || end == 0) end = s.size();
    w.push_back(s.substr(i, end - i));
    i = end;
  }
  return w;
}

using RecordKeys = std::map<char, std::string>;

// LETTER=KEY words after "records:".
void TakeRecordKeys(const std::string& s, RecordKeys* keys) {
  size_t at = s.find("records:");
  if (at == std::string::npos) return;
  for (std::string w : Words(s.substr(at + 8))) {
    if (w.back() == ',') w.pop_back();
    (*keys)[w[0]] = w.substr(2);
  }
}

// The position or amount number of a field named in a record source.
int NamedOffset(const std::string& key, const std::string& name, bool amount) {
  std::string padded = key + std::string(5 - key.size(), ' ');
  for (int i = 0; i < kRecordSourceCount; ++i) {
    if (padded != kRecordSources[i].key) continue;
    for (int k = 0; k < kRecordSources[i].fieldCount; ++k) {
      const RecordField& f = kRecordSources[i].fields[k];
      if (f.amount == amount && name == f.name) return f.index;
    }
  }
  ADD_FAILURE() << name << " is not in the record source of " << key;
  return -1;
}

// The source: printed lines, their bindings and attribute lines.
std::vector<Line> ReadSource(const fs::path& path, int* sections) {
  std::ifstream in(path);
  std::vector<Line> lines;
  std::string s, picture;
  bool body = false;
  int section = 0;
  RecordKeys header, keys;
  while (std::getline(in, s)) {
    if (!body) {
      if (s.rfind("sections:", 0) == 0) *sections = std::stoi(s.substr(9));
      if (s.rfind("records:", 0) == 0) TakeRecordKeys(s, &header);
      body = !s.empty() && s[0] == '=';
      keys = header;
      continue;
    }
    if (s.empty()) continue;
    std::string rest = s.substr(1);
    if (s[0] == '@') {
      section = std::stoi(rest.substr(rest.find("section") + 7));
      keys = header;
      TakeRecordKeys(rest, &keys);
    } else if (s[0] == '|') {
      Line l;
      l.section = section;
      l.text = TrimRight(rest);
      for (size_t c = 0; c < l.text.size();) {
        char ch = l.text[c];
        if (ch != '#' && ch != '~' && ch != '^') {
          ++c;
          continue;
        }
        size_t start = c++;
        if (ch == '^') ch = c < l.text.size() && (l.text[c] == '#' || l.text[c] == '~')
                                ? l.text[c] : l.text[start - 1];
        while (c < l.text.size() && l.text[c] == ch) ++c;
        l.text[start] = ch;
        Field f;
        f.kind = ch;
        f.column = int(start);
        f.width = int(c - start);
        l.fields.push_back(f);
      }
      lines.push_back(l);
    } else if (s[0] == '>') {
      std::vector<std::string> w = Words(rest);
      size_t i = 0;
      for (Field& f : lines.back().fields) {
        std::string ref = w.at(i++);
        if (ref.rfind("plain:", 0) == 0) {
          f.plain = true;
          ref = ref.substr(6);
        }
        f.letter = ref.substr(0, 1);
        std::string at = ref.substr(2);
        if (std::all_of(at.begin(), at.end(), ::isdigit)) f.offset = std::stoi(at);
        else if (f.letter.find_first_of("AFGH") == 0 && keys.count(f.letter[0]))
          f.offset = NamedOffset(keys[f.letter[0]], at, f.kind == '#');
        if (f.kind == '#') {
          if (i < w.size() && w[i][0] == '"') {
            picture = w[i].substr(1, w[i].size() - 2);
            ++i;
          }
          f.picture = picture;
          if (i < w.size() && w[i] == "zero") f.zero = (++i, true);
        }
      }
    } else if (s[0] == ':') {
      std::string m = rest;
      for (char& c : m)
        if (c != '_' && c != '-') c = ' ';
      lines.back().marks = TrimRight(m);
    }
  }
  return lines;
}

// The packed stream, decoded by the command table.
class Reader {
 public:
  Reader(const uint8_t* b, size_t at) : b_(b), bit_(at * 8) {}
  unsigned Get(int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i, ++bit_) v = v << 1 | ((b_[bit_ / 8] >> (7 - bit_ % 8)) & 1);
    return v;
  }
  size_t NextLine() { return (bit_ + 7) / 8; }

 private:
  const uint8_t* b_;
  size_t bit_;
};

// Decodes section n; false when the stream breaks the command table.
bool DecodeSection(const PrintLayout& layout, int n, std::vector<Line>* out) {
  size_t at = n == 0 ? 0 : layout.sections[n - 1];
  std::string picture;  // each section sets its own before its first amount
  for (;;) {
    if (at >= layout.size) return false;
    Reader r(layout.bits, at);
    Line l;
    l.section = n;
    std::string text(80, ' '), marks(80, ' ');
    size_t cursor = 0;
    bool plain = false;
    for (bool done = false; !done;) {
      unsigned code = r.Get(3);
      switch (code) {
        case 0:
          switch (r.Get(5)) {
            case 0: return false;
            case 1: done = true; break;
            case 2: done = true; n = -1; break;
            case 3: plain = true; break;
          }
          break;
        case 1:
          for (unsigned k = r.Get(7); k > 0; --k) text.at(cursor++) = char(r.Get(7));
          break;
        case 2: {
          unsigned k = r.Get(7), sel = r.Get(2);
          char c = sel == 0 ? ' ' : sel == 1 ? '.' : sel == 2 ? '*' : char(r.Get(7));
          for (; k > 0; --k) text.at(cursor++) = c;
          break;
        }
        case 3:
        case 4: {
          char m = code == 3 ? '_' : '-';
          unsigned start = r.Get(7), k = r.Get(7);
          if (start + k > 80) return false;
          for (unsigned c = start; c < start + k; ++c) marks[c] = m;
          break;
        }
        case 5: {
          Field f;
          f.kind = '~';
          f.column = int(cursor);
          f.width = int(r.Get(7));
          f.letter = std::string(1, char('A' + r.Get(5)));
          f.offset = int(r.Get(11));
          f.plain = plain;
          plain = false;
          for (int k = 0; k < f.width; ++k) text.at(cursor++) = '~';
          l.fields.push_back(f);
          break;
        }
        case 6:
          picture.clear();
          for (unsigned k = r.Get(4); k > 0; --k) picture += " 0#,.@-()"[std::min(r.Get(4), 8u)];
          break;
        case 7: {
          Field f;
          f.kind = '#';
          f.column = int(cursor);
          f.width = int(picture.size());
          f.letter = std::string(1, char('A' + r.Get(5)));
          f.offset = int(r.Get(8));
          f.zero = r.Get(1) != 0;
          f.picture = picture;
          for (int k = 0; k < f.width; ++k) text.at(cursor++) = '#';
          l.fields.push_back(f);
          break;
        }
      }
    }
    l.text = TrimRight(text);
    l.marks = TrimRight(marks);
    out->push_back(l);
    if (n < 0) return true;
    at = r.NextLine();
  }
}

const PrintLayout* Packed(const std::string& name) {
  for (int i = 0; i < kLayoutCount; ++i)
    if (kAllLayouts[i]->name == name) return kAllLayouts[i];
  return nullptr;
}

TEST(LayoutRoundTrip, EverySourceEqualsItsDecodedStream) {
  int sources = 0;
  for (const auto& entry : fs::directory_iterator(std::string(QFIL_SOURCE_DIR) + "/data/layouts")) {
    if (entry.path().extension() != ".lay") continue;
    ++sources;
    std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    const PrintLayout* layout = Packed(name);
    ASSERT_NE(layout, nullptr) << "not packed";
    int sections = 0;
    std::vector<Line> source = ReadSource(entry.path(), &sections);
    ASSERT_EQ(layout->sectionCount, sections);
    std::vector<Line> decoded;
    for (int n = 0; n < sections; ++n) ASSERT_TRUE(DecodeSection(*layout, n, &decoded)) << n;
    ASSERT_EQ(decoded.size(), source.size());
    for (size_t i = 0; i < source.size(); ++i) {
      const Line &s = source[i], &d = decoded[i];
      SCOPED_TRACE("line " + std::to_string(i) + ": " + s.text);
      EXPECT_EQ(d.text, s.text);
      EXPECT_EQ(d.section, s.section);
      EXPECT_EQ(d.marks, s.marks);
      ASSERT_EQ(d.fields.size(), s.fields.size());
      for (size_t k = 0; k < s.fields.size(); ++k) {
        const Field &sf = s.fields[k], &df = d.fields[k];
        EXPECT_EQ(df.kind, sf.kind);
        EXPECT_EQ(df.column, sf.column);
        EXPECT_EQ(df.width, sf.width);
        EXPECT_EQ(df.letter, sf.letter);
        if (sf.offset >= 0) {
          EXPECT_EQ(df.offset, sf.offset);
        }
        EXPECT_EQ(df.picture, sf.picture);
        EXPECT_EQ(df.zero, sf.zero);
        EXPECT_EQ(df.plain, sf.plain);
      }
    }
  }
  EXPECT_EQ(sources, kLayoutCount);
}

}  // namespace
