// US keyboard scan codes for characters and Alt combinations.
#include "platform/keycodes.h"

namespace plat::keys {

namespace {

// Scan code of the key that types each character 32-126.
uint8_t PrintableScan(uint8_t ch) {
  static const char* const kRows[] = {
      // scan codes 02h-0Dh, 10h-1Bh, 1Eh-29h, 2Bh-35h, unshifted then shifted
      "1234567890-=", "!@#$%^&*()_+", "qwertyuiop[]", "QWERTYUIOP{}",
      "asdfghjkl;'`", "ASDFGHJKL:\"~", "\\zxcvbnm,./", "|ZXCVBNM<>?",
  };
  static const uint8_t kFirst[] = {0x02, 0x02, 0x10, 0x10, 0x1E, 0x1E, 0x2B, 0x2B};
  if (ch == ' ') return 0x39;
  for (int r = 0; r < 8; ++r)
    for (int i = 0; kRows[r][i]; ++i)
      if (static_cast<uint8_t>(kRows[r][i]) == ch) return static_cast<uint8_t>(kFirst[r] + i);
  return 0;
}

}  // namespace

uint16_t CharKey(uint8_t ch) {
  switch (ch) {
    case 8: return 0x0E08;
    case 9: return 0x0F09;
    case 10: return 0x1C0A;
    case 13: return 0x1C0D;
    case 27: return 0x011B;
    case 127: return 0x0E7F;
    default: break;
  }
  if (ch >= 1 && ch <= 26) return static_cast<uint16_t>(PrintableScan('a' + ch - 1) << 8 | ch);
  if (ch >= 32 && ch < 127) return static_cast<uint16_t>(PrintableScan(ch) << 8 | ch);
  return ch;
}

uint16_t AltKey(char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if ((c >= 'a' && c <= 'z')) return static_cast<uint16_t>(PrintableScan(static_cast<uint8_t>(c)) << 8);
  if (c >= '1' && c <= '9') return static_cast<uint16_t>((0x78 + c - '1') << 8);
  if (c == '0') return 0x8100;
  if (c == '-') return 0x8200;
  if (c == '=') return 0x8300;
  return 0;
}

}  // namespace plat::keys
