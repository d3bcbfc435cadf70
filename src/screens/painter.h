// The screen painter: clears the screen, draws the menu bar and the version
// text, decodes a packed screen text (7-bit characters, 9-bit positioning
// and dot codes, the left-margin rule) into runs written in colour slot 0,
// and finally lets the return-files layer write its header line on row 2.
#pragma once
#include <cstddef>
#include <cstdint>

// The version text; it ends at column 79 of row 1.
inline constexpr char kVersionText[] = "1995 v2.1";
inline constexpr int kVersionColumn = 80 - int(sizeof kVersionText - 1);

// Paints a whole screen from its packed text. With a size, the decoding
// also stops at the end of the stream when the end code is missing.
void PaintScreen(const uint8_t* packed);
void PaintScreen(const uint8_t* packed, size_t size);

// The routine that writes the selected return's header line on row 2; it
// is called at the end of every paint when set and decides itself whether
// a return is selected. nullptr removes it.
void SetHeaderLineRoutine(void (*routine)());
