// The field tables of the Form 8615 screens 8615 (parent and Part I), 8615B
// (Part II) and 8615C (Part III), record "8615A", in reading order.
#include "forms/credit_amt_fields.h"
#include "forms/credit_amt_screens.h"
#include "records/8615A.h"

namespace {

using namespace credit_fields;
namespace r = record_8615a;

constexpr int kParentStatusCheck = 1;

constexpr FieldDecl k8615Fields[] = {
    TextAt("parent's name", r::kParentName, r::kParentNameLength),
    SsnAt("parent's number", r::kParentSsn),
    Whole("parent's filing status", r::kParentFilingStatus, 2, Entry::kTyped,
          kParentStatusCheck),
    Computed("total income", r::kChildTotalIncome),
    Computed("wages", r::kEarnedWages),
    Computed("business and farm", r::kEarnedBusinessFarm),
    Computed("early withdrawal penalty", r::kEarnedEarlyWithdrawalPenalty),
    Entered("other earned income", r::kEarnedOther),
    Computed("earned income total", r::kEarnedIncomeTotal),
    Computed("line 1", r::kLine1InvestmentIncome),
    Computed("line 2 standard", r::kLine2Standard),
    Entered("itemized deductions", r::kItemizedDeductions),
    Computed("line 2 itemizing", r::kLine2ItemizingFloor),
    Computed("line 2", r::kLine2Deduction),
    Computed("line 3", r::kLine3NetInvestmentIncome),
    Computed("line 4", r::kLine4ChildTaxableIncome),
    Computed("line 5", r::kLine5Smaller),
};

constexpr FieldDecl k8615BFields[] = {
    Entered("line 6", r::kLine6ParentTaxableIncome),
    Entered("line 7", r::kLine7OtherChildrenIncome),
    Computed("line 8", r::kLine8Total),
    Entered("line 8 capital gain", r::kLine8CapitalGain),
    Computed("line 9", r::kLine9Tax),
    Entered("line 9 worksheet line 4", r::kLine9WorksheetLine4),
    Entered("line 10", r::kLine10ParentTax),
    Computed("line 11", r::kLine11Difference),
    Computed("line 12a", r::kLine12aTotal),
    Whole("line 12b", r::kLine12bPercent, 3, Entry::kComputed),
    Computed("line 13", r::kLine13TaxShare),
};

constexpr FieldDecl k8615CFields[] = {
    Computed("line 14", r::kLine14Difference),
    Entered("line 14 capital gain", r::kLine14CapitalGain),
    Computed("line 15", r::kLine15Tax),
    Computed("line 16", r::kLine16Total),
    Computed("line 17", r::kLine17Tax),
    TextAt("line 17 worksheet", r::kLine17WorksheetUsed, r::kLine17WorksheetUsedLength,
           Entry::kComputed),
    Computed("line 18", r::kLine18Tax),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_8615.size()> g_fields_8615 =
    JoinFieldDecls(kScreenMarks_8615, k8615Fields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_8615B.size()> g_fields_8615B =
    JoinFieldDecls(kScreenMarks_8615B, k8615BFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_8615C.size()> g_fields_8615C =
    JoinFieldDecls(kScreenMarks_8615C, k8615CFields, r::kFields);
