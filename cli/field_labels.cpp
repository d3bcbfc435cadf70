// Field labels from the screen sources.
#include "cli/field_labels.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int kRows = 25;
constexpr int kFirstFieldRow = 3;  // rows above are the title and header line
constexpr int kRowsSearchedAbove = 4;

void TrimRight(std::string* s) {
  while (!s->empty() && s->back() == ' ') s->pop_back();
}

// Drops dot leaders at the end: a run of two or more dots, or a single dot
// standing apart; a dot that ends a word ("etc.") stays.
void TrimLeaders(std::string* s) {
  TrimRight(s);
  while (!s->empty() && s->back() == '.') {
    size_t run = 0;
    while (run < s->size() && (*s)[s->size() - 1 - run] == '.') ++run;
    bool apart = run == s->size() || (*s)[s->size() - 1 - run] == ' ';
    if (run < 2 && !apart) break;
    s->resize(s->size() - run);
    TrimRight(s);
  }
}

// Runs of blanks inside a label become one blank; a final colon goes.
void Tidy(std::string* s) {
  std::string out;
  for (char c : *s)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  *s = out;
  TrimRight(s);
  if (!s->empty() && s->back() == ':') s->pop_back();
  TrimRight(s);
}

// A form line number at the start: 1 to 3 digits and an optional lower-case
// letter, followed by a blank or the end.
std::string TakeLine(std::string* s) {
  size_t i = 0;
  while (i < s->size() && i < 3 && std::isdigit(static_cast<unsigned char>((*s)[i]))) ++i;
  if (i == 0) return "";
  if (i < s->size() && (*s)[i] >= 'a' && (*s)[i] <= 'z') ++i;
  if (i < s->size() && (*s)[i] != ' ') return "";
  std::string line = s->substr(0, i);
  size_t rest = s->find_first_not_of(' ', i);
  *s = rest == std::string::npos ? "" : s->substr(rest);
  return line;
}

}  // namespace

namespace {

// The text of a row from `from` up to `to` (cut to the row), its line number
// taken off and its leaders trimmed.
FieldLabel Segment(const char* text, size_t from, size_t to) {
  FieldLabel result;
  size_t rowLength = std::strlen(text);
  if (from > rowLength) from = rowLength;
  if (to > rowLength) to = rowLength;
  if (to < from) to = from;
  std::string segment(text + from, to - from);
  size_t first = segment.find_first_not_of(' ');
  segment = first == std::string::npos ? "" : segment.substr(first);
  result.line = TakeLine(&segment);
  TrimLeaders(&segment);
  Tidy(&segment);
  result.label = segment;
  return result;
}

// A row of text above the field that stands for a heading of the rows below
// it ("1  Medical and dental expenses:"): its text before its first field.
FieldLabel HeadingAbove(const char* const* rows, const FieldMark* marks, int count, int row) {
  for (int r = row - 1; r >= kFirstFieldRow && r >= row - kRowsSearchedAbove; --r) {
    if (rows[r] == nullptr) continue;
    size_t end = std::strlen(rows[r]);
    for (int k = 0; k < count; ++k)
      if (marks[k].row == r && marks[k].column < end) end = marks[k].column;
    FieldLabel heading = Segment(rows[r], 0, end);
    if (!heading.label.empty()) return heading;
  }
  return {};
}

FieldLabel OnRow(const char* const* rows, const FieldMark* marks, int count, int n) {
  const FieldMark& m = marks[n];
  // The text starts after the nearest field that ends left of this one.
  int start = 0, before = -1;
  for (int k = 0; k < count; ++k) {
    int end = marks[k].column + marks[k].cells;
    if (k != n && marks[k].row == m.row && end <= m.column && end >= start) {
      start = end;
      before = k;
    }
  }
  FieldLabel result = Segment(rows[m.row], static_cast<size_t>(start), m.column);
  if (result.label.empty() && before >= 0) {
    FieldLabel left = OnRow(rows, marks, count, before);
    result.label = left.label;
    if (result.line.empty()) result.line = left.line;
  }
  return result;
}

}  // namespace

FieldLabel LabelOfMark(const char* const* rows, const FieldMark* marks, int count, int n) {
  if (n < 0 || n >= count || marks[n].row >= kRows || rows[marks[n].row] == nullptr) return {};
  FieldLabel result = OnRow(rows, marks, count, n);
  if (result.label.empty()) {
    FieldLabel heading = HeadingAbove(rows, marks, count, marks[n].row);
    result.label = heading.label;
    if (result.line.empty()) result.line = heading.line;
  }
  return result;
}
