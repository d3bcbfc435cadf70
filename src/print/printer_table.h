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

// How a graphics kind (0-3) places page coordinates, in 1/3600 inch, on its
// dots: dot = (coordinate x multiplier + addend) / divisor, integer
// division. The 9-pin printers feed paper in 1/216 inch, so their rows are
// 3/50 of a page unit rather than a whole divisor. The offsets apply to the
// LaserJet's absolute cursor positioning.
struct GraphicDevice {
  uint8_t fontSet;  // GraphicFontSetId
  int xMultiplier, xDivisor, xAddend;
  int yMultiplier, yDivisor, yAddend;
  int xOffset, yOffset;
};
extern const GraphicDevice kGraphicDevices[4];

// What a printer of this kind is sent before each page of a text form so
// that a whole form fits one sheet; empty for kinds that page by form feed
// alone. A LaserJet or DeskJet pages text at 60 lines after a reset, while
// the text forms run to 103 lines of 85 columns: they print at 16.66
// characters and 10 lines per inch, 106 lines to the page. Data printed
// onto a mounted form keeps 6 lines and 10 characters per inch, placed as
// the data-only layouts expect (line k 0.48 + k/6 inch down, column c
// 0.5 + c/10 inch across).
const char* TextPageSetup(GraphicsKind kind, bool dataOnly);
