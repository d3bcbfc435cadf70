// The 1995 earned income credit as the credit table gives it: the credit is
// figured at the middle of each $50 bracket of income, rising through the
// phase-in, flat at the maximum, then falling to zero at the income limit.
#include <algorithm>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/wages_helpers.h"

namespace {

// One row per number of qualifying children (0, 1, 2). Amounts are whole
// dollars except where a scale is named.
struct EICParameters {
  int32_t phaseInRate;      // per 10,000
  int32_t phaseInEnd;       // the maximum credit applies from here
  int32_t maximumCredit;
  int32_t phaseOutStart;    // also the AGI below which AGI is not tested
  int32_t phaseOutRate;     // per 10,000,000, applied to dimes
  int32_t phaseOutEnd;      // in dimes
  int32_t lastBracketCredit;  // the short bracket just below the limit
  int32_t incomeLimit;      // no credit from here on
};

constexpr EICParameters kEic1995[3] = {
    {765, 4100, 314, 5150, 76500, 92300, 1, 9230},
    {3401, 6150, 2094, 11300, 159800, 243964, 4, 24396},
    {3600, 8600, 3110, 11300, 202200, 266728, 2, 26673},
};

const EICParameters& Row(int n) { return kEic1995[std::clamp(n, 0, 2)]; }

}  // namespace

int32_t EicIncomeLimit(int n) { return Row(n).incomeLimit; }
int32_t EicAgiStart(int n) { return Row(n).phaseOutStart; }

int32_t EarnedIncomeCredit(int32_t x, int n) {
  const EICParameters& p = Row(n);
  if (x <= 0 || x >= p.incomeLimit) return 0;
  int32_t lastBracket = p.incomeLimit / 50 * 50;
  int32_t middle = x / 50 * 50 + 25;
  if (middle == lastBracket + 25) return p.lastBracketCredit;
  if (x < p.phaseInEnd) return MulDivRound(middle, p.phaseInRate, 10000);
  if (x < p.phaseOutStart) return p.maximumCredit;
  return MulDivRound(p.phaseOutEnd - 10 * middle, p.phaseOutRate, 10000000);
}
