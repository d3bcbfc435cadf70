// The printer types in the order the printer setup lists them, and the
// caret-notation conversion shared by the setup screen and the print runs.
#include "print/printer_table.h"

const PrinterType kPrinterTypeTable[kPrinterTypeCount] = {
    {{"", "", "", ""}, kGraphicsNone, "Generic (no control codes)"},
    {{"^[E", "^[R", "^[O", "^[&"}, kGraphicsNone, "Brother - most models"},
    {{"^[X", "^[Y", "^[!", "^[\""}, kGraphicsNone, "C.Itoh 1550, 7500, 8510"},
    {{"^[_", "^[R", "^[O", "^[&"}, kGraphicsNone, "C.Itoh 1570, A10-20, F10-40"},
    {{"^[-1", "^[-0", "^[E", "^[F"}, kGraphicsNone, "Citizen"},
    {{"^[E", "^[R", "^[O", "^[&"}, kGraphicsNone, "Diablo"},
    {{"^[-1", "^[-0", "^[E", "^[F"}, kGraphicsEpson9Pin, "Epson FX Series"},
    {{"^[-1", "^[-0", "^[E", "^[F"}, kGraphicsEpson24Pin, "Epson LQ Series"},
    {{"^[&dD", "^[&d@", "^[(s3B", "^[(s0B"}, kGraphicsLaserJet, "HP LaserJet+, II, III, etc."},
    {{"^[&dD", "^[&d@", "^[(s3B", "^[(s0B"}, kGraphicsDeskJet, "HP InkJet/DeskJet"},
    {{"^[-1", "^[-0", "^[E", "^[F"}, kGraphicsEpson9Pin, "IBM ProPrinter"},
    {{"^[C", "^[D", "^[T", "^[I"}, kGraphicsNone, "Okidata 90, 180 series"},
    {{"^[-1", "^[-0", "^[E", "^[F"}, kGraphicsNone, "Panasonic"},
    {{"^[-1", "^[-0", "^[E", "^[F"}, kGraphicsNone, "Star Micronix"},
};

bool ConvertControlSequence(const char* text, ControlBytes* out) {
  ControlBytes result;
  for (int i = 0; i < kControlSequenceLength && text[i]; ++i) {
    char c = text[i];
    if (c == ' ') continue;
    if (c == '^') {
      if (i + 1 >= kControlSequenceLength || text[i + 1] == 0) return false;
      char next = text[++i];
      if (next >= 'a' && next <= 'z') next = static_cast<char>(next - 'a' + 'A');
      if (next >= '@' && next <= '_') c = static_cast<char>(next - 64);
      else if (next == '?') c = 127;
      else if (next == '!') c = '^';
      else if (next == '#') c = ' ';
      else return false;
    }
    result.bytes[result.length++] = static_cast<uint8_t>(c);
  }
  *out = result;
  return true;
}

// Font sets: 0 the 300-dpi set, 1 the 9-pin set, 2 the 24-pin set.
const GraphicDevice kGraphicDevices[4] = {
    {0, 1, 12, 6, 1, 12, 6, -58, -66},    // LaserJet, 300 x 300
    {0, 1, 12, 6, 1, 12, 6, -58, -66},    // DeskJet, 300 x 300
    {1, 1, 15, 7, 3, 50, 25, -46, -47},   // Epson FX, IBM ProPrinter: 240 x 216
    {2, 1, 15, 7, 1, 20, 10, -46, -40},   // Epson LQ: 240 x 180
};

const char* TextPageSetup(GraphicsKind kind, bool dataOnly) {
  if (kind != kGraphicsLaserJet && kind != kGraphicsDeskJet) return "";
  if (!dataOnly) return "\033&l0o2e4.8c106F\033(s16.66H";
  // Onto a mounted form: two lines of top margin put the first line 0.46
  // inch down; the LaserJet's page is moved a quarter inch left so that,
  // after the five blank columns of every line, column 0 stands half an
  // inch from the sheet's edge as on a dot-matrix printer.
  return kind == kGraphicsLaserJet ? "\033&l0o2e6d64F\033&l-180U\033(s10H" : "\033&l0o2e6d64F\033(s10H";
}
