// Form 1040 line 34's standard deduction of 1995: the amount of the filing
// status, the additional amount for each line 33a box, and the worksheet of
// a taxpayer whom someone else can claim as a dependent.
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/form1040.h"
#include "forms/return_summary.h"

namespace {
// The basic standard deduction and the addition per box of line 33a.
constexpr ByFilingStatus<int32_t> kBasic = {3900, 6550, 3275, 5750, 6550};
constexpr ByFilingStatus<int32_t> kPerBox = {950, 750, 750, 950, 750};
// A dependent's standard deduction is at least this much.
constexpr int32_t kDependentMinimum = 650;
}  // namespace

int32_t StandardDeduction(FilingStatusIndex statusIndex, int boxes, bool dependent, int32_t earnedIncome) {
  if (statusIndex < 0 || statusIndex > 4) statusIndex = 0;
  int32_t basic = kBasic[statusIndex];
  if (dependent) basic = MinAmt(MaxAmt(earnedIncome, kDependentMinimum), basic);
  return Add({basic, int64_t(kPerBox[statusIndex]) * boxes});
}
