// Field labels from the screen sources.
#include "cli/field_labels.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace {

constexpr int kRows = 25;
constexpr size_t kColumns = 80;
constexpr int kFirstFieldRow = 3;  // rows above are the title and header line
constexpr int kRowsSearchedAbove = 4;
constexpr int kWrappedRowsAbove = 3;     // rows a wrapped label starts above its field
constexpr int kRowsToLineNumber = 8;     // rows a lettered line looks up for its number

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

// The piece of text of a row that starts in its column at `from` and ends
// at a gap of three blanks, a field or the row's end; "" when it crosses
// `to`, starts inside a word, holds a field or is the label of a field
// further right on its row (only blanks and leaders between them).
std::string Piece(const char* const* rows, const FieldMark* marks, int count, int row, size_t from, size_t to,
                  size_t* first) {
  if (row < kFirstFieldRow || rows[row] == nullptr) return "";
  const char* text = rows[row];
  size_t length = std::strlen(text);
  if (from >= length || (from > 0 && text[from - 1] != ' ')) return "";
  size_t at = from;
  while (at < length && text[at] == ' ') ++at;
  if (at >= length) return "";
  auto fieldAt = [&](size_t c) {
    for (int k = 0; k < count; ++k)
      if (marks[k].row == row && marks[k].column <= c && c < size_t(marks[k].column + marks[k].cells)) return true;
    return false;
  };
  for (size_t c = from; c < at; ++c)
    if (fieldAt(c)) return "";
  size_t end = at;
  while (end < length && !fieldAt(end) && !(text[end] == ' ' && end + 2 < length && text[end + 1] == ' ' &&
                                            text[end + 2] == ' '))
    ++end;
  std::string piece(text + at, end - at);
  TrimRight(&piece);
  if (at + piece.size() > to) return "";
  size_t next = end;  // (a row's source ends where its last text does)
  while (next < kColumns && (next >= length || text[next] == ' ' || text[next] == '.') && !fieldAt(next)) ++next;
  if (next < kColumns && fieldAt(next)) return "";
  *first = at;
  return piece;
}

// A sub-line letter at the start ("b Other business property").
bool StartsWithLetter(const std::string& s) {
  return s.size() > 2 && s[0] >= 'a' && s[0] <= 'w' && s[1] == ' ' && s[2] != ' ';  // "x" is "times"
}
bool StartsWithNumber(const std::string& s) {
  std::string copy = s;
  return !TakeLine(&copy).empty();
}

// Where the text of a field with no field to its left on its row starts: a
// screen in two columns ends its left column where the fields of other rows
// end, so a field of the right column reads only the text after that gap.
size_t ColumnStart(const char* const* rows, const FieldMark* marks, int count, int n) {
  const FieldMark& m = marks[n];
  const char* text = rows[m.row];
  size_t length = std::strlen(text);
  size_t best = 0;
  for (int k = 0; k < count; ++k) {
    size_t end = marks[k].column + marks[k].cells;
    if (marks[k].row == m.row || end >= m.column || end <= best || end >= length || end < 2) continue;
    if (text[end - 2] != ' ' || text[end - 1] != ' ' || text[end] != ' ') continue;
    size_t left = 0;
    while (left < end && text[left] == ' ') ++left;
    size_t right = end;
    while (right < m.column && right < length && text[right] == ' ') ++right;
    if (left == end || right >= std::min(size_t(m.column), length)) continue;
    // Either side opens with a line number or letter: two lines of a form.
    std::string before(text + left, end - left), after(text + right, std::min(size_t(m.column), length) - right);
    if (StartsWithNumber(before) || StartsWithNumber(after) || StartsWithLetter(after)) best = end;
  }
  return best;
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
  if (before < 0) start = int(ColumnStart(rows, marks, count, n));
  FieldLabel result = Segment(rows[m.row], static_cast<size_t>(start), m.column);
  if (result.label.empty()) {
    if (before < 0) return result;
    FieldLabel left = OnRow(rows, marks, count, before);
    result.label = left.label;
    if (result.line.empty()) result.line = left.line;
    return result;
  }

  // A label that a form wraps onto the rows above it: rows of its column that
  // hold no field, start further left and open with a line number or letter.
  size_t first = size_t(start);
  while (rows[m.row][first] == ' ') ++first;
  std::string own(rows[m.row] + first, std::min(std::strlen(rows[m.row]), size_t(m.column)) - first);
  // Rows between that continue the text (as far in as this one) are taken
  // only when a numbered or lettered row further left opens it.
  std::vector<std::string> pieces{own}, between;
  int row = m.row;
  for (int r = m.row - 1; r >= kFirstFieldRow && r >= m.row - kWrappedRowsAbove; --r) {
    size_t at = 0;
    std::string above = Piece(rows, marks, count, r, size_t(start), size_t(m.column) + m.cells, &at);
    if (above.empty() || at > first) break;
    bool opens = StartsWithNumber(above) || StartsWithLetter(above);
    if (!opens) {
      if (at != first) break;
      between.insert(between.begin(), above);
      continue;
    }
    if (at == first) break;
    pieces.insert(pieces.begin(), between.begin(), between.end());
    pieces.insert(pieces.begin(), above);
    between.clear();
    first = at;
    row = r;
    if (StartsWithNumber(above)) break;
  }
  std::string line;
  if (StartsWithLetter(pieces.front())) {
    // A lettered line takes its number from the lettered field before it on
    // its row, or else from the numbered line above it.
    auto digits = [](std::string number) {
      while (!number.empty() && !std::isdigit(static_cast<unsigned char>(number.back()))) number.pop_back();
      return number;
    };
    if (before >= 0) {
      // The field before is the line lettered one less ("a Tax Table _  b Tax
      // Rate Schedules _", "15a ... _  b Taxable amount _").
      const char previous = char(pieces.front()[0] - 1);
      FieldLabel left = OnRow(rows, marks, count, before);
      std::string raw = " " + left.label;
      bool sibling = (!left.line.empty() && left.line.back() == previous) ||
                     raw.find(std::string(" ") + previous + " ") != std::string::npos;
      if (sibling) line = digits(left.line);
    }
    for (int r = row - 1; r >= kFirstFieldRow && r >= row - kRowsToLineNumber && line.empty(); --r) {
      if (rows[r] == nullptr || std::strlen(rows[r]) <= size_t(start)) continue;
      if (start > 0 && rows[r][start - 1] != ' ') continue;
      std::string text(rows[r] + start, std::min(std::strlen(rows[r]), size_t(m.column)) - size_t(start));
      size_t at = text.find_first_not_of(' ');
      if (at == std::string::npos) continue;
      text = text.substr(at);
      line = digits(TakeLine(&text));
    }
    if (line.empty()) return result;
  }
  std::string label;
  for (std::string piece : pieces) {
    if (StartsWithLetter(piece) && !line.empty() && std::isdigit(static_cast<unsigned char>(line.back()))) {
      line += piece[0];
      piece = piece.substr(2);
    } else if (line.empty()) {
      line = TakeLine(&piece);
    }
    TrimLeaders(&piece);
    // A word broken at the end of a row ("profit-" "sharing") is joined again.
    bool broken =
        label.size() > 1 && label.back() == '-' && std::isalpha(static_cast<unsigned char>(label[label.size() - 2]));
    if (!piece.empty()) label += (label.empty() || broken ? "" : " ") + piece;
  }
  Tidy(&label);
  result.label = label;
  result.line = line;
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
