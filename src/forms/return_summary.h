// The return summary: amount fields 10 to 309 of the taxpayer record "0010"
// through which the forms hand values to one another, the shared characters
// of its text area (412 to 511), the presence and Schedule E flag words, and
// the filing-status flags kept in memory. The field numbers are fixed: return
// files store the summary under them. A pair marked T/S holds the taxpayer's
// field at N and the spouse's at N + 1 (N + PersonIndex).
#pragma once
#include <array>
#include <cstdint>

#include "storage/record.h"

// Filing status in its two numberings. FilingStatusCode is what summary
// field 10 stores and the taxpayer screen shows, 1 to 5 (0 when none was
// typed); FilingStatusIndex is code - 1, 0 to 4, and indexes the tables of
// 1995 figures by status (ByFilingStatus).
enum FilingStatusCode : int32_t {
  kStatusSingle = 1,
  kStatusJoint = 2,
  kStatusSeparate = 3,
  kStatusHeadOfHousehold = 4,
  kStatusWidow = 5,  // qualifying widow(er)
};
using FilingStatusIndex = int;
constexpr int kFilingStatusCount = 5;
// A 1995 figure for each status, in index order: Single, joint, separate,
// head of household, qualifying widow(er).
template <typename T>
using ByFilingStatus = std::array<T, kFilingStatusCount>;
// The index of a stored code; an unknown code counts as Single.
constexpr FilingStatusIndex IndexOfStatus(int32_t code) {
  return code >= kStatusSingle && code <= kStatusWidow ? code - kStatusSingle : 0;
}

