// The 1995 alternative minimum tax rules that Form 6251 applies and that the
// credit limit worksheets of Schedule R and Form 2441 repeat: the exemption
// and its phase-out threshold by filing status, the exemption after the
// phase-out, and the 26%/28% tax on the amount above the exemption. Each
// reads the return's current filing status every time it is called.
#pragma once
#include <cstdint>

// Exemption (line 22 before the phase-out): 33,750 single and head of
// household, 45,000 joint and qualifying widow(er), 22,500 separate.
int32_t MinimumTaxExemption();
// Alternative minimum taxable income above which the exemption shrinks:
// 112,500, 150,000 or 75,000 in the same order.
int32_t MinimumTaxThreshold();
// The exemption less 25% of the income above the threshold, not below 0.
int32_t ExemptionAfterPhaseOut(int32_t income);
// Line 24: 26% of line 23 up to 175,000 (87,500 separate), else 28% less
// 3,500 (1,750 separate).
int32_t MinimumTaxRate(int32_t line23);
