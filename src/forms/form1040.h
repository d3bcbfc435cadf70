// Form 1040 of 1995: its three records ("1040A" the front page, "1040B" the
// back page, "1040V" the payment voucher), the names of their amount fields
// and text positions, the handlers that compute them (mode 3, on whichever
// record is current: the screen record or the work record of the complete
// calculation) and the exemption amount of line 36.
#pragma once
#include <cstdint>

#include "forms/return_summary.h"

// Record "1040A": amount fields by line, and text positions (from 0).
namespace f1040a {
constexpr int kWages = 1;                 // line 7
constexpr int kTaxableInterest = 2;       // 8a
constexpr int kDividends = 3;             // 9
constexpr int kTaxableRefunds = 4;        // 10, entered
constexpr int kAlimonyReceived = 5;       // 11, entered
constexpr int kBusiness = 6;              // 12
constexpr int kCapitalGain = 7;           // 13
constexpr int kOtherGains = 8;            // 14, entered
constexpr int kTaxablePensions = 9;       // 16b
constexpr int kScheduleE = 10;            // 17
constexpr int kFarm = 11;                 // 18
constexpr int kUnemployment = 12;         // 19, entered
constexpr int kTaxableSocSec = 13;        // 20b
constexpr int kOtherIncome = 14;          // 21
constexpr int kTaxExemptInterest = 17;    // 8b
constexpr int kPensions = 18;             // 16a
constexpr int kSocSecBenefits = 19;       // 20a
constexpr int kTotalIncome = 20;          // 22
constexpr int kOtherAdjustments = 21;     // 30 dotted line, entered
constexpr int kPerformingArtist = 22;     // 30 dotted line, Form 2106
constexpr int kIraYou = 23;               // 23a
constexpr int kIraSpouse = 24;            // 23b
constexpr int kHealthInsurance = 25;      // 26, entered
constexpr int kKeoghSep = 26;             // 27
constexpr int kEarlyWithdrawal = 27;      // 28, entered
constexpr int kAlimonyPaid = 28;          // 29, entered
constexpr int kDottedLineTotal = 29;      // 30 dotted line
constexpr int kTotalAdjustments = 30;     // 30
constexpr int kAgi = 31;                  // 31
constexpr int kKeogh = 40;                // 27 part, entered
constexpr int kSep = 41;                  // 27 part, entered
constexpr int kHalfSeTax = 42;            // 25
constexpr int kMovingExpenses = 43;       // 24
constexpr int kBoxesChecked = 51;         // 6a and 6b
constexpr int kChildrenWithYou = 52;      // 6c, entered
constexpr int kChildrenNotWithYou = 53;   // 6c, entered
constexpr int kOtherDependents = 54;      // 6c, entered
constexpr int kMovingReimbursement = 56;  // 7 part, Form 3903
constexpr int kW2Wages = 57;              // 7 part
constexpr int kCareBenefits = 58;         // 7 part, Form 2441
constexpr int kExemptions = 59;           // 6e
constexpr int kIraDistributions = 60;     // 15a
constexpr int kTaxableIra = 61;           // 15b

constexpr int kBox6a = 0;
constexpr int kBox6b = 1;
constexpr int kBox6d = 2;
constexpr int kGainMarker = 10;           // "CGD", 3 characters
constexpr int kSocSecMarker = 13;
constexpr int kSepBox = 16;
constexpr int kOtherIncomeText = 35;      // 21 characters
constexpr int kOtherIncomeTextLength = 21;
constexpr int kAlimonySsn = 72;           // 11 characters
constexpr int kDottedLineText = 84;       // 15 characters
constexpr int kDottedLineTextLength = 15;
constexpr int kDependentRows = 6;
constexpr int DependentName(int k) { return 100 + 50 * k; }           // 18
constexpr int DependentSsn(int k) { return 118 + 50 * k; }            // 11
constexpr int DependentRelationship(int k) { return 129 + 50 * k; }   // 8
constexpr int DependentMonths(int k) { return 139 + 50 * k; }         // 4
}  // namespace f1040a