namespace summary {

constexpr int kFirst = 10;
constexpr int kLast = 309;

constexpr int kFilingStatus = 10;              // FilingStatusCode, 1..5
constexpr int kWages = 12;                     // T/S, Form 1040 line 7 part
constexpr int kSeW2Amount = 14;                // T/S, Schedule SE line 5a
constexpr int kSocSecTaxWithheld = 16;         // T/S, limited per employer
constexpr int kW2FederalWithheld = 18;         // T/S
constexpr int kW2StateWithheld = 20;           // T/S
constexpr int kForm4970Tax = 24;
constexpr int kOtherIncome = 25;
constexpr int kRecaptureTaxes = 26;            // line 49
constexpr int kLine7Wages = 27;
constexpr int kIncomeLessSocSec = 28;
constexpr int kAdjustmentsLessIra = 29;
constexpr int kTotalExemptions = 30;           // line 6e
constexpr int kTaxableRefunds = 31;            // line 10
constexpr int kTotalIncome = 32;               // line 22
constexpr int kKeoghDeduction = 33;            // line 27, first part
constexpr int kSepDeduction = 34;              // line 27, second part
constexpr int kTotalPayments = 35;             // line 61
constexpr int kAgi = 36;                       // line 31
constexpr int kTaxAfterCredits = 37;           // line 46
constexpr int kStandardDeduction = 38;         // 0 when line 33c is checked
constexpr int kTaxableIncomeUnlimited = 39;    // line 35 - line 36, may be < 0
constexpr int kLine38Tax = 40;                 // with the Form 8814 amount
constexpr int kLine40 = 41;
constexpr int kForeignTaxCredit = 42;          // line 43
constexpr int kEarlyWithdrawalPenalty = 43;    // line 28
constexpr int kForm4136Credit = 44;
constexpr int kFederalWithheld = 45;           // line 55
constexpr int kLine35 = 46;
constexpr int kTotalTax = 47;                  // line 54
constexpr int kAmountOwed = 48;                // owed > 0, refund < 0
constexpr int kAppliedToEstimate = 49;         // line 64
constexpr int kSchATaxes = 50;                 // Schedule A line 9
constexpr int kSchAReduction = 51;             // itemized deductions worksheet
constexpr int kSchAMiscAfterFloor = 52;        // Schedule A line 26
constexpr int kSchAMedical = 53;               // Schedule A line 4
constexpr int kSchATotal = 54;                 // Schedule A line 28
constexpr int kPresenceBits = 55;
constexpr int kTaxableInterest = 56;
constexpr int kTaxExemptInterest = 57;
constexpr int kOrdinaryDividends = 58;
constexpr int kCapitalGainDistributions = 59;
constexpr int kGrossInterest = 60;
constexpr int kGrossDividends = 61;
constexpr int kSchDShortTerm = 65;
constexpr int kSchDLongTerm = 66;
constexpr int kSchDResult = 67;                // to line 13
constexpr int kCapitalGainWorksheetTax = 68;   // 0 when the worksheet is not used
constexpr int kScheduleEBits = 69;
constexpr int kSchEPositive = 70;
constexpr int kSchENegative = 71;
constexpr int kSchEPart2 = 72;
constexpr int kSchEPart3 = 73;
constexpr int kSchEPart4 = 74;
constexpr int kSchETotal = 75;                 // line 40
constexpr int kElderlyCredit = 80;
constexpr int kEarnedIncomeCredit = 81;
constexpr int kSeLine3 = 82;                   // T/S
constexpr int kSeTax = 84;                     // T/S
constexpr int k2106ExcessReimbursement = 86;   // T/S
constexpr int k2106PerformingArtist = 88;      // T/S
constexpr int k2106ScheduleA = 90;             // T/S
constexpr int k2119ShortTermGain = 92;
constexpr int k2119LongTermGain = 93;
constexpr int kEstimatedTaxPenalty = 94;
constexpr int k2210Result = 95;
constexpr int kDependentCareCredit = 96;
constexpr int kNontaxableEarnedIncome = 97;
constexpr int kSchAMedicalBeforeFloor = 98;
constexpr int kSchAMortgageInterest = 99;
constexpr int kMovingExpenses = 100;
constexpr int kMovingExcessReimbursement = 101;
constexpr int kTaxableCareBenefits = 102;
constexpr int k6251Nol = 103;
constexpr int k6251PrivateBondInterest = 104;
constexpr int k6251Line24 = 105;
constexpr int kAlternativeMinimumTax = 106;
constexpr int kForm8615Tax = 107;
constexpr int k2106Impairment = 108;           // T/S
constexpr int kPensionsTotal = 110;
constexpr int kPensionsTaxable = 111;
constexpr int kSocSecTotal = 112;
constexpr int kSocSecTaxable = 113;
constexpr int kIraDeduction = 114;             // T/S
constexpr int kNondeductibleIra = 116;         // T/S
constexpr int kPensionWithheld = 118;
constexpr int kEstimatedPayments = 119;
constexpr int kIraDistributions = 120;         // T/S
constexpr int kTaxableIraDistributions = 122;  // T/S
constexpr int kExcessSocSec = 124;             // line 59
constexpr int kForm4952Amount = 125;           // Form 4952 line 4e
constexpr int kAdvanceEic = 126;               // T/S
constexpr int kFurtherStateWithheld = 128;     // T/S
constexpr int kSchCGross = 130;                // T/S
constexpr int kSchCNet = 132;                  // T/S
constexpr int kSchCGrossNonStatutory = 134;    // T/S
constexpr int kSchCNetNonStatutory = 136;      // T/S
constexpr int kStatutoryReceipts = 138;        // T/S
constexpr int kSchFGross = 140;                // T/S
constexpr int kSchFNet = 142;                  // T/S
constexpr int kSocSecWages = 144;              // T/S
constexpr int kW2Wages = 146;                  // T/S
constexpr int kW2Field16 = 148;                // T/S
constexpr int kW2Field17 = 150;                // T/S
constexpr int kSeOptionalAmount = 152;         // T/S
constexpr int kSeLine3Plus4b = 154;            // T/S
constexpr int kHalfSeTax = 156;                // T/S
constexpr int kUnreportedTips = 158;           // T/S
constexpr int kTipsSubjectToSocSec = 160;      // T/S
constexpr int k4137SocSecTax = 162;            // T/S
constexpr int k4137MedicareTax = 166;          // T/S
constexpr int kAppliedFrom1994 = 168;          // line 56 part: 1994 overpayment applied
constexpr int kRentalResultA = 244;            // ... Z at 269
constexpr int kRentalResultZ = 269;

}  // namespace summary

