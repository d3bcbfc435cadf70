// PrintSection: interprets one section of the current form's layout, in
// place, line by line into the line buffer, and hands every finished line to
// the graphic renderer, the screen or EmitLine. The variable letters are
// bound to the data areas by the table below; the current number picture
// lasts from one line and section to the next until a picture command
// replaces it.
#include "print/print_layout.h"

#include <cstdio>
#include <cstring>

#include "print/line_output.h"
#include "print/print_state.h"
#include "screens/bit_reader.h"
#include "screens/field_convert.h"
#include "storage/preparer.h"
#include "storage/record.h"
#include "ui/terminal.h"

PrintWorkArea g_printWork;
char g_printHeader[kPrintHeaderSize];

namespace {

// What a variable letter reads: a record's areas from a starting position,
// or fixed areas. A size of 0 leaves that kind unbound.
struct VariableBinding {
  char letter;
  RecordDescriptor* record;  // the text and values of a record, or null
  char* text;                // a fixed string area
  int textAt, textSize;
  int32_t* values;           // a fixed numeric area
  int valueAt, valueCount;
};

const VariableBinding kVariableTable[] = {
    {'A', &g_taxpayerRecord, nullptr, 0, 513, nullptr, 0, 310},
    {'B', &g_taxpayerRecord, nullptr, 412, 101, nullptr, 10, 300},
    {'D', nullptr, g_preparer.text, 0, kPreparerTextSize, g_preparer.numbers, 0, 4},
    {'F', &g_screenRecord, nullptr, 0, 1001, nullptr, 0, 200},
    {'G', &g_workRecord, nullptr, 0, 1001, nullptr, 0, 200},
    {'H', &g_workRecord2, nullptr, 0, 1001, nullptr, 0, 200},
    {'N', nullptr, g_printHeader, 0, kPrintHeaderSize, nullptr, 0, 0},
    {'W', nullptr, g_printWork.s, 0, kWorkTextSize, g_printWork.n, 0, kWorkValueCount},
};

const VariableBinding* FindBinding(int letter) {
  for (const VariableBinding& b : kVariableTable)
    if (b.letter == letter) return &b;
  return nullptr;
}

// The string area of a binding: its first byte and length, or null.
const char* StringArea(const VariableBinding* b, int* size) {
  if (!b || b->textSize == 0) return nullptr;
  if (!b->record) {
    *size = b->textSize;
    return b->text;
  }
  const RecordDescriptor* d = b->record;
  if (!d->text) return nullptr;
  int available = int(d->t) - b->textAt;
  *size = available < b->textSize ? available : b->textSize;
  return d->text + b->textAt;
}

const int32_t* NumericArea(const VariableBinding* b, int* count) {
  if (!b || b->valueCount == 0) return nullptr;
  if (!b->record) {
    *count = b->valueCount;
    return b->values;
  }
  const RecordDescriptor* d = b->record;
  if (!d->values) return nullptr;
  int available = int(d->n) - b->valueAt;
  *count = available < b->valueCount ? available : b->valueCount;
  return d->values + b->valueAt;
}

constexpr const char* kPictureAlphabet = " 0#,.@-()";
constexpr int kMaxPicture = 15;
char g_picture[kMaxPicture + 1];  // the number picture in force

void UnboundVariable(const char* kind, int letter) {
  Beep();
  char text[48];
  snprintf(text, sizeof text, "Undefined %s Variable: %c", kind, 'A' + letter);
  GotoXY(0, 22);
  SetColour(kSlotNormal);
  PutString(text);
  GetEvent();
}

struct LineState {
  LineCell cells[kLineCells];
  int cursor;
  int ruleExtent;
  LineCell bold, underline;  // the attribute bits current for data
  bool plain;                // until the next string variable
};

void Write(LineState& s, LineCell cell) {
  if (s.cursor < kLineColumns) s.cells[s.cursor] |= cell;
  ++s.cursor;
}

void MarkColumns(LineState& s, int start, int count, LineCell bit) {
  for (int c = start; c < start + count && c < kLineColumns; ++c) s.cells[c] |= bit;
}

LineCell Bold(const LineState& s) { return s.plain ? 0 : s.bold; }
LineCell Underline(const LineState& s) { return s.plain ? 0 : s.underline; }

void StringVariable(LineState& s, int width, int letter, int offset) {
  int size = 0;
  const char* area = StringArea(FindBinding('A' + letter), &size);
  if (!area) UnboundVariable("String", letter);
  LineCell attributes = LineCell(Bold(s) | Underline(s));
  for (int i = 0; i < width; ++i) {
    uint8_t byte = area && offset + i < size ? uint8_t(area[offset + i]) : ' ';
    if (byte == 0) byte = ' ';  // the end of a text area prints as a blank
    LineCell cell = LineCell((byte & kCellCharacter) | attributes);
    if (byte >= 128) cell |= kCellPlain;
    Write(s, cell);
  }
  s.plain = false;
}

void NumericVariable(LineState& s, int letter, int index, bool showZero) {
  int count = 0;
  const int32_t* area = NumericArea(FindBinding('A' + letter), &count);
  if (!area) UnboundVariable("Numeric", letter);
  int32_t value = area && index < count ? area[index] : 0;
  bool overflow = false;
  const char* text = PictureFormat(g_picture, value, &overflow);
  int n = int(strlen(text));
  bool blank = !area || (value == 0 && !showZero);
  for (int i = 0; i < n; ++i) {
    // An amount too long for its picture shows as stars rather than as its
    // last digits.
    char ch = overflow ? '*' : text[i];
    LineCell cell = blank ? LineCell(' ') : LineCell((ch & kCellCharacter) | Bold(s));
    if (i < n - 1) cell |= Underline(s);
    Write(s, cell);
  }
}

// Where a finished line goes: the graphic renderer, the screen or EmitLine.
void FinishLine(LineState& s) {
  int end = kLineColumns;
  while (end > 0 && s.cells[end - 1] == 0) --end;
  // Trailing blanks that carry nothing to draw are dropped.
  while (end > 0) {
    LineCell cell = s.cells[end - 1];
    bool drawn = (cell & kCellRule) || ((cell & kCellUnderline) && !(cell & kCellPlain));
    if ((cell & kCellCharacter) != ' ' || drawn) break;
    s.cells[--end] = 0;
  }
  if (g_printRun.destination == kDestinationScreen && !PagerTakesLine()) return;
  if (g_printRun.graphicRun || g_printRun.destination == kDestinationScreen) {
    char text[kLineCells];
    int n = 0;
    for (int c = 0; c < end; ++c) {
      char ch = char(s.cells[c] & kCellCharacter);
      text[c] = ch ? ch : ' ';
      if (text[c] != ' ') n = c + 1;
    }
    if (g_printRun.graphicRun) {
      text[n] = 0;
      RenderGraphicLine(text);
    } else {
      text[end] = 0;
      WriteScreenLine(text);
    }
    return;
  }
  EmitLine(s.cells, s.ruleExtent);
}

// Interprets one line from the reader's position. Returns false when the
// section or the layout ended with it.
bool InterpretLine(LineState& s, bool* printed) {
  memset(s.cells, 0, sizeof s.cells);
  s.cursor = 0;
  s.ruleExtent = 0;
  s.bold = kCellBold;
  s.underline = kCellUnderline;
  s.plain = false;
  bool dataOnly = g_printRun.dataOnly;
  *printed = false;
  for (;;) {
    switch (ReadBits(3)) {
      case 0:
        switch (ReadBits(5)) {
          case 0:
            return false;  // the unfinished line is dropped
          case 1:
            FinishLine(s);
            *printed = true;
            return true;
          case 2:
            FinishLine(s);
            *printed = true;
            return false;
          case 3:
            s.plain = true;
            break;
          default:
            break;
        }
        break;
      case 1: {
        int n = int(ReadBits(7));
        for (int i = 0; i < n; ++i) {
          LineCell ch = LineCell(ReadBits(7));
          Write(s, dataOnly ? LineCell(' ') : ch);
        }
        break;
      }
      case 2: {
        int n = int(ReadBits(7));
        unsigned selector = ReadBits(2);
        LineCell ch = selector == 0 ? ' ' : selector == 1 ? '.' : selector == 2 ? '*'
                                                                                : LineCell(ReadBits(7));
        for (int i = 0; i < n; ++i) Write(s, dataOnly ? LineCell(' ') : ch);
        break;
      }
      case 3: {
        int start = int(ReadBits(7)), n = int(ReadBits(7));
        MarkColumns(s, start, n, kCellRule);
        int extent = start + n > kLineColumns ? kLineColumns : start + n;
        if (extent > s.ruleExtent) s.ruleExtent = extent;
        break;
      }
      case 4: {
        int start = int(ReadBits(7)), n = int(ReadBits(7));
        MarkColumns(s, start, n, Underline(s));
        break;
      }
      case 5: {
        int width = int(ReadBits(7));
        int letter = int(ReadBits(5));
        int offset = int(ReadBits(11));
        StringVariable(s, width, letter, offset);
        break;
      }
      case 6: {
        int n = int(ReadBits(4));
        bool signSet = false;
        for (int i = 0; i < n; ++i) {
          unsigned code = ReadBits(4);
          char c = code < 9 ? kPictureAlphabet[code] : ' ';
          if (c == '-' && !signSet) {
            c = '>';  // negative amounts print in parentheses
            signSet = true;
          }
          g_picture[i] = c;
        }
        g_picture[n] = 0;
        break;
      }
      case 7: {
        int letter = int(ReadBits(5));
        int index = int(ReadBits(8));
        bool showZero = ReadBits(1) != 0;
        NumericVariable(s, letter, index, showZero);
        break;
      }
    }
  }
}

}  // namespace

void PrintSection(int n) {
  if (PrintStopped()) return;
  const PrintLayout* layout = g_printRun.layout;
  if (n <= 0) StartPrintPage();
  if (n < 0 || !layout || n >= layout->sectionCount) return;
  size_t at = n == 0 ? 0 : layout->sections[n - 1];
  LineState s;
  for (;;) {
    if (PrintStopped() || at >= layout->size) break;
    // Each line starts on a byte boundary; reading past the stream gives
    // zero bits, the end of the layout.
    BitStart(layout->bits + at, layout->size - at);
    bool printed = false;
    bool more = InterpretLine(s, &printed);
    if (printed) g_printRun.printedInForm = g_printRun.printedInRun = true;
    if (!more) break;
    at += (BitPosition() + 7) / 8;
  }
}
