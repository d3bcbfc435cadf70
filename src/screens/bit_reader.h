// The bit reader shared by the screen painter and the print layouts: a
// stream of bytes read as bits, most significant bit of each byte first.
// ReadBits(n) returns the next n bits (1..16) as an unsigned number. It
// reads the three bytes from the byte of the current position, so a stream
// must be followed by two readable bytes (the generated streams carry two
// zero bytes); BitStart with a size instead reads bytes past it as zeros.
#pragma once
#include <cstddef>
#include <cstdint>

void BitStart(const uint8_t* stream);
void BitStart(const uint8_t* stream, size_t size);
unsigned ReadBits(int n);
// Bits read since BitStart.
unsigned BitPosition();
