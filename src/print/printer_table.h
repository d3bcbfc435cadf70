// The built-in printer types that the printer setup offers (names, the four
// control sequences in caret notation, the graphics kind) and the
// conversion of caret notation into the bytes sent to the printer.
#pragma once
#include <cstdint>

constexpr int kControlSequenceLength = 15;  // characters of one sequence
constexpr int kPrinterNameLength = 40;

// Graphic output a printer type can take.
enum GraphicsKind : uint8_t {
  kGraphicsLaserJet = 0, kGraphicsDeskJet = 1, kGraphicsEpson9Pin = 2,
  kGraphicsEpson24Pin = 3, kGraphicsNone = 4,
};

// Sequences in the order underline on, underline off, bold on, bold off.
struct PrinterType {
  const char* codes[4];
  GraphicsKind graphics;
  const char* name;
};

constexpr int kPrinterTypeCount = 14;
extern const PrinterType kPrinterTypeTable[kPrinterTypeCount];

// A converted sequence: a count and up to 15 bytes.
struct ControlBytes {
  uint8_t length = 0;
  uint8_t bytes[kControlSequenceLength] = {};
};

// Converts up to 15 characters of caret notation: blanks are skipped; "^c"
// gives c - 64 for "@" to "_" (lower-case letters taken as upper case), 127
// for "?", "^" for "!", a blank for "#"; other characters stand for
// themselves. Stops at a zero byte. False for "^" before any other
// character or at the end; `out` is then left unchanged.
bool ConvertControlSequence(const char* text, ControlBytes* out);
