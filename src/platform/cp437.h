// Code page 437, the character set of the text screen, as Unicode.
#pragma once
#include <cstdint>

namespace plat::cp437 {

// The Unicode character drawn for a screen character (0 is a blank; 01h-1Fh
// and 7Fh are the graphic glyphs of the display adapter).
char32_t ToUnicode(uint8_t ch);
// The screen character for a typed Unicode character, or -1 when code page
// 437 has none.
int FromUnicode(char32_t u);
// A plain ASCII stand-in for terminals that cannot show Unicode.
char ToAscii(uint8_t ch);

}  // namespace plat::cp437
