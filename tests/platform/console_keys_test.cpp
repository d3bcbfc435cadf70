// Console key presses as BIOS codes: the codes the program's loops compare
// against, for the keys a user presses on Windows.
#include "platform/console_keys.h"

#include <gtest/gtest.h>

namespace {

using namespace plat::console;

struct Case {
  const char* what;
  uint16_t virtualKey;
  char32_t character;
  uint32_t state;
  uint16_t code;
};

// Virtual-key codes and characters as a US keyboard's console reports them.
const Case kCases[] = {
    {"F1", 0x70, 0, 0, 0x3B00},
    {"F4", 0x73, 0, 0, 0x3E00},
    {"F10", 0x79, 0, 0, 0x4400},
    {"Shift-F1", 0x70, 0, kShift, 0x5400},
    {"Ctrl-F10", 0x79, 0, kLeftCtrl, 0x6700},
    {"Alt-F3", 0x72, 0, kLeftAlt, 0x6A00},
    {"F12", 0x7B, 0, 0, 0x8600},
    {"PgUp", 0x21, 0, kEnhanced, 0x4900},
    {"PgDn", 0x22, 0, kEnhanced, 0x5100},
    {"Ctrl-PgDn", 0x22, 0, kEnhanced | kRightCtrl, 0x7600},
    {"keypad PgDn, Num Lock off", 0x22, 0, 0, 0x5100},
    {"Ctrl-Left", 0x25, 0, kEnhanced | kLeftCtrl, 0x7300},
    {"Del", 0x2E, 0, kEnhanced, 0x5300},
    {"Shift-Tab", 0x09, U'\t', kShift, 0x0F00},
    {"Tab", 0x09, U'\t', 0, 0x0F09},
    {"Enter", 0x0D, U'\r', 0, 0x1C0D},
    {"Escape", 0x1B, 0x1B, 0, 0x011B},
    {"Backspace", 0x08, 0x08, 0, 0x0E08},
    {"Escape reported without its character", 0x1B, 0, 0, 0x011B},
    {"Enter reported without its character", 0x0D, 0, 0, 0x1C0D},
    {"Ctrl-C", 'C', 0x03, kLeftCtrl, 0x2E03},
    {"a", 'A', U'a', 0, 0x1E61},
    {"Shift-A", 'A', U'A', kShift, 0x1E41},
    {"Alt-F", 'F', U'f', kLeftAlt, 0x2100},
    {"Alt-1", '1', U'1', kRightAlt, 0x7800},
    {"Alt-minus", 0xBD, U'-', kLeftAlt, 0x8200},
    {"AltGr types its character", 'Q', U'@', kRightAlt | kLeftCtrl, 0x0340},
    {"e acute in code page 437", 0xDE, U'\u00E9', 0, 0x0082},
    {"a character code page 437 lacks", 0xDE, U'\u20AC', 0, 0},
    {"Shift alone", 0x10, 0, kShift, 0},
    {"Alt alone", 0x12, 0, kLeftAlt, 0},
};

TEST(ConsoleKeys, KeyPressesGiveTheirBiosCodes) {
  for (const Case& c : kCases)
    EXPECT_EQ(KeyCode(c.virtualKey, c.character, c.state), c.code) << c.what;
}

}  // namespace
