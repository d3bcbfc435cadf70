// Rounding of MulDivRound and PercentOf, limits, sums and clearing of the
// current record's fields, and FormatAmountInto.
#include "forms/arithmetic.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "forms_fixture.h"

namespace {

TEST(MulDivRoundTest, RoundsHalfAwayFromZero) {
  struct Case {
    int32_t a, b, c, result;
  };
  const Case cases[] = {
      {7, 1, 2, 4},    {-7, 1, 2, -4},  {7, -1, 2, -4},  {-7, -1, 2, 4},
      {5, 1, 2, 3},    {3, 1, 2, 2},    {1, 1, 4, 0},    {3, 1, 4, 1},
      {2, 1, 4, 1},    {-2, 1, 4, -1},  {-1, 1, 4, 0},
      // Odd divisors: below half stays down, above goes up.
      {1, 3, 7, 0},    {4, 1, 7, 1},    {1, 1, 3, 0},    {2, 1, 3, 1},
      {182, 1, 365, 0}, {183, 1, 365, 1},
      // A divisor of 1 is plain multiplication.
      {5, 3, 1, 15},   {-5, 3, 1, -15},
      // Any zero operand gives 0 (a zero divisor included).
      {0, 5, 3, 0},    {5, 0, 3, 0},    {5, 3, 0, 0},
      // The product is formed exactly.
      {100000, 100000, 1000, 10000000}, {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
      {INT32_MIN, 1, 1, INT32_MIN},      {INT32_MIN, 3, 6, INT32_MIN / 2},
      // Results beyond 32 bits are held at the limit.
      {INT32_MAX, 2, 1, INT32_MAX},      {INT32_MIN, -1, 1, INT32_MAX}, {INT32_MIN, 2, 1, INT32_MIN},
      // A negative divisor flips the sign.
      {7, 1, -2, -4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
  }
}

TEST(MulDivRoundTest, WideFormKeepsCents) {
  EXPECT_EQ(MulDivRoundWide(396, int64_t(214722714700), 1000), int64_t(85030195021));
  EXPECT_EQ(MulDivRoundWide(150, 1250, 1000), 188);  // 187.5 cents
  EXPECT_EQ(MulDivRoundWide(-150, 1250, 1000), -188);
}

TEST(PercentOfTest, TenthsOfAPercent) {
  struct Case {
    int32_t rate, x, result;
  };
  const Case cases[] = {
      {75, 20000, 1500}, {500, 3, 2}, {500, -3, -2}, {29, 1000, 29}, {150, 5, 1},
      {150, 3, 0},       {280, 30000, 8400},         {1000, 123, 123}, {0, 999, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentOf(c.rate, c.x), c.result) << c.rate << " of " << c.x;
}

TEST(AmountLimitsTest, MinMaxNonNeg) {
  EXPECT_EQ(MinAmt(-3, 2), -3);
  EXPECT_EQ(MaxAmt(-3, 2), 2);
  EXPECT_EQ(MaxAmt(INT32_MIN, -1), -1);
  EXPECT_EQ(NonNeg(-1), 0);
  EXPECT_EQ(NonNeg(0), 0);
  EXPECT_EQ(NonNeg(17), 17);
}

class FieldOpsTest : public FormsTest {};

TEST_F(FieldOpsTest, SumAndZeroWorkOnTheCurrentRecord) {
  for (int i = 0; i < 10; ++i) g_screenRecord.values[i] = i + 1;
  EXPECT_EQ(SumFields(2, 4), 3 + 4 + 5);
  EXPECT_EQ(SumFields(4, 4), 5);
  EXPECT_EQ(SumFields(5, 4), 0);
  ZeroFields(5, 4);
  EXPECT_EQ(g_screenRecord.values[4], 5);
  ZeroFields(1, 3);
  EXPECT_EQ(g_screenRecord.values[0], 1);
  EXPECT_EQ(g_screenRecord.values[1], 0);
  EXPECT_EQ(g_screenRecord.values[3], 0);
  EXPECT_EQ(g_screenRecord.values[4], 5);

  // The same calls act on the work record once it is current.
  g_workRecord.values[2] = 40;
  g_workRecord.values[3] = 2;
  MakeCurrent(&g_workRecord);
  EXPECT_EQ(SumFields(2, 4), 42);
  ZeroFields(2, 2);
  EXPECT_EQ(g_workRecord.values[2], 0);
  EXPECT_EQ(g_screenRecord.values[4], 5);
}

TEST_F(FieldOpsTest, RangesBeyondTheRecordStayInside) {
  g_screenRecord.values[199] = 7;
  g_screenRecord.values[0] = 5;
  EXPECT_EQ(SumFields(195, 400), 7);
  EXPECT_EQ(SumFields(-10, 0), 5);
  ZeroFields(199, 300);  // must not write past the 200 amounts
  EXPECT_EQ(g_screenRecord.values[199], 0);
}

TEST_F(FieldOpsTest, SumIsHeldAtTheLimit) {
  g_screenRecord.values[0] = INT32_MAX;
  g_screenRecord.values[1] = 10;
  EXPECT_EQ(SumFields(0, 1), INT32_MAX);
  g_screenRecord.values[0] = INT32_MIN;
  g_screenRecord.values[1] = -10;
  EXPECT_EQ(SumFields(0, 1), INT32_MIN);
}

TEST(FormatAmountIntoTest, PlacesTheAmountEndingBeforeTheColumn) {
  struct Case {
    int32_t x;
    int column;
    const char* text;  // the first 16 characters afterwards
  };
  const Case cases[] = {
      {0, 15, "FORM 2106......."},
      {1234, 15, "FORM 210 1,234.."},
      {-1234, 15, "FORM 2 (1,234.)."},
      {5, 15, "FORM 2106... 5.."},
      {999999, 15, "FORM 2 999,999.."},
      {1234567, 15, "FORM 1,234,567.."},  // seven digits keep them all
      {1234, 4, "234. 2106......."},  // what falls before position 0 is dropped
  };
  for (const Case& c : cases) {
    char text[40];
    std::memset(text, '.', sizeof text);
    std::memcpy(text, "FORM 2106", 9);
    FormatAmountInto(text, c.column, c.x);
    EXPECT_EQ(std::string(text, 16), c.text) << c.x;
    EXPECT_EQ(text[39], '.');
  }
}

}  // namespace
