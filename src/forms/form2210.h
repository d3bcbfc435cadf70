// Form 2210 of 1995 (underpayment of estimated tax), record "2210A": the
// rows and columns its rules walk, stated from the record source's names
// (records/2210A.h), the day numbers its dates are compared by, and the
// detail list of single penalty amounts that the last computation left for
// the printed page 2.
#pragma once
#include <cstdint>

#include "records/2210A.h"

namespace f2210 {
namespace r = record_2210a;
// Prior year's tax (screen 2210B).
constexpr int kPriorTaxForLine12 = r::kPriorLine13TaxForLine12;  // line 12: A30, or 110% of it
constexpr int kPriorTax = r::kPriorLine1Tax;             // 1994 tax after credits, entered
constexpr int kPriorAdded = r::kPriorLine6Added;         // A25..A29
constexpr int kPriorTotal = r::kPriorLine7Total;         // A21 + A22
constexpr int kPriorSubtracted = r::kPriorLine10Credits;  // A32..A34
// A25..A29 entered (A28, A29 described)
constexpr int kPriorAddedFirst = r::kPriorLine2SelfEmploymentTax;
constexpr int kPriorAddedLast = r::kPriorLine6OtherTax2;
constexpr int kPriorAdjusted = r::kPriorLine11Tax;       // A23 - A24
constexpr int kPriorAgi = r::kPriorLine12Agi;            // compared with the 110% threshold
constexpr int kPriorSubtractedFirst = r::kPriorLine8EarnedIncomeCredit;
constexpr int kPriorSubtractedLast = r::kPriorLine9FuelCredit + 1;  // A34 is not shown and stays 0

// Current year (screen 2210C).
constexpr int kTaxAfterCredits = r::kLine2TaxAfterCredits;   // line 2
constexpr int kOtherTaxes = r::kLine3OtherTaxes;             // line 3: A10..A14
constexpr int kTaxPlusOther = r::kLine4Total;                // line 4
constexpr int kCredits = r::kLine7Credits;                   // line 7: A17 + A18
constexpr int kCurrentTax = r::kLine8CurrentTax;             // line 8
constexpr int kWithholding = r::kLine10Withholding;          // line 10: A15 + A16
constexpr int kAfterWithholding = r::kLine11AfterWithholding;  // line 11
constexpr int kPriorYearLine12 = r::kLine12PriorYearTax;     // line 12
constexpr int kRequiredAnnual = r::kLine13RequiredAnnual;    // line 13
constexpr int kOtherTaxesFirst = r::kLine3SelfEmploymentTax;  // SE tax, AMT, recapture, two entered
constexpr int kOtherTaxesLast = r::kLine3OtherTax2;
constexpr int kFederalWithheld = r::kLine10FederalWithheld;
constexpr int kOtherWithholding = r::kLine10OtherWithholding;  // entered
constexpr int kEic = r::kLine5EarnedIncomeCredit;
constexpr int kFuelCredit = r::kLine6FuelCredit;
constexpr int kNinetyPercent = r::kLine9NinetyPercent;       // line 9

// Section A (screen 2210E), column k = 0..3 for (a)..(d): each row starts
// at its column (a), or (b) where the row has no column (a).
constexpr int kPaidByDueDate = r::kLine22aPaid;              // line 22
constexpr int kInstallment = r::kLine21aInstallment;         // line 21
constexpr int kCarriedOverpayment = r::kLine23bCarriedOverpayment;  // columns b..d, line 23
constexpr int kLine24 = r::kLine24bTotal;
constexpr int kLine25 = r::kLine25bPreviousApplied;
constexpr int kLine26 = r::kLine26aAvailable;
constexpr int kLine27 = r::kLine27bExcess - 1;               // column (a) not shown, always 0
constexpr int kUnderpayment = r::kLine28aUnderpayment;       // line 28
constexpr int kOverpayment = r::kLine29aOverpayment;         // line 29
constexpr int kEnteredInstallment = r::kLine21aAnnualizedInstallment;  // annualized income method
constexpr int kWithheldShare = r::kLine22aWithheldShare;

// Section B (screen 2210F): days and penalty of each column in each rate
// period start at these fields, two fields per column.
constexpr int kPeriodFields[3] = {r::kLine30aDays, r::kLine32aDays, r::kLine34aDays};
constexpr int kPenaltyTotal = r::kPenaltyBeforeAdjustment;
constexpr int kPenalty = r::kLine36Penalty;
constexpr int kAdjustment = r::kLine36Adjustment;            // entered, kept as 0 or negative

// Payments (screen 2210D): the 1994 overpayment applied (from Form 1040
// line 56) as of 04/15/95, the 1995 estimated tax payments entered with
// their dates, the balance due; the date of payment i (from 0) is the text
// at kPaymentDate + 8 * i.
constexpr int kAppliedPayment = r::kPayment1AppliedOverpayment;
constexpr int kFirstPayment = r::kPayment1AppliedOverpayment;
constexpr int kFirstEstimatedPayment = r::kPayment2;
constexpr int kLastEstimatedPayment = r::kPayment8;
constexpr int kLastPayment = r::kBalanceDue;
constexpr int kBalanceDue = r::kBalanceDue;
constexpr int kPaymentDate = r::kPayment1Date;
constexpr int kBalanceDueDate = r::kBalanceDueDate;
constexpr int kDateLength = r::kPayment1DateLength;

// Text positions.
constexpr int kReasons = r::kLine1aWaiver;               // four "Y"/"N" boxes of Part I
constexpr int kNoTax1994 = r::kNoTax1994;                // "Y": the 1994 return covered 12
                                                         // months and showed no tax
constexpr int kAnnualizedFlag = r::kAnnualizedUsed;      // "Y" when the annualized
                                                         // installments are used
constexpr int kPriorAddedText1 = r::kPriorOtherTax1Description;  // descriptions of the other taxes
constexpr int kPriorAddedText2 = r::kPriorOtherTax2Description;
constexpr int kOtherTaxText1 = r::kOtherTax1Description;
constexpr int kOtherTaxText2 = r::kOtherTax2Description;
constexpr int kDescriptionLength = r::kOtherTax1DescriptionLength;

// The rows above run over consecutive fields.
static_assert(r::kLine22dPaid == kPaidByDueDate + 3 && r::kLine21dInstallment == kInstallment + 3);
static_assert(r::kLine23dCarriedOverpayment == kCarriedOverpayment + 2 &&
              r::kLine24dTotal == kLine24 + 2 && r::kLine25dPreviousApplied == kLine25 + 2);
static_assert(r::kLine26dAvailable == kLine26 + 3 && r::kLine27dExcess == kLine27 + 3);
static_assert(r::kLine28dUnderpayment == kUnderpayment + 3 &&
              r::kLine29dOverpayment == kOverpayment + 3);
static_assert(r::kLine21dAnnualizedInstallment == kEnteredInstallment + 3 &&
              r::kLine22dWithheldShare == kWithheldShare + 3);
static_assert(r::kLine1dJointOneYear == kReasons + 3);
static_assert(r::kPriorLine6OtherTax2 == kPriorAddedFirst + 4 &&
              r::kLine3OtherTax2 == kOtherTaxesFirst + 4);
static_assert(r::kPayment8 == kFirstPayment + 7 &&
              r::kPayment8Date == kPaymentDate + 7 * kDateLength);
static_assert(r::kLine31bPenalty == kPeriodFields[0] + 3 &&
              r::kLine33cPenalty == kPeriodFields[1] + 5 &&
              r::kLine35dPenalty == kPeriodFields[2] + 7);
}  // namespace f2210

// The day number of a date text "MM/DD/YY" (8 characters): days from
// 31 December 1979, two-digit years from 80 counted. A blank date, or one
// that is not a date, gives kNoDate, later than every real date.
constexpr int32_t kNoDate = 32000;
int32_t DayNumber(const char* text);

// One single penalty amount of the last computation: rate period 1..3,
// column 0..3 (a..d), the days it ran and the amount.
struct PenaltyDetail {
  int period;
  int column;
  int32_t days;
  int32_t amount;
};
constexpr int kMaxPenaltyDetails = 128;
int PenaltyDetailCount();
const PenaltyDetail& PenaltyDetailAt(int i);  // i in 0..count-1
