// The regular income tax of 1995 on a taxable income: the Tax Table below
// $100,000 (the schedule's tax at the midpoint of the $25 or $50 row) and the
// Tax Rate Schedules X, Y-1, Y-2 and Z from $100,000 up.
#pragma once
#include <cstdint>

// status 1 Single, 2 Married filing jointly, 3 Married filing separately,
// 4 Head of household, 5 Qualifying widow(er) (taxed as 2); any other status
// is taxed as Single. income in whole dollars; the result in whole dollars,
// 0 for an income below 5 (negative included).
int32_t TaxFromTable(int32_t status, int32_t income);

// Tops of the 15% and 28% brackets of the status's schedule, in dollars
// (Single: 23,350 and 56,550); the capital gain tax worksheet uses them.
int32_t TopOf15PercentBracket(int32_t status);
int32_t TopOf28PercentBracket(int32_t status);
