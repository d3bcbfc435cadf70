// The two page images of the graphic Form 1040, assembled at build time by
// tools/pageimage from data/pages/F1040P1.page and F1040P2.page: byte-coded
// drawing programs (characters, moves, font selection, solid rules,
// absolute positions) that end with the byte 255.
#pragma once
#include <cstddef>
#include <cstdint>

extern const uint8_t kPageImage1[];
extern const uint8_t kPageImage2[];
extern const size_t kPageImage1Size, kPageImage2Size;
