// ParseSsn: a social security number typed with or without its two hyphens,
// kept in the one form the returns and the printed forms use.
#include <cstring>

#include "screens/field_convert.h"

bool ParseSsn(char* out, const char* text) {
  const char* p = text;
  while (*p == ' ') ++p;
  const char* end = p + strlen(p);
  while (end > p && end[-1] == ' ') --end;
  size_t n = size_t(end - p);
  char digits[9];
  int taken = 0;
  if (n == 9) {
    for (size_t i = 0; i < 9; ++i) digits[taken++] = p[i];
  } else if (n == 11 && p[3] == '-' && p[6] == '-') {
    for (size_t i = 0; i < 11; ++i)
      if (i != 3 && i != 6) digits[taken++] = p[i];
  } else {
    return false;
  }
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  memcpy(out, digits, 3);
  out[3] = '-';
  memcpy(out + 4, digits + 3, 2);
  out[6] = '-';
  memcpy(out + 7, digits + 5, 4);
  out[11] = 0;
  return true;
}
