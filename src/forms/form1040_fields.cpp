// The field tables of the Form 1040 screens (E, I, A, T, C, O, P), of the
// capital gain tax worksheet (G) and of the payment voucher (V): for each
// field in the screen's reading order, what the record layout says (kind,
// amount index or 1-based text offset, length, entered or computed), joined
// at compile time with the field marks of the screen sources.
#include <array>

#include "forms/form1040.h"
#include "forms/form1040_screens.h"
#include "records/1040C.h"
#include "screens/field_decl.h"

namespace {

namespace a = f1040a;
namespace b = f1040b;
namespace v = f1040v;
namespace g = record_1040c;

// A count (boxes, exemptions), four digits.
constexpr FieldDecl Count(const char* name, int index, Entry entry = Entry::kComputed) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 4,
          .enterable = entry == Entry::kTyped};
}
// A box of the form, "Y" when checked.
constexpr FieldDecl Box(const char* name, int pos, Entry entry = Entry::kTyped) {
  return {.name = name, .kind = kKindYesNo, .index = pos + 1, .length = 1,
          .enterable = entry == Entry::kTyped};
}

#define DEPENDENT(k)                                                  \
  TextAt("6c name", a::DependentName(k), 18),                     \
      SsnAt("6c social security number", a::DependentSsn(k)),       \
      TextAt("6c relationship", a::DependentRelationship(k), 8),   \
      TextAt("6c months lived in your home", a::DependentMonths(k), 4)

constexpr FieldDecl kEFields[] = {
    Box("6a yourself", a::kBox6a),
    Box("6b spouse", a::kBox6b),
    Count("boxes checked on 6a and 6b", a::kBoxesChecked),
    Count("children who lived with you", a::kChildrenWithYou, Entry::kTyped),
    Count("children who did not live with you", a::kChildrenNotWithYou, Entry::kTyped),
    Count("other dependents", a::kOtherDependents, Entry::kTyped),
    DEPENDENT(0), DEPENDENT(1), DEPENDENT(2), DEPENDENT(3), DEPENDENT(4), DEPENDENT(5),
    Box("6d pre-1985 agreement", a::kBox6d),
    Count("6e total exemptions", a::kExemptions),
};
#undef DEPENDENT

constexpr FieldDecl kIFields[] = {
    Computed("7 W-2 wages", a::kW2Wages),
    Computed("7 dependent care benefits", a::kCareBenefits),
    Computed("7 moving reimbursement", a::kMovingReimbursement),
    Computed("7 wages", a::kWages),
    Computed("8a taxable interest", a::kTaxableInterest),
    Computed("8b tax-exempt interest", a::kTaxExemptInterest),
    Computed("9 dividends", a::kDividends),
    Entered("10 taxable refunds", a::kTaxableRefunds),
    Entered("11 alimony received", a::kAlimonyReceived),
    Computed("12 business income", a::kBusiness),
    TextAt("13 marker", a::kGainMarker, 3, Entry::kComputed),
    Computed("13 capital gain", a::kCapitalGain),
    EnteredSigned("14 other gains", a::kOtherGains),
    Computed("15a IRA distributions", a::kIraDistributions),
    Computed("15b taxable IRA distributions", a::kTaxableIra),
    Computed("16a pensions", a::kPensions),
    Computed("16b taxable pensions", a::kTaxablePensions),
    Computed("17 Schedule E", a::kScheduleE),
    Computed("18 farm income", a::kFarm),
    Entered("19 unemployment compensation", a::kUnemployment),
    Computed("20a social security benefits", a::kSocSecBenefits),
    TextAt("20a marker", a::kSocSecMarker, 1, Entry::kComputed),
    Computed("20b taxable social security", a::kTaxableSocSec),
    TextAt("21 type of other income", a::kOtherIncomeText, a::kOtherIncomeTextLength, Entry::kComputed),
    Computed("21 other income", a::kOtherIncome),
    Computed("22 total income", a::kTotalIncome),
};

constexpr FieldDecl kAFields[] = {
    Computed("22 total income", a::kTotalIncome),
    Computed("23a your IRA deduction", a::kIraYou),
    Computed("23b spouse's IRA deduction", a::kIraSpouse),
    Computed("24 moving expenses", a::kMovingExpenses),
    Computed("25 one-half of self-employment tax", a::kHalfSeTax),
    Entered("26 health insurance", a::kHealthInsurance),
    Entered("27 Keogh", a::kKeogh),
    Entered("27 SEP", a::kSep),
    Box("27 SEP box", a::kSepBox),
    Computed("27 Keogh and SEP", a::kKeoghSep),
    Entered("28 early withdrawal penalty", a::kEarlyWithdrawal),
    Entered("29 alimony paid", a::kAlimonyPaid),
    SsnAt("29 recipient's SSN", a::kAlimonySsn),
    Computed("30 performing artist", a::kPerformingArtist),
    Entered("30 other adjustments", a::kOtherAdjustments),
    TextAt("30 dotted line", a::kDottedLineText, a::kDottedLineTextLength),
    Computed("30 dotted line total", a::kDottedLineTotal),
    Computed("30 total adjustments", a::kTotalAdjustments),
    Computed("31 adjusted gross income", a::kAgi),
};

