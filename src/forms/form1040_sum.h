// Sums and differences of amounts for the Form 1040 lines, formed in 64 bits
// and held at the limits of the 32-bit amount fields instead of wrapping.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>

inline int32_t HeldAmount(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

inline int32_t Add(std::initializer_list<int64_t> terms) {
  int64_t sum = 0;
  for (int64_t t : terms) sum += t;
  return HeldAmount(sum);
}

inline int32_t Sub(int64_t a, int64_t b) { return HeldAmount(a - b); }
