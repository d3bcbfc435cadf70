// The record layout of Schedule E beyond what its record sources name
// (data/records/E010.rec ... E050.rec): one rental or royalty property per
// letter "E010" (the letter at text position 0), the Part I totals "E020",
// partnerships and S corporations "E030", estates and trusts "E040", REMICs
// and the summary "E050". Amounts in whole dollars. The rows of Parts II
// and III are stated here by their first row's names and strides.
#pragma once

#include "records/E010.h"
#include "records/E030.h"
#include "records/E040.h"

namespace sched_e {

// "E010": lines 5-17 in fields 3-15, line 18's five other expenses after
// them; line 18's descriptions, the first 15 characters, the others 22, are
// shared by the properties of one printed page (check code 9).
constexpr int kOtherExpenses = 5;
constexpr int kOtherDescription[kOtherExpenses] = {
    record_e010::kLine18Description1, record_e010::kLine18Description2,
    record_e010::kLine18Description3, record_e010::kLine18Description4,
    record_e010::kLine18Description5};
constexpr int kFirstDescriptionLength = record_e010::kLine18Description1Length;
constexpr int kDescriptionLength = record_e010::kLine18Description2Length;
constexpr int kSharedCheck = 9;
constexpr int kPropertiesPerPage = 3;
constexpr int kPersonalUse = record_e010::kLine2PersonalUse;  // "Y" or "N"
constexpr int kResult = 30;  // line 22 or 23, carried to the summary; on no screen

// "E030", rows r = 0..4; amount columns (g) to (k) at 1 + 6c + r, totals
// 6 + 6c; texts of row r at the row A text + 46r, its letters and boxes at
// the row A one + 4r.
constexpr int kPartnershipRows = 5;
constexpr int kPartnershipColumns = 5;
constexpr int kPartnershipStride = record_e030::kLine27bName - record_e030::kLine27aName;
constexpr int kPartnershipBoxStride = record_e030::kLine27bKind - record_e030::kLine27aKind;
constexpr int kPartnershipKind = record_e030::kLine27aKind;  // "P", "S" or blank
constexpr int kForeignBox = record_e030::kLine27aForeign;
constexpr int kAllAtRisk = record_e030::kLine27aAllAtRisk;
constexpr int kSomeNotAtRisk = record_e030::kLine27aSomeNotAtRisk;

// "E040", rows r = 0..2; amount columns (c) to (f) at 1 + 6c + r, totals
// 6 + 6c; texts of row r at the row A text + 70r.
constexpr int kEstateRows = 3;
constexpr int kEstateColumns = 4;
constexpr int kEstateStride = record_e040::kLine32bName - record_e040::kLine32aName;

// Both parts: the amount of column c, row r, and the total of column c.
constexpr int ColumnAmount(int c, int r) { return 1 + 6 * c + r; }
constexpr int ColumnTotalField(int c) { return 6 + 6 * c; }
static_assert(ColumnAmount(0, 0) == record_e030::kLine28aGPassiveLoss &&
              ColumnTotalField(4) == record_e030::kLine28KNonpassiveIncomeTotal &&
              ColumnAmount(3, 2) == record_e040::kLine33cFNonpassiveIncome);

}  // namespace sched_e