// Shared characters of the taxpayer record's text area (positions from 0).
namespace shared_text {

constexpr int kFirst = 412;
constexpr int kLast = 511;

constexpr int kCalcStatus = 412;             // 'C' needs a complete calculation, ' ' done
constexpr int kCalcFilingStatus = 413;       // '1'..'5' at the last calculation
constexpr int kPrevCalcFilingStatus = 414;   // 413 as it was after the one before
constexpr int kCalculatedOnce = 415;         // '1' after the first calculation
constexpr int kIraWorksheetCase = 422;       // IRA worksheet's case '0', '1' or '2'
constexpr int kItemized = 425;               // 'Y' itemized, 'N' standard deduction
constexpr int kCareCreditLimitedByAmt = 426; // 'Y'
constexpr int kLine20aMarker = 427;
constexpr int kElderlyCreditLimitedByAmt = 428;  // 'Y'
constexpr int kBox6a = 429;                  // 'Y' checked
constexpr int kBox6b = 430;                  // 'Y' checked
constexpr int kNontaxableEarnedType = 456;
constexpr int kNontaxableEarnedTypeLength = 25;
constexpr int kOtherIncomeDescription = 481;
constexpr int kOtherIncomeDescriptionLength = 21;

constexpr char kNeedsCalculation = 'C';

}  // namespace shared_text

// Bits of the presence word (summary field 55): which optional records exist.
namespace presence {
constexpr int32_t kScheduleDShortTerm = 0x00000010;  // "D010"
constexpr int32_t kScheduleDLongTerm = 0x00000020;   // "D020"
constexpr int32_t kScheduleDSummary = 0x00000040;    // "D030"
constexpr int32_t kForm2210 = 0x00010000;            // "2210A"
constexpr int32_t kForm6251 = 0x01000000;            // "6251A"
constexpr int32_t kForm8606Taxpayer = 0x10000000;
constexpr int32_t kForm8606Spouse = 0x20000000;
constexpr int32_t kScheduleD = kScheduleDShortTerm | kScheduleDLongTerm;
}  // namespace presence

// Bits of the Schedule E word (summary field 69).
namespace schedule_e {
// Rental property record "E010" with instance letter 'A'..'Z'; 0 otherwise.
constexpr int32_t RentalBit(char letter) {
  return (letter >= 'A' && letter <= 'Z') ? int32_t(1) << (letter - 'A') : 0;
}
constexpr int32_t kE020 = 0x08000000;
constexpr int32_t kE030 = 0x10000000;
constexpr int32_t kE040 = 0x20000000;
constexpr int32_t kE050 = 0x40000000;
}  // namespace schedule_e

// One field of the ReturnSummary: a signed 32-bit amount, count or flag word.
using SummarySlot = int32_t;

// Targets of accesses outside the taxpayer record, so that a wrong number
// never touches memory beyond it.
namespace summary_access {
extern int32_t g_nowhereAmount;
extern char g_nowhereChar;
}  // namespace summary_access

// Summary field n of the taxpayer record (n from 0 to 309; fields below 10
// belong to the taxpayer screen). A number outside the record reads as 0 and
// writes go nowhere.
inline SummarySlot& Summary(int n) {
  RecordDescriptor& d = g_taxpayerRecord;
  if (d.values == nullptr || static_cast<unsigned>(n) >= static_cast<unsigned>(d.n)) [[unlikely]] {
    summary_access::g_nowhereAmount = 0;
    return summary_access::g_nowhereAmount;
  }
  return d.values[n];
}
// Summary field n := n + delta, held at the limits of the field (see Add).
void AddToSummary(int n, int64_t delta);
inline SummarySlot& PresenceBits() { return Summary(summary::kPresenceBits); }
inline SummarySlot& ScheduleEBits() { return Summary(summary::kScheduleEBits); }
// The taxpayer record's text character at position pos (0..511); outside
// the area it reads as blank and writes go nowhere. The last byte of the
// area is the terminating zero and stays one.
inline char& SharedText(int pos) {
  RecordDescriptor& d = g_taxpayerRecord;
  if (d.text == nullptr || pos < 0 || pos >= d.t - 1) [[unlikely]] {
    summary_access::g_nowhereChar = ' ';
    return summary_access::g_nowhereChar;
  }
  return d.text[pos];
}
// Copies the text (up to `length` characters, blank-padded) into the shared
// positions starting at pos.
void SetSharedTextRun(int pos, int length, const char* text);

// Marks the return as needing a complete calculation.
void MarkNeedsCalculation();
bool NeedsCalculation();

// Filing-status flags, set from summary field 10 whenever the taxpayer screen
// computes: the index is status - 1 (0 Single .. 4 Qualifying widow(er)).
extern FilingStatusIndex g_filingStatusIndex;
extern bool g_joint;     // status 2
extern bool g_separate;  // status 3
void SetFilingStatusFlags();
