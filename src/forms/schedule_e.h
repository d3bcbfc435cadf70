// The record layout of Schedule E: one rental or royalty property per
// letter "E010" (the letter at text position 0), the Part I totals "E020",
// partnerships and S corporations "E030", estates and trusts "E040", REMICs
// and the summary "E050". Amounts in whole dollars.
#pragma once

namespace sched_e {

// "E010", line by line.
constexpr int kKindLocation = 200;     // line 1, two texts of 40 at 200 and 240
constexpr int kKindLocationLength = 40;
constexpr int kPersonalUse = 1;        // line 2, "Y" or "N"
constexpr int kRents = 1;              // line 3
constexpr int kRoyalties = 2;          // line 4
constexpr int kFirstExpense = 3;       // lines 5-17 in fields 3-15
constexpr int kOtherExpense = 16;      // line 18, fields 16-20
constexpr int kOtherExpenses = 5;
constexpr int kExpenseTotal = 21;      // line 19
constexpr int kDepreciation = 22;      // line 20
constexpr int kTotalExpenses = 23;     // line 21
constexpr int kIncomeOrLoss = 24;      // line 22
constexpr int kNotDeductible = 25;     // part of line 23, sign ignored
constexpr int kDeductibleLoss = 26;    // line 23
constexpr int kResult = 30;            // carried to the summary
// Line 18 descriptions: the first 15 characters, the others 22; shared by
// the properties of one printed page (check code 9).
constexpr int kOtherDescription[kOtherExpenses] = {44, 66, 88, 110, 132};
constexpr int kFirstDescriptionLength = 15;
constexpr int kDescriptionLength = 22;
constexpr int kSharedCheck = 9;
constexpr int kPropertiesPerPage = 3;

// "E020".
constexpr int kTotalIncome = 1;        // line 24
constexpr int kTotalLosses = 2;        // line 25
constexpr int kPartITotal = 5;         // line 26

// "E030", rows r = 0..4; amount columns (g) to (k) at 1 + 6c + r, totals 6 + 6c.
constexpr int kPartnershipRows = 5;
constexpr int kPartnershipColumns = 5;
constexpr int kPartnershipName = 20;   // + 46r, 32 characters
constexpr int kPartnershipEin = 54;    // + 46r, 11 characters
constexpr int kPartnershipStride = 46;
constexpr int kPartnershipKind = 0;    // + 4r: "P", "S" or blank
constexpr int kForeignBox = 1;         // + 4r
constexpr int kAllAtRisk = 2;          // + 4r
constexpr int kSomeNotAtRisk = 3;      // + 4r
constexpr int kLine29 = 31;
constexpr int kLine30 = 32;
constexpr int kLine31 = 33;

// "E040", rows r = 0..2; amount columns (c) to (f) at 1 + 6c + r, totals 6 + 6c.
constexpr int kEstateRows = 3;
constexpr int kEstateColumns = 4;
constexpr int kEstateName = 20;        // + 70r, 50 characters
constexpr int kEstateEin = 70;         // + 70r, 11 characters
constexpr int kEstateStride = 70;
constexpr int kLine34 = 25;
constexpr int kLine35 = 26;
constexpr int kLine36 = 27;

// "E050".
constexpr int kRemicName = 20;         // 15 characters
constexpr int kRemicEin = 35;          // 11 characters
constexpr int kExcessInclusion = 1;
constexpr int kRemicTaxableIncome = 2;
constexpr int kRemicIncome = 3;
constexpr int kLine38 = 4;
constexpr int kFarmRental = 5;         // line 39
constexpr int kLine40 = 15;
constexpr int kFarmingReconciliation = 16;  // line 41
constexpr int kProfessionalReconciliation = 17;  // line 42

}  // namespace sched_e