constexpr FieldDecl kTFields[] = {
    Computed("32 adjusted gross income", b::kAgi),
    Box("33a you 65 or older", b::kYou65),
    Box("33a you blind", b::kYou65 + 1),
    Box("33a spouse 65 or older", b::kYou65 + 2),
    Box("33a spouse blind", b::kYou65 + 3),
    Count("33a boxes checked", b::kBoxes33a),
    Box("33b dependent", b::kDependentBox),
    Computed("dependent's earned income", b::kDependentEarned),
    Entered("addition to earned income", b::kEarnedAddition),
    Computed("earned income with addition", b::kEarnedTotal),
    Box("33c no standard deduction", b::kNoStandardBox),
    Computed("34 itemized deductions", b::kItemized),
    Computed("34 standard deduction", b::kStandardDeduction),
    Box("34 itemizing", b::kItemizingShown, Entry::kComputed),
    Box("34 elect itemized", b::kElectItemized),
    Computed("34 deduction", b::kDeductionUsed),
    Computed("35 line 32 less line 34", b::kLine35),
    Computed("36 exemptions", b::kExemptionAmount),
    Computed("37 taxable income", b::kTaxableIncome),
    Box("38a Tax Table", b::kTaxFromBoxes, Entry::kComputed),
    Box("38b Tax Rate Schedules", b::kTaxFromBoxes + 1, Entry::kComputed),
    Box("38c Capital Gain Tax Worksheet", b::kTaxFromBoxes + 2, Entry::kComputed),
    Box("38d Form 8615", b::kTaxFromBoxes + 3, Entry::kComputed),
    Computed("38 Form 8615 tax", b::kForm8615Tax),
    Computed("38 tax", b::kTax),
    Entered("38 Form 8814", b::kForm8814),
    Entered("39 Form 4970", b::kForm4970),
    Entered("39 Form 4972", b::kForm4972),
    Computed("39 additional taxes", b::kAdditionalTaxes),
    Computed("40 lines 38 and 39", b::kLine40),
};

constexpr FieldDecl kCFields[] = {
    Computed("40 lines 38 and 39", b::kLine40),
    Computed("41 dependent care credit", b::kCareCredit),
    TextAt("41 AMT marker", b::kCareAmtMarker, 3, Entry::kComputed),
    Computed("42 elderly credit", b::kElderlyCredit),
    TextAt("42 AMT marker", b::kElderlyAmtMarker, 3, Entry::kComputed),
    Entered("43 foreign tax credit", b::kForeignTaxCredit),
    Entered("44 Form 3800", b::kForm3800),
    Entered("44 Form 8396", b::kForm8396),
    Entered("44 Form 8801", b::kForm8801),
    TextAt("44 other form", b::kOtherFormName, 4),
    Entered("44 other form's credit", b::kOtherCreditForm),
    Computed("44 other credits", b::kOtherCredits),
    Computed("45 total credits", b::kTotalCredits),
    Computed("46 line 40 less line 45", b::kLine46),
};

constexpr FieldDecl kOFields[] = {
    Computed("46 line 40 less line 45", b::kLine46),
    Computed("47 self-employment tax", b::kSeTax),
    Computed("48 alternative minimum tax", b::kAmt),
    Entered("49 Form 4255", b::kForm4255),
    Entered("49 Form 8611", b::kForm8611),
    Entered("49 Form 8828", b::kForm8828),
    Computed("49 recapture taxes", b::kRecapture),
    Computed("50 Form 4137", b::kTips4137),
    Entered("50 railroad retirement tax", b::kRailroadTips),
    Computed("50 tax on tips", b::kTipsTax),
    Entered("51 retirement plans", b::kRetirementPlanTax),
    Computed("52 advance earned income credit", b::kAdvanceEic),
    Entered("53 household employment taxes", b::kHouseholdTaxes),
    TextAt("54 other taxes", b::kOtherTaxesText, b::kOtherTaxesTextLength),
    Entered("54 other taxes amount", b::kOtherTaxes),
    Computed("54 total tax", b::kTotalTax),
};

