// The field tables of the Form 2441 screens 2441 (Part I and the qualified
// expenses), 2441B (Part II), 2441C and 2441D (Part III) and 2441E (the
// credit limit worksheet), record "2441A", in reading order.
#include "forms/credit_amt_fields.h"
#include "forms/credit_amt_screens.h"
#include "records/2441A.h"

namespace {

using namespace credit_fields;
namespace r = record_2441a;

constexpr FieldDecl k2441Fields[] = {
    TextAt("provider 1 name", r::kLine1Provider1Name, r::kLine1Provider1NameLength),
    TextAt("provider 1 address", r::kLine1Provider1Address, r::kLine1Provider1AddressLength),
    TextAt("provider 1 number", r::kLine1Provider1Number, r::kLine1Provider1NumberLength),
    Entered("provider 1 amount", r::kLine1Provider1Amount),
    TextAt("provider 1 city", r::kLine1Provider1City, r::kLine1Provider1CityLength),
    TextAt("provider 2 name", r::kLine1Provider2Name, r::kLine1Provider2NameLength),
    TextAt("provider 2 address", r::kLine1Provider2Address, r::kLine1Provider2AddressLength),
    TextAt("provider 2 number", r::kLine1Provider2Number, r::kLine1Provider2NumberLength),
    Entered("provider 2 amount", r::kLine1Provider2Amount),
    TextAt("provider 2 city", r::kLine1Provider2City, r::kLine1Provider2CityLength),
    Computed("line 2", r::kLine2Total),
    Entered("not 1995 expenses", r::kNot1995Expenses),
    Computed("incurred in 1995", r::kIncurredIn1995),
    Entered("not paid in 1995", r::kNotPaidIn1995),
    Computed("qualified expenses", r::kQualifiedExpenses),
    Whole("line 3 persons", r::kLine3Persons, 2, Entry::kTyped),
    YesNo("treated as unmarried", r::kTreatedAsUnmarried),
};

constexpr FieldDecl k2441BFields[] = {
    Computed("qualified expenses", r::kLine4QualifiedExpenses),
    Computed("expense limit", r::kLine4ExpenseLimit),
    Computed("limit after benefits", r::kLine4LimitAfterBenefits),
    Computed("line 4", r::kLine4Smaller),
    Computed("your earned income", r::kLine5YourEarnedIncome),
    Entered("your addition", r::kLine5YourAddition),
    Computed("line 5", r::kLine5EarnedIncome),
    Computed("spouse's earned income", r::kLine6SpouseEarnedIncome),
    Entered("spouse's addition", r::kLine6SpouseAddition),
    Computed("line 6", r::kLine6SpouseTotal),
    Computed("line 7", r::kLine7Smallest),
    Computed("line 8", r::kLine8Agi),
    Whole("line 9", r::kLine9Decimal, 2, Entry::kComputed),
    Computed("line 10", r::kLine10Credit),
    Entered("1994 expenses", r::kPriorYearExpenses),
    Whole("1994 percentage", r::kPriorYearPercentage, 2, Entry::kTyped),
    Computed("1994 credit", r::kPriorYearCredit),
    Computed("total credit", r::kTotalCredit),
    Computed("worksheet reduction", r::kCreditLimitReduction),
    Computed("line 11", r::kLine11Credit),
};

constexpr FieldDecl k2441CFields[] = {
    Entered("line 12", r::kLine12Benefits),
    Entered("line 13", r::kLine13Forfeited),
    Computed("line 14", r::kLine14Difference),
    Computed("line 15", r::kLine15ExpensesIncurred),
    Computed("line 16", r::kLine16Smaller),
    Computed("line 17", r::kLine17YourEarnedIncome),
    Computed("line 18", r::kLine18SpouseEarnedIncome),
    Computed("line 19", r::kLine19Smallest),
    Computed("line 20", r::kLine20ExcludableLimit),
    Computed("line 21", r::kLine21TaxableBenefits),
};

constexpr FieldDecl k2441DFields[] = {
    Computed("line 22", r::kLine22Limit),
    Computed("line 23", r::kLine23ExcludedBenefits),
    Computed("line 24", r::kLine24Difference),
    Computed("expenses less benefits", r::kExpensesLessBenefits),
    Computed("line 25", r::kLine25Limit),
};

constexpr FieldDecl k2441EFields[] = {
    TextAt("business schedules", r::kBusinessSchedules, r::kBusinessSchedulesLength,
           Entry::kComputed),
    Computed("threshold", r::kWorksheetThreshold),
    Computed("worksheet line 1", r::kWorksheetLine1TotalIncome),
    Computed("worksheet line 2", r::kWorksheetLine2Nol),
    Computed("worksheet line 3", r::kWorksheetLine3PrivateBondInterest),
    Computed("worksheet line 4", r::kWorksheetLine4Total),
    Computed("worksheet line 5", r::kWorksheetLine5Exemption),
    Computed("worksheet line 6", r::kWorksheetLine6Excess),
    Computed("worksheet line 7", r::kWorksheetLine7Tax),
    Computed("worksheet line 8", r::kWorksheetLine8Share),
    Computed("worksheet line 9", r::kWorksheetLine9Difference),
    Computed("worksheet line 10", r::kWorksheetLine10Credit),
    Computed("worksheet line 11", r::kWorksheetLine11TentativeMinimumTax),
    Computed("worksheet line 12", r::kWorksheetLine12Limit),
    Computed("worksheet line 13", r::kWorksheetLine13CreditAllowed),
    Computed("reduction", r::kCreditLimitReduction),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_2441.size()> g_fields_2441 =
    JoinFieldDecls(kScreenMarks_2441, k2441Fields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2441B.size()> g_fields_2441B =
    JoinFieldDecls(kScreenMarks_2441B, k2441BFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2441C.size()> g_fields_2441C =
    JoinFieldDecls(kScreenMarks_2441C, k2441CFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2441D.size()> g_fields_2441D =
    JoinFieldDecls(kScreenMarks_2441D, k2441DFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2441E.size()> g_fields_2441E =
    JoinFieldDecls(kScreenMarks_2441E, k2441EFields, r::kFields);
