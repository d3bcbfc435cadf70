// Form 1040 line 34's standard deduction of 1995: the amount of the filing
// status, the additional amount for each line 33a box, and the worksheet of
// a taxpayer whom someone else can claim as a dependent.
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/form1040.h"

namespace {
// By filing-status index: Single, joint, separate, head of household,
// qualifying widow(er).
constexpr int32_t kBasic[5] = {3900, 6550, 3275, 5750, 6550};
constexpr int32_t kPerBox[5] = {950, 750, 750, 950, 750};
// A dependent's standard deduction is at least this much.
constexpr int32_t kDependentMinimum = 650;
}  // namespace

int32_t StandardDeduction(int statusIndex, int boxes, bool dependent, int32_t earnedIncome) {
  if (statusIndex < 0 || statusIndex > 4) statusIndex = 0;
  int32_t basic = kBasic[statusIndex];
  if (dependent) basic = MinAmt(MaxAmt(earnedIncome, kDependentMinimum), basic);
  return Add({basic, int64_t(kPerBox[statusIndex]) * boxes});
}
