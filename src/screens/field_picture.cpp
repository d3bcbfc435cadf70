// PictureFormat: lays a value into a number picture from the right, digit by
// digit, with grouping commas, a floating "$", and a sign cell that either
// stays in place (trailing) or floats right against the digits (leading).
#include <cstdlib>
#include <cstring>

#include "screens/field_convert.h"

namespace {
constexpr int kPictureSize = 140;
char g_pictureResult[kPictureSize];
}  // namespace

const char* PictureFormat(const char* picture, int32_t value, bool* overflow) {
  int n = int(strnlen(picture, kPictureSize - 1));
  char* out = g_pictureResult;
  memcpy(out, picture, size_t(n));
  out[n] = 0;
  bool negative = value < 0;
  int64_t r = std::llabs(int64_t(value));
  bool digitPlaced = false;
  char signPlaced = 0;
  for (int i = n - 1; i >= 0; --i) {
    char c = picture[i];
    switch (c) {
      case '#':
        if (r == 0) {
          out[i] = ' ';
          break;
        }
        [[fallthrough]];
      case '0':
        out[i] = char('0' + r % 10);
        r /= 10;
        digitPlaced = true;
        break;
      case ',':
        if (r == 0) out[i] = ' ';
        break;
      case '$': {
        out[i] = ' ';
        int j = i + 1;
        while (j < n && out[j] == ' ') ++j;
        out[j - 1] = '$';
        break;
      }
      case '-':
      case ')':
      case '>': {
        out[i] = ' ';
        if (!negative) break;
        char sign = c == '-' ? '-' : ')';
        int at = i;
        if (digitPlaced && i + 1 < n && out[i + 1] == ' ') {
          while (at + 1 < n && out[at + 1] == ' ') ++at;
        }
        out[at] = sign;
        signPlaced = sign;
        break;
      }
      default:
        break;
    }
  }
  if (overflow) *overflow = r != 0;
  if (signPlaced == ')') {
    int first = 0;
    while (first < n && out[first] == ' ') ++first;
    if (first > 0 && first < n) out[first - 1] = '(';
  }
  return out;
}
