// Number pictures, typed numbers and typed dates, as tables of cases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/field_convert.h"
#include "screens/field_engine.h"

namespace {

struct PictureCase {
  const char* picture;
  int32_t value;
  const char* text;
  bool overflow;
};

const PictureCase kPictures[] = {
    // Parentheses around negatives, a blank sign cell for positives.
    {" ###,###.)", -1234, "  (1,234.)", false},
    {" ###,###.)", 1234, "   1,234. ", false},
    {"###>", -12, "(12)", false},
    {"##)", -12, "12)", false},  // no room for "("
    // The amount tails of length 9 and 8 (the first "," of the 8 made "#").
    {"#,###,##0-", 1234567, "1,234,567 ", false},
    {"#,###,##0-", -500, "      500-", false},
    {"#,###,##0-", 0, "        0 ", false},
    {"#,###,##0-", 9999999, "9,999,999 ", false},
    {"#,###,##0-", 12345678, "2,345,678 ", true},
    {"####,##0-", 1234567, "1234,567 ", false},
    // A leading sign floats right against the digits; a dollar sign too.
    {"-###,##0", -1234, "  -1,234", false},
    {"-###,##0", 1234, "   1,234", false},
    {"-#####0", -5, "     -5", false},
    {"$###,##0", 1234, "  $1,234", false},
    {"$###,##0-", -7, "      $7-", false},
    // Zeros always print; other characters are copied.
    {"00/00/00", 123195, "12/31/95", false},
    {"00/00/00", 10195, "01/01/95", false},
    {"###,###.00-", 50, "       .50 ", false},
    {"###,###.00-", -1234, "     12.34-", false},
};

TEST(PictureFormat, TableOfCases) {
  for (const PictureCase& c : kPictures) {
    bool overflow = !c.overflow;
    EXPECT_EQ(std::string(PictureFormat(c.picture, c.value, &overflow)), c.text)
        << c.picture << " " << c.value;
    EXPECT_EQ(overflow, c.overflow) << c.picture << " " << c.value;
  }
}

TEST(PictureFormat, MostNegativeValueDoesNotMisbehave) {
  bool overflow = false;
  EXPECT_EQ(std::string(PictureFormat("##,###,###,##0-", INT32_MIN, &overflow)),
            " 2,147,483,648-");
  EXPECT_FALSE(overflow);
}

struct NumberCase {
  const char* text;
  int decimals;
  int32_t value;
  bool valid;
};

const NumberCase kNumbers[] = {
    {"1,234", 0, 1234, true},
    {"12.345", 2, 1235, true},
    {"12.344", 2, 1234, true},
    {"500-", 0, -500, true},
    {"-500", 0, -500, true},
    {"  42  ", 0, 42, true},
    {"-0", 0, 0, true},
    {"1.5", 0, 2, true},
    {"1.4", 0, 1, true},
    {"-1.5", 0, -2, true},
    {"1.5", 2, 150, true},  // missing decimals are zeros
    {".5", 2, 50, true},
    {"123456789", 0, 123456789, true},
    {"1,2,3", 0, 123, true},
    {"1.2.3", 0, 0, false},
    {"1234567890", 0, 0, false},   // ten digits
    {"-5-", 0, 0, false},          // both signs
    {"12a", 0, 0, false},
    {"1 2", 0, 0, false},
    {"$100", 0, 0, false},
    {"500 -", 0, 0, false},
    {"999999999", 4, 0, false},    // beyond 32 bits once scaled
};

TEST(ParseNumber, TableOfCases) {
  for (const NumberCase& c : kNumbers) {
    g_errorText = nullptr;
    int32_t value = ParseNumber(c.text, c.decimals);
    if (c.valid) {
      EXPECT_EQ(g_errorText, nullptr) << c.text;
      EXPECT_EQ(value, c.value) << c.text;
    } else {
      ASSERT_NE(g_errorText, nullptr) << c.text;
      EXPECT_STREQ(g_errorText, "INVALID NUMERIC VALUE");
    }
  }
  g_errorText = nullptr;
}

struct DateCase {
  const char* text;
  bool lenient;
  int result;
  const char* out;  // nullptr: out stays untouched
};

const DateCase kDates[] = {
    {"123195", false, 1, "12/31/95"},
    {"12/31/95", false, 1, "12/31/95"},
    {"12 / 31 / 95", false, 1, "12/31/95"},
    {"2/29/96", false, 1, "02/29/96"},
    {"2/29/95", false, 0, nullptr},
    {"2/28/95", false, 1, "02/28/95"},
    {"2/29/00", false, 1, "02/29/00"},
    {"4/31/95", false, 0, nullptr},
    {"13/1/95", false, 0, nullptr},
    {"0/1/95", false, 0, nullptr},
    {"1/0/95", false, 0, nullptr},
    {"1/1/100", false, 0, nullptr},
    {"12/31", false, 0, nullptr},
    // Month, day and year must all be there.
    {"6/1/", false, 0, nullptr},
    {"6 / 1 / ", false, 0, nullptr},
    {"6//95", false, 0, nullptr},
    {"/1/95", false, 0, nullptr},
    {"6/1/", true, 0, nullptr},
    {"1a/2/95", false, 0, nullptr},
    {"VARIOUS", false, 0, nullptr},
    {"5", false, 0, nullptr},          // 00/00/05
    {"-123195", false, 0, nullptr},    // a sign is not part of a date
    {"9123195", false, 0, nullptr},    // seven digits are not MMDDYY
    // Lenient fields keep words and short or long numbers as typed.
    {"VARIOUS", true, 1, nullptr},
    {"10195", true, 1, "01/01/95"},
    {"123195", true, 1, "12/31/95"},
    {"5", true, 1, nullptr},
    {"1234567", true, 1, nullptr},
    {"12/31/1995", true, 1, nullptr},  // too long to be a date: kept
    {"12/31/1995", false, 0, nullptr},
    {"2/30/96", true, 0, nullptr},     // date-like but invalid
};

TEST(ParseDate, TableOfCases) {
  for (const DateCase& c : kDates) {
    char out[16];
    strcpy(out, "untouched");
    g_errorText = nullptr;
    EXPECT_EQ(ParseDate(out, c.text, c.lenient) != 0, c.result != 0)
        << c.text << (c.lenient ? " lenient" : " strict");
    EXPECT_STREQ(out, c.out ? c.out : "untouched") << c.text;
    EXPECT_EQ(g_errorText, nullptr) << c.text;
  }
}

}  // namespace