constexpr FieldDecl kPFields[] = {
    Computed("55 W-2s and pensions", b::kW2Withheld),
    Entered("55 other withholding", b::kOtherWithheld),
    Box("55 from 1099s", b::kForm1099Box),
    Computed("55 federal income tax withheld", b::kWithheld),
    Entered("56 estimated tax payments", b::kEstimated1995),
    Entered("56 applied from 1994", b::kAppliedFrom1994),
    Computed("56 total", b::kEstimatedPayments),
    Computed("57 earned income credit", b::kEic),
    Computed("57 nontaxable earned income", b::kNontaxableEarned),
    TextAt("57 type", b::kNontaxableType, 25, Entry::kComputed),
    Entered("58 Form 4868", b::kForm4868),
    Computed("59 excess social security", b::kExcessSocSec),
    Entered("60 Form 2439", b::kForm2439),
    Entered("60 Form 4136", b::kForm4136),
    Computed("60 other payments", b::kOtherPayments),
    Computed("61 total payments", b::kTotalPayments),
    Computed("54 total tax", b::kTotalTax),
    Computed("62 overpaid", b::kOverpaid),
    Entered("64 part to apply to 1996", b::kApplyRequest),
    Computed("63 refunded", b::kRefund),
    Computed("64 applied to 1996", b::kApplied),
    Computed("65 amount you owe", b::kOwed),
    Computed("66 estimated tax penalty", b::kPenalty),
};

constexpr FieldDecl kGFields[] = {
    Computed("28% bracket top", g::kBracketTop28),
    Computed("1 taxable income", g::kLine1TaxableIncome),
    Computed("2 net capital gain", g::kLine2NetCapitalGain),
    Entered("3 Form 4952", g::kLine3Form4952),
    Computed("4 line 2 less line 3", g::kLine4GainLessForm4952),
    Computed("5 line 1 less line 4", g::kLine5Line1LessLine4),
    Computed("6 15% bracket top", g::kLine6BracketTop15),
    Computed("7 greater of 5 and 6", g::kLine7Greater),
    Computed("8 line 1 less line 7", g::kLine8Line1LessLine7),
    Computed("9 tax on line 7", g::kLine9TaxOnLine7),
    Computed("10 28% of line 8", g::kLine10GainAt28),
    Computed("11 lines 9 and 10", g::kLine11Sum),
    Computed("12 tax on line 1", g::kLine12TaxOnLine1),
    Computed("13 tax", g::kLine13Tax),
};

constexpr FieldDecl kVFields[] = {
    {.name = "amount paid", .kind = kKindDecimalFirst + 1, .index = v::kAmountCents, .length = 12},
    SsnAt("social security number", v::kSsn, Entry::kComputed),
    SsnAt("spouse's social security number", v::kSpouseSsn, Entry::kComputed),
    TextAt("name control", v::kNameControl, 4, Entry::kComputed),
    TextAt("name", v::kNameLine, 55, Entry::kComputed),
    TextAt("address", v::kAddress, 45, Entry::kComputed),
    TextAt("city, state and ZIP code", v::kCityStateZip, 35, Entry::kComputed),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_E.size()> g_fields_E = JoinFieldDecls(kScreenMarks_E, kEFields,
                                                                             record_1040a::kFields);
constinit std::array<FieldEntry, kScreenMarks_I.size()> g_fields_I = JoinFieldDecls(kScreenMarks_I, kIFields,
                                                                             record_1040a::kFields);
constinit std::array<FieldEntry, kScreenMarks_A.size()> g_fields_A = JoinFieldDecls(kScreenMarks_A, kAFields,
                                                                             record_1040a::kFields);
constinit std::array<FieldEntry, kScreenMarks_T.size()> g_fields_T = JoinFieldDecls(kScreenMarks_T, kTFields,
                                                                             record_1040b::kFields);
constinit std::array<FieldEntry, kScreenMarks_C.size()> g_fields_C = JoinFieldDecls(kScreenMarks_C, kCFields,
                                                                             record_1040b::kFields);
constinit std::array<FieldEntry, kScreenMarks_O.size()> g_fields_O = JoinFieldDecls(kScreenMarks_O, kOFields,
                                                                             record_1040b::kFields);
constinit std::array<FieldEntry, kScreenMarks_P.size()> g_fields_P = JoinFieldDecls(kScreenMarks_P, kPFields,
                                                                             record_1040b::kFields);
constinit std::array<FieldEntry, kScreenMarks_G.size()> g_fields_G = JoinFieldDecls(kScreenMarks_G, kGFields, g::kFields);
constinit std::array<FieldEntry, kScreenMarks_V.size()> g_fields_V = JoinFieldDecls(kScreenMarks_V, kVFields,
                                                                             record_1040v::kFields);
