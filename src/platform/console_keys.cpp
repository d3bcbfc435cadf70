// The BIOS codes of console key presses: function keys and the grey
// movement keys by their virtual-key codes, with Shift, Ctrl and Alt as the
// BIOS gives them; Alt with a letter or digit as its Alt code; everything
// else by the character typed, in code page 437.
#include "platform/console_keys.h"

#include "platform/cp437.h"
#include "platform/keycodes.h"

namespace plat::console {

namespace {

// Virtual-key codes of the keys below.
enum : uint16_t {
  kVkBack = 0x08, kVkTab = 0x09, kVkReturn = 0x0D, kVkEscape = 0x1B,
  kVkShiftKey = 0x10, kVkControlKey = 0x11, kVkMenuKey = 0x12, kVkCapital = 0x14,
  kVkPrior = 0x21, kVkNext = 0x22, kVkEnd = 0x23, kVkHome = 0x24,
  kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28,
  kVkInsert = 0x2D, kVkDelete = 0x2E,
  kVkLeftWin = 0x5B, kVkRightWin = 0x5C,
  kVkF1 = 0x70, kVkF10 = 0x79, kVkF11 = 0x7A, kVkF12 = 0x7B,
  kVkNumLock = 0x90, kVkScroll = 0x91,
  kVkOemPlus = 0xBB, kVkOemMinus = 0xBD,
};

// A movement key: its scan code alone and with Ctrl.
struct MoveKey {
  uint16_t virtualKey;
  uint8_t scan, ctrlScan;
};
constexpr MoveKey kMoveKeys[] = {
    {kVkPrior, 0x49, 0x84}, {kVkNext, 0x51, 0x76},  {kVkEnd, 0x4F, 0x75},    {kVkHome, 0x47, 0x77},
    {kVkLeft, 0x4B, 0x73},  {kVkUp, 0x48, 0x8D},    {kVkRight, 0x4D, 0x74},  {kVkDown, 0x50, 0x91},
    {kVkInsert, 0x52, 0x92}, {kVkDelete, 0x53, 0x93},
};

uint16_t Scan(int scan) { return static_cast<uint16_t>(scan << 8); }

}  // namespace

uint16_t KeyCode(uint16_t vk, char32_t ch, uint32_t state) {
  const bool alt = state & (kLeftAlt | kRightAlt);
  const bool ctrl = state & (kLeftCtrl | kRightCtrl);
  const bool shift = state & kShift;
  switch (vk) {
    case kVkShiftKey: case kVkControlKey: case kVkMenuKey: case kVkCapital:
    case kVkNumLock: case kVkScroll: case kVkLeftWin: case kVkRightWin:
      return 0;
    default:
      break;
  }
  if (vk >= kVkF1 && vk <= kVkF10) {
    int i = vk - kVkF1;
    return Scan(alt ? 0x68 + i : ctrl ? 0x5E + i : shift ? 0x54 + i : 0x3B + i);
  }
  if (vk == kVkF11 || vk == kVkF12) {
    int i = vk - kVkF11;
    return Scan(alt ? 0x8B + i : ctrl ? 0x89 + i : shift ? 0x87 + i : 0x85 + i);
  }
  // The keypad's keys type digits with Num Lock on: the character wins,
  // except on the grey keys.
  if (ch == 0 || (state & kEnhanced)) {
    for (const MoveKey& k : kMoveKeys)
      if (k.virtualKey == vk) return Scan(ctrl ? k.ctrlScan : k.scan);
  }
  if (vk == kVkTab && shift && !ctrl && !alt) return Scan(0x0F);
  // Alt with a letter, digit, "-" or "=" (AltGr, which is Ctrl and Alt
  // together, types its character instead).
  if (alt && !ctrl) {
    char c = 0;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) c = static_cast<char>(vk);
    else if (vk == kVkOemMinus) c = '-';
    else if (vk == kVkOemPlus) c = '=';
    if (c) return keys::AltKey(c);
  }
  // Some consoles report Escape, Enter, Tab and Backspace without their
  // character.
  if (ch == 0) {
    switch (vk) {
      case kVkBack: return keys::CharKey(8);
      case kVkTab: return keys::CharKey(9);
      case kVkReturn: return keys::CharKey(13);
      case kVkEscape: return keys::CharKey(27);
      default: return 0;
    }
  }
  if (ch < 0x80) return keys::CharKey(static_cast<uint8_t>(ch));
  int screen = cp437::FromUnicode(ch);
  return screen < 0 ? 0 : keys::CharKey(static_cast<uint8_t>(screen));
}

}  // namespace plat::console
