// Day numbers of the dates on Form 2210: a "MM/DD/YY" text becomes the count
// of days from 31 December 1979, so that dates compare and subtract as
// numbers. February has 29 days in a two-digit year divisible by 4.
#include "forms/form2210.h"

namespace {

constexpr int kFirstYear = 80;
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool Leap(int year) { return year % 4 == 0; }

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The two digits at text[at], or -1.
int TwoDigits(const char* text, int at) {
  if (!Digit(text[at]) || !Digit(text[at + 1])) return -1;
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

int32_t DayNumber(const char* text) {
  // Blank, or not a date the field engine would have taken; a short text
  // is read no further than its end.
  int month = TwoDigits(text, 0);
  if (month < 1 || month > 12 || text[2] != '/') return kNoDate;
  int day = TwoDigits(text, 3);
  if (day < 1 || day > 31 || text[5] != '/') return kNoDate;
  int year = TwoDigits(text, 6);
  if (year < 0) return kNoDate;
  int32_t n = day;
  for (int m = 0; m < month - 1; ++m) n += (m == 1 && Leap(year)) ? 29 : kMonthDays[m];
  for (int y = kFirstYear; y < year; ++y) n += Leap(y) ? 366 : 365;
  return n;
}
