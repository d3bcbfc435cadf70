// ParseNumber: typed amounts with an optional leading or trailing "-",
// grouping commas anywhere, and up to a fixed count of decimals, the first
// extra decimal rounding half up. Values beyond the 32-bit range are invalid.
#include <cstdint>

#include "screens/field_convert.h"
#include "screens/field_engine.h"

namespace {
constexpr int kMaxDigits = 9;
constexpr const char* kInvalidNumber = "INVALID NUMERIC VALUE";
}  // namespace

int32_t ParseNumber(const char* text, int decimals) {
  const char* p = text;
  while (*p == ' ') ++p;
  bool leadingMinus = false, trailingMinus = false, invalid = false;
  if (*p == '-') {
    leadingMinus = true;
    ++p;
  }
  int64_t value = 0;
  int digits = 0, taken = 0;  // digits taken into value; decimals taken
  bool point = false, roundUp = false, roundDecided = false;
  for (;; ++p) {
    char c = *p;
    if (c >= '0' && c <= '9') {
      if (!point || taken < decimals) {
        if (digits < kMaxDigits + 1) value = value * 10 + (c - '0');
        ++digits;
        if (point) ++taken;
      } else if (!roundDecided) {
        roundDecided = true;
        roundUp = c >= '5';
      }
    } else if (c == '.') {
      if (point) invalid = true;
      point = true;
    } else if (c != ',') {
      break;
    }
  }
  for (int i = taken; i < decimals; ++i) {
    if (value <= INT32_MAX) value *= 10;  // beyond that it is invalid anyway
  }
  if (roundUp) ++value;
  if (*p == '-') {
    trailingMinus = true;
    ++p;
  }
  while (*p == ' ') ++p;
  if (*p != 0 || (leadingMinus && trailingMinus) || digits > kMaxDigits) invalid = true;
  if (value > INT32_MAX) {
    invalid = true;
    value = INT32_MAX;
  }
  if (invalid) g_errorText = kInvalidNumber;
  return int32_t((leadingMinus || trailingMinus) ? -value : value);
}
