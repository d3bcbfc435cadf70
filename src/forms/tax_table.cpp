// Tax Table and Tax Rate Schedules of 1995. The table's rows are the
// schedule's tax at the row's midpoint; both work in cents and round to the
// dollar at the end, 50 cents and more going up.
#include "forms/tax_table.h"

#include "forms/arithmetic.h"

namespace {

struct Bracket {
  int64_t thresholdCents;
  int64_t taxAtThresholdCents;
};

// 1995 rates, tenths of a percent: 15%, 28%, 31%, 36%, 39.6%.
constexpr int32_t kRates[5] = {150, 280, 310, 360, 396};

// 1995 Schedules X (single), Y-1 (joint and qualifying widow(er)),
// Y-2 (married filing separately) and Z (head of household).
constexpr Bracket kSchedules[4][5] = {
    {{0, 0}, {2335000, 350250}, {5655000, 1279850}, {11795000, 3183250}, {25650000, 8171050}},
    {{0, 0}, {3900000, 585000}, {9425000, 2132000}, {14360000, 3661850}, {25650000, 7726250}},
    {{0, 0}, {1950000, 292500}, {4712500, 1066000}, {7180000, 1830925}, {12825000, 3863125}},
    {{0, 0}, {3125000, 468750}, {8075000, 1854750}, {13080000, 3406300}, {25650000, 7931500}},
};

// The Tax Table covers taxable incomes below $100,000: $25 rows below
// $3,000, $50 rows from there; the first three rows are fixed amounts.
constexpr int32_t kTableLimit = 100000;
constexpr int32_t kNarrowRowLimit = 3000;

const Bracket* ScheduleFor(int32_t status) {
  switch (status) {
    case 2:
    case 5:
      return kSchedules[1];
    case 3:
      return kSchedules[2];
    case 4:
      return kSchedules[3];
    default:
      return kSchedules[0];
  }
}

}  // namespace

int32_t TaxFromTable(int32_t status, int32_t income) {
  if (income < 5) return 0;
  if (income < 15) return 2;
  if (income < 25) return 3;
  int64_t cents;
  if (income < kNarrowRowLimit) {
    cents = int64_t(income / 25) * 2500 + 1250;
  } else if (income < kTableLimit) {
    cents = int64_t(income / 50) * 5000 + 2500;
  } else {
    cents = int64_t(income) * 100;
  }
  const Bracket* schedule = ScheduleFor(status);
  int b = 4;
  while (b > 0 && schedule[b].thresholdCents > cents) --b;
  int64_t tax = schedule[b].taxAtThresholdCents +
                MulDivRoundWide(kRates[b], cents - schedule[b].thresholdCents, 1000);
  return static_cast<int32_t>((tax + 50) / 100);
}

int32_t TopOf15PercentBracket(int32_t status) {
  return static_cast<int32_t>(ScheduleFor(status)[1].thresholdCents / 100);
}

int32_t TopOf28PercentBracket(int32_t status) {
  return static_cast<int32_t>(ScheduleFor(status)[2].thresholdCents / 100);
}
