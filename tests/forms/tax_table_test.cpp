// TaxFromTable against the 1995 Tax Table rebuilt row by row from the rate
// schedules (tax at the row's midpoint, rounded to the dollar), against the
// schedules themselves from $100,000 up, and at the worked rows.
#include "forms/tax_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The published 1995 schedules: where each bracket starts and its rate in
// tenths of a percent. The tax at each start is accumulated from the rates
// below it and checked against the printed figures.
struct Start {
  int64_t over;  // dollars
  int64_t rate;  // tenths of a percent
};
const std::vector<Start> kX = {{0, 150}, {23350, 280}, {56550, 310}, {117950, 360}, {256500, 396}};
const std::vector<Start> kY1 = {{0, 150}, {39000, 280}, {94250, 310}, {143600, 360}, {256500, 396}};
const std::vector<Start> kY2 = {{0, 150}, {19500, 280}, {47125, 310}, {71800, 360}, {128250, 396}};
const std::vector<Start> kZ = {{0, 150}, {31250, 280}, {80750, 310}, {130800, 360}, {256500, 396}};

const std::vector<Start>& ScheduleOf(int status) {
  switch (status) {
    case 2:
    case 5:
      return kY1;
    case 3:
      return kY2;
    case 4:
      return kZ;
    default:
      return kX;
  }
}

// Exact tax on an amount in cents, in thousandths of a cent.
int64_t ExactTax(int status, int64_t cents) {
  const auto& s = ScheduleOf(status);
  int64_t tax = 0;
  for (size_t b = 0; b < s.size(); ++b) {
    int64_t lo = s[b].over * 100;
    int64_t hi = b + 1 < s.size() ? s[b + 1].over * 100 : INT64_MAX;
    if (cents <= lo) break;
    tax += s[b].rate * ((cents < hi ? cents : hi) - lo);
  }
  return tax;
}

// A table row: the midpoint's exact tax rounded to the dollar.
int64_t RowTax(int status, int64_t lo, int64_t hi) {
  return (ExactTax(status, (lo + hi) * 50) + 50000) / 100000;
}

// The schedules' tax as figured on paper: to the cent, then to the dollar.
int64_t ScheduleTax(int status, int64_t income) {
  int64_t cents = (ExactTax(status, income * 100) + 500) / 1000;
  return (cents + 50) / 100;
}

TEST(TaxScheduleTest, PrintedTaxAtEachBracketStartFollowsFromTheRates) {
  struct Printed {
    int status;
    int64_t over;
    int64_t taxCents;
  };
  const Printed printed[] = {
      {1, 23350, 350250},  {1, 56550, 1279850}, {1, 117950, 3183250}, {1, 256500, 8171050},
      {2, 39000, 585000},  {2, 94250, 2132000}, {2, 143600, 3661850}, {2, 256500, 7726250},
      {3, 19500, 292500},  {3, 47125, 1066000}, {3, 71800, 1830925},  {3, 128250, 3863125},
      {4, 31250, 468750},  {4, 80750, 1854750}, {4, 130800, 3406300}, {4, 256500, 7931500},
  };
  for (const Printed& p : printed) {
    SCOPED_TRACE(testing::Message() << "status " << p.status << " over " << p.over);
    EXPECT_EQ(ExactTax(p.status, p.over * 100), p.taxCents * 1000);
  }
}

TEST(TaxFromTableTest, EveryRowOfTheTaxTableForEveryStatus) {
  std::vector<std::pair<int64_t, int64_t>> rows = {{0, 5}, {5, 15}, {15, 25}};
  for (int64_t lo = 25; lo < 3000; lo += 25) rows.push_back({lo, lo + 25});
  for (int64_t lo = 3000; lo < 100000; lo += 50) rows.push_back({lo, lo + 50});
  for (int status = 1; status <= 5; ++status) {
    int failures = 0;
    for (auto [lo, hi] : rows) {
      int64_t expected = RowTax(status, lo, hi);
      for (int64_t income = lo; income < hi && failures < 5; ++income) {
        int32_t got = TaxFromTable(status, static_cast<int32_t>(income));
        if (got != expected) {
          ++failures;
          ADD_FAILURE() << "status " << status << " income " << income << ": " << got << " != " << expected;
        }
      }
    }
  }
}

TEST(TaxFromTableTest, RateSchedulesFrom100000Up) {
  std::vector<int64_t> incomes;
  for (int64_t income = 100000; income <= 400000; income += 13) incomes.push_back(income);
  for (const auto* s : {&kX, &kY1, &kY2, &kZ}) {
    for (const Start& b : *s) {
      for (int64_t d = -1; d <= 1; ++d) {
        if (b.over + d >= 100000) incomes.push_back(b.over + d);
      }
    }
  }
  incomes.push_back(1000000);
  incomes.push_back(21474836);  // the last income whose cents fit 32 bits
  incomes.push_back(21474837);
  for (int status = 1; status <= 5; ++status) {
    for (int64_t income : incomes) {
      ASSERT_EQ(TaxFromTable(status, static_cast<int32_t>(income)), ScheduleTax(status, income))
          << "status " << status << " income " << income;
    }
  }
}

TEST(TaxFromTableTest, WorkedRowsAndEdges) {
  struct Case {
    int status;
    int32_t income;
    int32_t tax;
  };
  const Case cases[] = {
      {1, -5000, 0}, {1, 0, 0},       {1, 4, 0},         {1, 5, 2},         {1, 14, 2},
      {1, 15, 3},    {1, 24, 3},      {1, 25, 6},        {1, 49, 6},        {1, 3000, 454},
      {1, 3049, 454}, {1, 2999, 448},  // $25 row 2,975-3,000: midpoint 2,987.50
      {1, 25000, 3972}, {2, 25000, 3754},
      // 99,999 is in the row 99,950-100,000 (midpoint 99,975); 100,000 is exact.
      {1, 99999, 26260}, {1, 100000, 26268},
      {3, 47125, 10660},  // the row whose midpoint is the bracket start
      {1, 300000, 98937},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TaxFromTable(c.status, c.income), c.tax) << "status " << c.status << " income " << c.income;
  }
}

TEST(TaxFromTableTest, QualifyingWidowIsTaxedAsJointEverywhere) {
  for (int32_t income = -10; income <= 400000; ++income) {
    ASSERT_EQ(TaxFromTable(5, income), TaxFromTable(2, income)) << income;
  }
  EXPECT_EQ(TaxFromTable(5, INT32_MAX), TaxFromTable(2, INT32_MAX));
}

TEST(TaxFromTableTest, LargestIncomeDoesNotOverflow) {
  // 81,710.50 + 39.6% of (2,147,483,647 - 256,500).
  EXPECT_EQ(TaxFromTable(1, INT32_MAX), 850383661);
}

TEST(TaxFromTableTest, BracketTopsOfTheWorksheet) {
  const int32_t top15[] = {23350, 39000, 19500, 31250, 39000};
  const int32_t top28[] = {56550, 94250, 47125, 80750, 94250};
  for (int status = 1; status <= 5; ++status) {
    EXPECT_EQ(TopOf15PercentBracket(status), top15[status - 1]);
    EXPECT_EQ(TopOf28PercentBracket(status), top28[status - 1]);
  }
}

}  // namespace
