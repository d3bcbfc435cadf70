// The BIOS keyboard (interrupt 16h): a ring of 16-bit codes, each the scan
// code in the high byte and the character in the low byte (0 for keys that
// produce no character: F1 = 3B00h, Alt-A = 1E00h, ...). The backend decodes
// terminal input or a test script into these codes.
#pragma once
#include <cstdint>

namespace plat {

// 01h: is a key waiting? Shows the display and takes in pending input first;
// when nothing is waiting it may wait a few milliseconds so that callers that
// poll (keyboard and mouse) do not spin.
bool BiosKeyWaiting();
// 00h: the next key, waiting for one. Shows the display first.
uint16_t BiosReadKey();
// Puts a code into the ring as if typed (used by backends and tests).
void BiosStuffKey(uint16_t code);

}  // namespace plat
