// ParseDate: dates typed as MMDDYY or M/D/Y (blanks anywhere) become
// "MM/DD/YY"; lenient fields keep text that is not a date-like number.
// More than eight non-blank characters are never a date, so a long free
// text such as "12/31/1995" is not cut to a wrong date.
#include <cstring>

#include "screens/field_convert.h"
#include "screens/field_engine.h"

namespace {

constexpr int kDateChars = 8;
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Converts one part of a split date; false when it is empty or not a
// number (a date needs its month, its day and its year).
bool DatePart(const char* begin, const char* end, int* value) {
  char part[kDateChars + 1];
  size_t n = size_t(end - begin);
  if (n == 0) return false;
  memcpy(part, begin, n);
  part[n] = 0;
  const char* saved = g_errorText;
  g_errorText = nullptr;
  *value = ParseNumber(part, 0);
  bool ok = g_errorText == nullptr;
  g_errorText = saved;
  return ok;
}

}  // namespace

int ParseDate(char* out, const char* text, bool lenient) {
  char collected[kDateChars + 1];
  int n = 0;
  bool tooLong = false;
  for (const char* p = text; *p; ++p) {
    if (*p == ' ') continue;
    if (n == kDateChars) {
      tooLong = true;
      break;
    }
    collected[n++] = *p;
  }
  collected[n] = 0;
  if (tooLong) return lenient ? 1 : 0;

  char slashed[kDateChars + 1];
  if (!strchr(collected, '/')) {
    const char* saved = g_errorText;
    g_errorText = nullptr;
    int32_t number = ParseNumber(collected, 0);
    bool isNumber = g_errorText == nullptr;
    g_errorText = saved;
    if (!isNumber) return lenient ? 1 : 0;
    if (lenient && (number < 10000 || number > 999999)) return 1;
    if (number < 0 || number > 999999) return 0;  // no sign, at most MMDDYY
    strcpy(slashed, PictureFormat("00/00/00", number));
  } else {
    strcpy(slashed, collected);
  }

  char* first = strchr(slashed, '/');
  char* second = first ? strchr(first + 1, '/') : nullptr;
  if (!second) return 0;
  int month, day, year;
  if (!DatePart(slashed, first, &month) || !DatePart(first + 1, second, &day) ||
      !DatePart(second + 1, slashed + strlen(slashed), &year))
    return 0;
  if (year < 0 || year > 99 || month < 1 || month > 12 || day < 1) return 0;
  int last = kMonthDays[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
  if (day > last) return 0;
  strcpy(out, PictureFormat("00/00/00", month * 10000 + day * 100 + year));
  return 1;
}