// Record "1040B".
namespace f1040b {
constexpr int kAgi = 0;                   // 32
constexpr int kBoxes33a = 1;
constexpr int kItemized = 2;              // 34, Schedule A
constexpr int kStandardDeduction = 3;     // 34
constexpr int kLine35 = 4;
constexpr int kExemptionAmount = 5;       // 36
constexpr int kTaxableIncome = 6;         // 37
constexpr int kTax = 7;                   // 38
constexpr int kForm8814 = 8;              // 38, entered
constexpr int kForm8615Tax = 9;           // 38
constexpr int kForm4970 = 10;             // 39, entered
constexpr int kForm4972 = 11;             // 39, entered
constexpr int kDeductionUsed = 13;        // 34
constexpr int kAdditionalTaxes = 14;      // 39
constexpr int kLine40 = 15;
constexpr int kDependentEarned = 16;      // worksheet
constexpr int kWorksheetSpare = 17;       // cleared with the worksheet, otherwise unused
constexpr int kEarnedAddition = 18;       // worksheet, entered
constexpr int kEarnedTotal = 19;          // worksheet
constexpr int kCareCredit = 20;           // 41
constexpr int kElderlyCredit = 21;        // 42
constexpr int kForeignTaxCredit = 22;     // 43, entered
constexpr int kOtherCredits = 23;         // 44
constexpr int kForm3800 = 24;             // 44, entered
constexpr int kForm8396 = 25;
constexpr int kForm8801 = 26;
constexpr int kOtherCreditForm = 27;
constexpr int kTotalCredits = 32;         // 45
constexpr int kLine46 = 33;
constexpr int kSeTax = 34;                // 47
constexpr int kAmt = 35;                  // 48
constexpr int kRecapture = 36;            // 49
constexpr int kTipsTax = 37;              // 50
constexpr int kRetirementPlanTax = 38;    // 51, entered
constexpr int kTotalTax = 39;             // 54
constexpr int kAdvanceEic = 40;           // 52
constexpr int kWithheld = 41;             // 55
constexpr int kEstimatedPayments = 42;    // 56
constexpr int kEic = 43;                  // 57
constexpr int kForm4868 = 44;             // 58, entered
constexpr int kExcessSocSec = 45;         // 59
constexpr int kOtherPayments = 46;        // 60
constexpr int kNontaxableEarned = 47;     // 57 note
constexpr int kW2Withheld = 48;           // 55 part
constexpr int kOtherWithheld = 49;        // 55 part, entered
constexpr int kTotalPayments = 51;        // 61
constexpr int kOverpaid = 52;             // 62
constexpr int kRefund = 53;               // 63
constexpr int kApplied = 54;              // 64
constexpr int kOwed = 55;                 // 65
constexpr int kPenalty = 56;              // 66
constexpr int kTips4137 = 70;             // 50 part
constexpr int kRailroadTips = 71;         // 50 part, entered
constexpr int kForm4255 = 74;             // 49 parts, entered
constexpr int kForm8611 = 75;
constexpr int kForm8828 = 76;
constexpr int kOtherTaxes = 77;           // 54 dotted line, entered
constexpr int kHouseholdTaxes = 78;       // 53, entered
constexpr int kEstimated1995 = 80;        // 56 part, entered
constexpr int kAppliedFrom1994 = 81;      // 56 part, entered
constexpr int kApplyRequest = 82;         // 64 request, entered
constexpr int kForm2439 = 83;             // 60 parts, entered
constexpr int kForm4136 = 84;

constexpr int kYou65 = 0;                 // 0..3: the 33a boxes
constexpr int kDependentBox = 4;          // 33b
constexpr int kNoStandardBox = 5;         // 33c
constexpr int kItemizingShown = 6;
constexpr int kElectItemized = 7;
constexpr int kTaxFromBoxes = 8;          // 8..11: a Table, b Schedules, c Worksheet, d 8615
constexpr int kForm1099Box = 14;
constexpr int kOtherTaxesText = 20;       // 23 characters
constexpr int kOtherTaxesTextLength = 23;
constexpr int kCareAmtMarker = 50;        // "AMT"
constexpr int kElderlyAmtMarker = 53;     // "AMT"
constexpr int kOtherFormName = 56;        // 4 characters
constexpr int kNontaxableType = 100;      // 25 characters
}  // namespace f1040b

// Record "1040V".
namespace f1040v {
constexpr int kAmountCents = 1;
constexpr int kNameControl = 19;          // 4 letters
constexpr int kAddress = 75;              // 45
constexpr int kCityStateZip = 155;        // 35
constexpr int kSsn = 190;                 // 11
constexpr int kSpouseSsn = 201;           // 11
constexpr int kNameLine = 350;            // 55
}  // namespace f1040v

// Line 36: $2,500 per exemption of summary field 30, reduced by 2% for each
// $2,500 ($1,250 married filing separately) or part of it by which the
// adjusted gross income (summary field 36) exceeds the status's threshold.
int32_t ExemptionAmount();

// Line 34's standard deduction for the filing-status index (0..4): the basic
// amount plus the additional amount for each line 33a box; for a dependent
// (line 33b) the basic amount is limited to the larger of the earned income
// and $650.
int32_t StandardDeduction(FilingStatusIndex statusIndex, int boxes, bool dependent, int32_t earnedIncome);

// The handlers. Mode 3 computes the current record; the two pages set their
// erase text in mode 0 (the front page also shows its hint on screen "I"
// twice per run). Every other mode returns 1 and does nothing.
int Form1040FrontHandler(int mode);
int Form1040BackHandler(int mode);
int Form1040VoucherHandler(int mode);
