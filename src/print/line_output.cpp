// EmitLine: one line of the line buffer to the printer or a file. The rule
// pass draws "_" under rule columns; the bold pass prints the text up to its
// last non-blank column, bold runs wrapped in the bold sequence when there
// is one, and leaves only the cells still to be struck again; the underline
// pass prints what is left, underlined runs wrapped in the underline
// sequence or, without one, as "_"; the overstrike pass strikes the
// characters of those underscored cells over them.
#include "print/line_output.h"

#include "print/print_state.h"

namespace {

PrintByteSink g_sink = nullptr;

void Put(uint8_t byte) {
  if (g_sink) g_sink(byte);
  else PutPrintByte(byte);
}

void PutSequence(const ControlBytes& sequence) {
  for (int i = 0; i < sequence.length; ++i) Put(sequence.bytes[i]);
}

void PutMargin() {
  for (int i = 0; i < kPrintMargin; ++i) Put(' ');
}

char Character(LineCell cell) { return char(cell & kCellCharacter); }
bool IsSpace(LineCell cell) { return Character(cell) == ' '; }

// Prints columns [0, end) of one pass in which runs of cells with `bit` are
// wrapped in on/off, each cell losing the bit. Without an on sequence the
// cells keep the bit and print `mark` in place of their character when mark
// is not 0.
void WrappedPass(LineCell* cells, int end, LineCell bit, const ControlBytes& on,
                 const ControlBytes& off, char mark) {
  PutMargin();
  bool open = false;
  for (int c = 0; c < end; ++c) {
    bool has = (cells[c] & bit) != 0;
    if (on.length > 0) {
      if (has && !open) PutSequence(on);
      if (!has && open) PutSequence(off);
      open = has;
      cells[c] &= LineCell(~bit);
      has = false;
    }
    Put(uint8_t(has && mark ? mark : Character(cells[c])));
  }
  if (open) PutSequence(off);
  Put('\r');
}

}  // namespace

PrintByteSink SetPrintByteSink(PrintByteSink sink) {
  PrintByteSink previous = g_sink;
  g_sink = sink;
  return previous;
}

void EmitLine(LineCell* cells, int ruleExtent) {
  if (!g_printRun.firstLine) Put('\n');
  g_printRun.firstLine = false;

  LineCell drop = 0;
  if (!g_printRun.useBold) drop |= kCellBold;
  if (!g_printRun.useUnderline || g_printRun.dataOnly) drop |= kCellUnderline;
  int n = 0;
  int lastText = -1, lastBold = -1, lastUnderline = -1;
  for (; n < kLineColumns && cells[n] != 0; ++n) {
    LineCell& cell = cells[n];
    if (cell & kCellPlain) cell &= LineCell(~(kCellPlain | kCellUnderline | kCellBold));
    cell &= LineCell(~drop);
    // A cell that carries only attributes (a range past the text) is a blank.
    if (Character(cell) == 0) cell |= ' ';
    if (!IsSpace(cell)) lastText = n;
    if (cell & kCellBold) lastBold = n;
    if (cell & kCellUnderline) lastUnderline = n;
  }

  if (ruleExtent > 0) {
    PutMargin();
    for (int c = 0; c < ruleExtent && c < kLineColumns; ++c)
      Put((cells[c] & kCellRule) ? '_' : ' ');
    Put('\r');
  }

  if (lastBold >= 0) {
    WrappedPass(cells, lastText + 1, kCellBold, g_printRun.boldOn, g_printRun.boldOff, 0);
    lastText = -1;
    for (int c = 0; c < n; ++c) {
      if (!(cells[c] & kCellBold)) cells[c] = LineCell((cells[c] & ~kCellCharacter) | ' ');
      if (!IsSpace(cells[c])) lastText = c;
    }
  }

  int end = (lastText > lastUnderline ? lastText : lastUnderline) + 1;
  if (end > 0) {
    WrappedPass(cells, end, kCellUnderline, g_printRun.underlineOn, g_printRun.underlineOff, '_');
    // What is left to strike over the underscores: the underlined cells.
    int last = -1;
    for (int c = 0; c < end; ++c) {
      if (!(cells[c] & kCellUnderline)) cells[c] = LineCell((cells[c] & ~kCellCharacter) | ' ');
      if (!IsSpace(cells[c])) last = c;
    }
    if (last >= 0) {
      PutMargin();
      for (int c = 0; c <= last; ++c) Put(uint8_t(Character(cells[c])));
      Put('\r');
    }
  }
}
