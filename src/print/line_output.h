// The line buffer of the layout interpreter and its output to a printer or
// file: EmitLine sends one finished line in up to four passes (rule, bold,
// underline, overstrike), each after the 5-column left margin and ended by
// CR, using the printer's bold and underline sequences where it has them
// and striking characters over again where it has not.
#pragma once
#include <cstdint>

// One column of the line buffer: a 7-bit character and attribute bits,
// combined by OR. A cell that was never written is 0.
using LineCell = uint16_t;
enum : LineCell {
  kCellCharacter = 0x7F,
  kCellBold = 0x80,        // the character is data
  kCellUnderline = 0x200,
  kCellRule = 0x400,       // drawn with "_" in the rule pass
  kCellPlain = 0x800,      // from a data byte of 128 or more: printed without attributes
};
constexpr int kLineColumns = 80;
constexpr int kLineCells = kLineColumns + 1;  // the last cell stays 0

constexpr int kPrintMargin = 5;

// Sends the line (cells up to the first zero cell; the rule pass up to
// ruleExtent) through PutPrintByte. Before every line but the first of a
// form it sends LF. Uses the run's control sequences, use-bold and
// use-underline switches and data-only flag. The cells are changed.
void EmitLine(LineCell* cells, int ruleExtent);

// Where EmitLine's bytes go: PutPrintByte unless a routine is set (tests
// capture the bytes this way). Returns the previous routine.
using PrintByteSink = void (*)(uint8_t byte);
PrintByteSink SetPrintByteSink(PrintByteSink sink);
