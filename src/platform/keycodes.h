// BIOS key codes of a US keyboard: the scan code and character a key press
// puts into the keyboard ring, shared by the backends that decode input.
#pragma once
#include <cstdint>

namespace plat::keys {

// The code of typing character ch (control characters as their Ctrl-letter
// keys; Enter 1C0Dh, Tab 0F09h, Esc 011Bh, Backspace 0E08h, Ctrl-Backspace
// 0E7Fh, Ctrl-Enter 1C0Ah). Characters 128-255 carry scan code 0.
uint16_t CharKey(uint8_t ch);
// Alt with a letter (either case), a digit, "-" or "=": scan code x 256 and
// character 0. 0 when the BIOS has no Alt code for c.
uint16_t AltKey(char c);

}  // namespace plat::keys
