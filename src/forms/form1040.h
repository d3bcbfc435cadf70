// Form 1040 of 1995: its three records ("1040A" the front page, "1040B" the
// back page, "1040V" the payment voucher), the handlers' short names of
// their amount fields and text positions (each bound to its name in the
// record source under data/records, where the number lives), the handlers
// that compute them (mode 3, on whichever record is current: the screen
// record or the work record of the complete calculation) and the exemption
// amount of line 36.
#pragma once
#include <cstdint>

#include "forms/return_summary.h"
#include "records/1040A.h"
#include "records/1040B.h"
#include "records/1040V.h"

// Record "1040A": amount fields by line, and text positions (from 0).
namespace f1040a {
namespace r = record_1040a;
constexpr int kWages = r::kLine7Wages;
constexpr int kTaxableInterest = r::kLine8aTaxableInterest;
constexpr int kDividends = r::kLine9Dividends;
constexpr int kTaxableRefunds = r::kLine10TaxableRefunds;
constexpr int kAlimonyReceived = r::kLine11AlimonyReceived;
constexpr int kBusiness = r::kLine12Business;
constexpr int kCapitalGain = r::kLine13CapitalGain;
constexpr int kOtherGains = r::kLine14OtherGains;
constexpr int kTaxablePensions = r::kLine16bTaxablePensions;
constexpr int kScheduleE = r::kLine17ScheduleE;
constexpr int kFarm = r::kLine18Farm;
constexpr int kUnemployment = r::kLine19Unemployment;
constexpr int kTaxableSocSec = r::kLine20bTaxableSocSec;
constexpr int kOtherIncome = r::kLine21OtherIncome;
constexpr int kTaxExemptInterest = r::kLine8bTaxExemptInterest;
constexpr int kPensions = r::kLine16aPensions;
constexpr int kSocSecBenefits = r::kLine20aSocSecBenefits;
constexpr int kTotalIncome = r::kLine22TotalIncome;
constexpr int kOtherAdjustments = r::kLine30OtherAdjustments;
constexpr int kPerformingArtist = r::kLine30PerformingArtist;
constexpr int kIraYou = r::kLine23aIraYou;
constexpr int kIraSpouse = r::kLine23bIraSpouse;
constexpr int kHealthInsurance = r::kLine26HealthInsurance;
constexpr int kKeoghSep = r::kLine27KeoghSep;
constexpr int kEarlyWithdrawal = r::kLine28EarlyWithdrawal;
constexpr int kAlimonyPaid = r::kLine29AlimonyPaid;
constexpr int kDottedLineTotal = r::kLine30DottedLineTotal;
constexpr int kTotalAdjustments = r::kLine30TotalAdjustments;
constexpr int kAgi = r::kLine31Agi;
constexpr int kKeogh = r::kLine27Keogh;
constexpr int kSep = r::kLine27Sep;
constexpr int kHalfSeTax = r::kLine25HalfSeTax;
constexpr int kMovingExpenses = r::kLine24MovingExpenses;
constexpr int kBoxesChecked = r::kLine6aBoxesChecked;
constexpr int kChildrenWithYou = r::kLine6cChildrenWithYou;
constexpr int kChildrenNotWithYou = r::kLine6cChildrenNotWithYou;
constexpr int kOtherDependents = r::kLine6cOtherDependents;
constexpr int kMovingReimbursement = r::kLine7MovingReimbursement;
constexpr int kW2Wages = r::kLine7W2Wages;
constexpr int kCareBenefits = r::kLine7CareBenefits;
constexpr int kExemptions = r::kLine6eExemptions;
constexpr int kIraDistributions = r::kLine15aIraDistributions;
constexpr int kTaxableIra = r::kLine15bTaxableIra;

constexpr int kBox6a = r::kLine6aYourself;
constexpr int kBox6b = r::kLine6bSpouse;
constexpr int kBox6d = r::kLine6dBox;
constexpr int kGainMarker = r::kLine13GainMarker;
constexpr int kSocSecMarker = r::kLine20aSocSecMarker;
constexpr int kSepBox = r::kLine27SepBox;
constexpr int kOtherIncomeText = r::kLine21OtherIncomeType;
constexpr int kOtherIncomeTextLength = r::kLine21OtherIncomeTypeLength;
constexpr int kAlimonySsn = r::kLine29AlimonySsn;
constexpr int kDottedLineText = r::kLine30DottedLineText;
constexpr int kDottedLineTextLength = r::kLine30DottedLineTextLength;
constexpr int kDependentRows = 6;
constexpr int DependentName(int k) { return r::kDependent1Name + 50 * k; }
constexpr int DependentSsn(int k) { return r::kDependent1Ssn + 50 * k; }
constexpr int DependentRelationship(int k) { return r::kDependent1Relationship + 50 * k; }
constexpr int DependentMonths(int k) { return r::kDependent1Months + 50 * k; }
}  // namespace f1040a

