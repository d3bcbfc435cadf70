// Keys of a Windows console input record turned into BIOS codes. Kept apart
// from the console backend, with the record's fields passed as plain
// numbers, so that the table is the same wherever it is built and tested.
#pragma once
#include <cstdint>

namespace plat::console {

// The control-key state bits of a console key event.
enum : uint32_t {
  kRightAlt = 0x0001,
  kLeftAlt = 0x0002,
  kRightCtrl = 0x0004,
  kLeftCtrl = 0x0008,
  kShift = 0x0010,
  kEnhanced = 0x0100,
};

// One key press: its virtual-key code, the character it types (0 for none)
// and the control-key state. Returns the BIOS code the keyboard would have
// put into its ring, or 0 for a press that gives none (a modifier alone, a
// character code page 437 lacks).
uint16_t KeyCode(uint16_t virtualKey, char32_t character, uint32_t state);

}  // namespace plat::console
