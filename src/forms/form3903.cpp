// Form 3903 (moving expenses), record "3903A": the distance test, the
// expenses less the employer's reimbursements; the deduction goes to Form
// 1040 line 24 and a reimbursement above the expenses to the wages (line 7).
// Also the field table of its screen.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/supporting_forms_screens.h"
#include "records/3903A.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_3903a;

// The new workplace must be at least this many miles farther from the old
// home than the old workplace was (line 3), else nothing is deductible.
constexpr int32_t kDistanceTestMiles = 50;

int32_t& F(int n) { return RecordAmount(n); }

void Compute3903() {
  F(r::kLine3Distance) =
      NonNeg(Sub(F(r::kLine1MilesToNewWorkplace), F(r::kLine2MilesToOldWorkplace)));
  F(r::kLine6TotalExpenses) = Add({F(r::kLine4HouseholdGoods), F(r::kLine5TravelAndLodging)});
  F(r::kExcessReimbursement) = NonNeg(Sub(F(r::kLine7Reimbursements), F(r::kLine6TotalExpenses)));
  F(r::kLine8Deduction) = F(r::kLine3Distance) >= kDistanceTestMiles
                              ? NonNeg(Sub(F(r::kLine6TotalExpenses), F(r::kLine7Reimbursements)))
                              : 0;
  Summary(summary::kMovingExcessReimbursement) = F(r::kExcessReimbursement);
  Summary(summary::kMovingExpenses) = F(r::kLine8Deduction);
}

constexpr FieldDecl Distance(const char* name, int index, Entry entry) {
  return {.name = name, .kind = kKindWholeAmount, .index = index, .length = 6,
          .enterable = entry == Entry::kTyped};
}

constexpr FieldDecl k3903Fields[] = {
    Distance("1 miles to new workplace", r::kLine1MilesToNewWorkplace, Entry::kTyped),
    Distance("2 miles to old workplace", r::kLine2MilesToOldWorkplace, Entry::kTyped),
    Distance("3 difference", r::kLine3Distance, Entry::kComputed),
    Entered("4 transportation and storage", r::kLine4HouseholdGoods),
    Entered("5 travel and lodging", r::kLine5TravelAndLodging),
    Computed("6 total", r::kLine6TotalExpenses),
    Entered("7 reimbursements", r::kLine7Reimbursements),
    Computed("reimbursements above expenses", r::kExcessReimbursement),
    Computed("8 deduction", r::kLine8Deduction),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_3903.size()> g_fields_3903 =
    JoinFieldDecls(kScreenMarks_3903, k3903Fields, r::kFields);

int Form3903Handler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF FORM 3903";
      return 1;
    case kModeCompute:
      Compute3903();
      return 1;
    default:
      return 1;
  }
}
