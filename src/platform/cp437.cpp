// The code page 437 table.
#include "platform/cp437.h"

namespace plat::cp437 {

namespace {

const char32_t kLow[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

const char32_t kHigh[] =
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(sizeof kHigh / sizeof kHigh[0] == 129, "128 characters and the terminator");

// ASCII stand-ins for 80h-FFh: letters without accents, lines, blocks.
const char kHighAscii[] =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--24!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsmtFTOd8fen"
    "=+><()/~o.. n2# ";

}  // namespace

char32_t ToUnicode(uint8_t ch) {
  if (ch < 32) return kLow[ch];
  if (ch < 127) return ch;
  if (ch == 127) return U'\u2302';
  return kHigh[ch - 128];
}

int FromUnicode(char32_t u) {
  if (u >= 32 && u < 127) return static_cast<int>(u);
  if (u == U'\u2302') return 127;
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == u) return 128 + i;
  for (int i = 1; i < 32; ++i)
    if (kLow[i] == u) return i;
  return -1;
}

char ToAscii(uint8_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<char>(ch);
  if (ch >= 128) return kHighAscii[ch - 128];
  return ch == 0 ? ' ' : '*';
}

}  // namespace plat::cp437
