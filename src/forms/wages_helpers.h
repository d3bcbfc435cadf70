// Helpers of the wage and earned income worksheets (W-2s, other income,
// supplemental schedules, the earned income credit, and the pension, social
// security and IRA worksheets): cents rounded to whole dollars when posted,
// yes/no letters, and the 1995 earned income credit by the credit table.
#pragma once
#include <cstdint>

#include "forms/figures_1995.h"

// Cents to whole dollars, half a dollar rounding away from zero.
constexpr int32_t CentsToDollars(int32_t cents) {
  int32_t dollars = cents / 100, rest = cents % 100;  // no overflow at the limits
  return dollars + (rest >= 50 ? 1 : rest <= -50 ? -1 : 0);
}
// The same for sums of cents kept in 64 bits (the sum of many W-2s).
constexpr int32_t CentsToDollars(int64_t cents) {
  int64_t dollars = cents / 100, rest = cents % 100;
  return static_cast<int32_t>(dollars + (rest >= 50 ? 1 : rest <= -50 ? -1 : 0));
}

constexpr char YesNoChar(bool yes) { return yes ? 'Y' : 'N'; }

// The most social security tax one employer withholds in 1995, in cents.
constexpr int32_t kMaxSocialSecurityTaxCents = figures_1995::kMaxSocialSecurityTaxCents;

// The 1995 earned income credit for an income x (whole dollars) and n
// qualifying children (0, 1, 2; more count as 2), figured as the credit
// table does: at the middle of the income's $50 bracket.
int32_t EarnedIncomeCredit(int32_t x, int n);
// The limits the credit's eligibility questions test against, by n.
int32_t EicIncomeLimit(int n);
int32_t EicAgiStart(int n);
