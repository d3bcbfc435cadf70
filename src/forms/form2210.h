// Form 2210 of 1995 (underpayment of estimated tax), record "2210A": the
// names of its amount fields and text positions, the day numbers its dates
// are compared by, and the detail list of single penalty amounts that the
// last computation left for the printed page 2.
#pragma once
#include <cstdint>

namespace f2210 {
// Prior year's tax (screen 2210B).
constexpr int kPriorTaxForLine12 = 19;   // line 12: A30, or 110% of it
constexpr int kPriorTax = 21;            // 1994 tax after credits, entered
constexpr int kPriorAdded = 22;          // A25..A29
constexpr int kPriorTotal = 23;          // A21 + A22
constexpr int kPriorSubtracted = 24;     // A32..A34
constexpr int kPriorAddedFirst = 25;     // A25..A29 entered (A28, A29 described)
constexpr int kPriorAddedLast = 29;
constexpr int kPriorAdjusted = 30;       // A23 - A24
constexpr int kPriorAgi = 31;            // compared with the 110% threshold
constexpr int kPriorSubtractedFirst = 32;
constexpr int kPriorSubtractedLast = 34; // A34 is not shown and stays 0

// Current year (screen 2210C).
constexpr int kTaxAfterCredits = 1;      // line 2
constexpr int kOtherTaxes = 2;           // line 3: A10..A14
constexpr int kTaxPlusOther = 3;         // line 4
constexpr int kCredits = 4;              // line 7: A17 + A18
constexpr int kCurrentTax = 5;           // line 8
constexpr int kWithholding = 6;          // line 10: A15 + A16
constexpr int kAfterWithholding = 7;     // line 11
constexpr int kPriorYearLine12 = 8;      // line 12
constexpr int kRequiredAnnual = 9;       // line 13
constexpr int kOtherTaxesFirst = 10;     // SE tax, AMT, recapture, two entered
constexpr int kOtherTaxesLast = 14;
constexpr int kFederalWithheld = 15;
constexpr int kOtherWithholding = 16;    // entered
constexpr int kEic = 17;
constexpr int kFuelCredit = 18;
constexpr int kNinetyPercent = 20;       // line 9

// Section A (screen 2210E), column k = 0..3 for (a)..(d).
constexpr int kPaidByDueDate = 35;       // A35..A38
constexpr int kInstallment = 39;         // A39..A42, line 21
constexpr int kCarriedOverpayment = 43;  // A43..A45 (columns b..d), line 23
constexpr int kLine24 = 46;              // A46..A48
constexpr int kLine25 = 49;              // A49..A51
constexpr int kLine26 = 52;              // A52..A55
constexpr int kLine27 = 56;              // A56 (always 0), A57..A59
constexpr int kUnderpayment = 60;        // A60..A63, line 28
constexpr int kOverpayment = 64;         // A64..A67, line 29
constexpr int kEnteredInstallment = 92;  // A92..A95, annualized income method
constexpr int kWithheldShare = 96;       // A96..A99

// Section B (screen 2210F): days and penalty of each column in each rate
// period start at these fields, two fields per column.
constexpr int kPeriodFields[3] = {70, 74, 80};
constexpr int kPenaltyTotal = 90;
constexpr int kPenalty = 91;
constexpr int kAdjustment = 109;         // entered, kept as 0 or negative

// Payments (screen 2210D): A100 the 1994 overpayment applied (from Form 1040
// line 56) as of 04/15/95, A101..A107 the 1995 estimated tax payments
// entered with their dates, A108 the balance due; the date of A(100 + i) is
// the text at kPaymentDate + 8 * i.
constexpr int kAppliedPayment = 100;
constexpr int kFirstPayment = 100;
constexpr int kFirstEstimatedPayment = 101;
constexpr int kLastEstimatedPayment = 107;
constexpr int kLastPayment = 108;
constexpr int kBalanceDue = 108;
constexpr int kPaymentDate = 20;
constexpr int kBalanceDueDate = 84;
constexpr int kDateLength = 8;

// Text positions.
constexpr int kReasons = 0;              // four "Y"/"N" boxes of Part I
constexpr int kNoTax1994 = 4;            // "Y": the 1994 return covered 12
                                         // months and showed no tax
constexpr int kAnnualizedFlag = 10;      // "Y" when A92..A95 are used
constexpr int kPriorAddedText1 = 100;    // descriptions of A28, A29
constexpr int kPriorAddedText2 = 130;
constexpr int kOtherTaxText1 = 160;      // descriptions of A13, A14
constexpr int kOtherTaxText2 = 190;
constexpr int kDescriptionLength = 30;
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
