// Rounding, sums and amount formatting for the form handlers.
#include "forms/arithmetic.h"

#include <cstring>
#include <limits>

#include "forms/current_record.h"
#include "screens/field_convert.h"

int64_t MulDivRoundWide(int64_t a, int64_t b, int64_t c) {
  if (a == 0 || b == 0 || c == 0) return 0;
  bool negative = (a < 0) != (b < 0);
  if (c < 0) negative = !negative;
  auto magnitude = [](int64_t v) { return v < 0 ? 0 - static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v); };
  unsigned __int128 product = magnitude(a) * magnitude(b);
  unsigned __int128 divisor = magnitude(c);
  unsigned __int128 quotient = product / divisor;
  // Half away from zero: up when the remainder is at least half the divisor.
  if ((product % divisor) * 2 >= divisor) ++quotient;
  constexpr auto kMax = static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max());
  if (negative) return quotient > kMax ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(quotient);
  return quotient > kMax ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(quotient);
}

int32_t MulDivRound(int32_t a, int32_t b, int32_t c) {
  return HeldAmount(MulDivRoundWide(a, b, c));
}

int32_t SumFields(int a, int b) {
  int64_t sum = 0;
  for (int i = a; i <= b; ++i) sum += RecordAmount(i);
  return HeldAmount(sum);
}

void ZeroFields(int a, int b) {
  for (int i = a; i <= b; ++i) RecordAmount(i) = 0;
}

void FormatAmountInto(char* text, int column, int32_t x) {
  if (x == 0 || text == nullptr) return;
  bool overflow = false;
  const char* formatted = PictureFormat(x < 0 ? " ###,###.)" : " ###,###.", x, &overflow);
  // Seven digits and more do not fit the form's picture; a wider one keeps
  // every digit instead of dropping the leading ones.
  if (overflow) formatted = PictureFormat(x < 0 ? " ###,###,###,###.)" : " ###,###,###,###.", x);
  const char* start = formatted;
  while (start[0] == ' ' && start[1] == ' ') ++start;
  int length = static_cast<int>(std::strlen(start));
  int first = column - length;
  for (int k = 0; k < length; ++k) {
    if (first + k >= 0) text[first + k] = start[k];
  }
}