// Record "1040B".
namespace f1040b {
namespace r = record_1040b;
constexpr int kAgi = r::kLine32Agi;
constexpr int kBoxes33a = r::kLine33aBoxesChecked;
constexpr int kItemized = r::kLine34Itemized;
constexpr int kStandardDeduction = r::kLine34StandardDeduction;
constexpr int kLine35 = r::kLine35;
constexpr int kExemptionAmount = r::kLine36ExemptionAmount;
constexpr int kTaxableIncome = r::kLine37TaxableIncome;
constexpr int kTax = r::kLine38Tax;
constexpr int kForm8814 = r::kLine38Form8814;
constexpr int kForm8615Tax = r::kLine38Form8615Tax;
constexpr int kForm4970 = r::kLine39Form4970;
constexpr int kForm4972 = r::kLine39Form4972;
constexpr int kDeductionUsed = r::kLine34DeductionUsed;
constexpr int kAdditionalTaxes = r::kLine39AdditionalTaxes;
constexpr int kLine40 = r::kLine40;
constexpr int kDependentEarned = r::kLine34DependentEarned;
constexpr int kWorksheetSpare = 17;       // cleared with the worksheet, otherwise unused
constexpr int kEarnedAddition = r::kLine34EarnedAddition;
constexpr int kEarnedTotal = r::kLine34EarnedTotal;
constexpr int kCareCredit = r::kLine41CareCredit;
constexpr int kElderlyCredit = r::kLine42ElderlyCredit;
constexpr int kForeignTaxCredit = r::kLine43ForeignTaxCredit;
constexpr int kOtherCredits = r::kLine44OtherCredits;
constexpr int kForm3800 = r::kLine44Form3800;
constexpr int kForm8396 = r::kLine44Form8396;
constexpr int kForm8801 = r::kLine44Form8801;
constexpr int kOtherCreditForm = r::kLine44OtherCreditForm;
constexpr int kTotalCredits = r::kLine45TotalCredits;
constexpr int kLine46 = r::kLine46;
constexpr int kSeTax = r::kLine47SeTax;
constexpr int kAmt = r::kLine48Amt;
constexpr int kRecapture = r::kLine49Recapture;
constexpr int kTipsTax = r::kLine50TipsTax;
constexpr int kRetirementPlanTax = r::kLine51RetirementPlanTax;
constexpr int kTotalTax = r::kLine54TotalTax;
constexpr int kAdvanceEic = r::kLine52AdvanceEic;
constexpr int kWithheld = r::kLine55Withheld;
constexpr int kEstimatedPayments = r::kLine56EstimatedPayments;
constexpr int kEic = r::kLine57Eic;
constexpr int kForm4868 = r::kLine58Form4868;
constexpr int kExcessSocSec = r::kLine59ExcessSocSec;
constexpr int kOtherPayments = r::kLine60OtherPayments;
constexpr int kNontaxableEarned = r::kLine57NontaxableEarned;
constexpr int kW2Withheld = r::kLine55W2Withheld;
constexpr int kOtherWithheld = r::kLine55OtherWithheld;
constexpr int kTotalPayments = r::kLine61TotalPayments;
constexpr int kOverpaid = r::kLine62Overpaid;
constexpr int kRefund = r::kLine63Refund;
constexpr int kApplied = r::kLine64Applied;
constexpr int kOwed = r::kLine65Owed;
constexpr int kPenalty = r::kLine66Penalty;
constexpr int kTips4137 = r::kLine50Tips4137;
constexpr int kRailroadTips = r::kLine50RailroadTips;
constexpr int kForm4255 = r::kLine49Form4255;
constexpr int kForm8611 = r::kLine49Form8611;
constexpr int kForm8828 = r::kLine49Form8828;
constexpr int kOtherTaxes = r::kLine54OtherTaxes;
constexpr int kHouseholdTaxes = r::kLine53HouseholdTaxes;
constexpr int kEstimated1995 = r::kLine56Estimated1995;
constexpr int kAppliedFrom1994 = r::kLine56AppliedFrom1994;
constexpr int kApplyRequest = r::kLine64ApplyRequest;
constexpr int kForm2439 = r::kLine60Form2439;
constexpr int kForm4136 = r::kLine60Form4136;

constexpr int kYou65 = r::kLine33aBox1;
constexpr int kDependentBox = r::kLine33bDependent;
constexpr int kNoStandardBox = r::kLine33cNoStandard;
constexpr int kItemizingShown = r::kLine34ItemizingShown;
constexpr int kElectItemized = r::kLine34ElectItemized;
constexpr int kTaxFromBoxes = r::kLine38TaxFromBoxA;
constexpr int kForm1099Box = r::kLine38Form1099Box;
constexpr int kOtherTaxesText = r::kLine54OtherTaxesType;
constexpr int kOtherTaxesTextLength = r::kLine54OtherTaxesTypeLength;
constexpr int kCareAmtMarker = r::kLine41AmtMarker;
constexpr int kElderlyAmtMarker = r::kLine42AmtMarker;
constexpr int kOtherFormName = r::kLine44OtherFormName;
constexpr int kNontaxableType = r::kLine57NontaxableType;
}  // namespace f1040b

// Record "1040V".
namespace f1040v {
namespace r = record_1040v;
constexpr int kAmountCents = r::kAmountCents;
constexpr int kNameControl = r::kNameControl;
constexpr int kAddress = r::kAddress;
constexpr int kCityStateZip = r::kCityStateZip;
constexpr int kSsn = r::kSsn;
constexpr int kSpouseSsn = r::kSpouseSsn;
constexpr int kNameLine = r::kNameLine;
}  // namespace f1040v

// Line 6c: raises the diagnostic when the dependents listed by name on the
// current record (1040A) and the counts typed in the line's boxes disagree.
void CheckDependentsListed();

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
