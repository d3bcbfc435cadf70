// Arithmetic on amounts shared by every form handler: signed 32-bit whole
// dollars, limits, the one rounding rule (MulDivRound, PercentOf: half away
// from zero), sums and clearing of amount fields of the current record, and
// the placing of a formatted amount into a text.
//
// Sums and differences are formed in 64 bits and held at the limits of the
// 32-bit amount fields instead of wrapping: Add, Sub, AddTo (and
// AddToSummary beside the summary). No form adds amounts with a bare +.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>

// v held within the 32-bit range of an amount field.
constexpr int32_t HeldAmount(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
// The sum of the terms, held. (Up to 2^31 terms of 32-bit amounts cannot
// overflow the 64-bit running sum.)
constexpr int32_t Add(std::initializer_list<int64_t> terms) {
  int64_t sum = 0;
  for (int64_t t : terms) sum += t;
  return HeldAmount(sum);
}
constexpr int32_t Sub(int64_t a, int64_t b) { return HeldAmount(a - b); }
// target := target + delta, held.
inline void AddTo(int32_t& target, int64_t delta) { target = HeldAmount(int64_t{target} + delta); }

inline int32_t MinAmt(int32_t x, int32_t y) { return x < y ? x : y; }
inline int32_t MaxAmt(int32_t x, int32_t y) { return x > y ? x : y; }
inline int32_t NonNeg(int32_t x) { return x < 0 ? 0 : x; }

// a * b / c rounded half away from zero; 0 when a, b or c is 0. The product
// is exact (64-bit); a result beyond the 32-bit range is held at its limit.
int32_t MulDivRound(int32_t a, int32_t b, int32_t c);
// The same rule on wider operands (|a * b| below 2^63), for the few
// computations that run in cents; the result is held within 64 bits.
int64_t MulDivRoundWide(int64_t a, int64_t b, int64_t c);
// rate in tenths of a percent (500 = 50%, 75 = 7.5%) of x.
inline int32_t PercentOf(int32_t rate, int32_t x) { return MulDivRound(rate, x, 1000); }

// Sum of amount fields a..b of the current record; 0 when b < a.
int32_t SumFields(int a, int b);
// Sets amount fields a..b of the current record to 0; nothing when b < a.
void ZeroFields(int a, int b);

// When x is not 0: formats it as " ###,###." (negative " ###,###.)"), keeps
// one of its leading blanks, and copies it without a terminator so that its
// last character stands at text[column - 1]; characters that would fall
// before text[0] are dropped. x = 0 leaves the text unchanged.
void FormatAmountInto(char* text, int column, int32_t x);
