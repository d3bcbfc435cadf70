// Form 3903 (moving expenses), record "3903A": the distance test, the
// expenses less the employer's reimbursements; the deduction goes to Form
// 1040 line 24 and a reimbursement above the expenses to the wages (line 7).
// Also the field table of its screen.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/supporting_forms_screens.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// The new workplace must be at least this many miles farther from the old
// home than the old workplace was (line 3), else nothing is deductible.
constexpr int32_t kDistanceTestMiles = 50;

int32_t& F(int n) { return RecordAmount(n); }

void Compute3903() {
  F(3) = NonNeg(Sub(F(1), F(2)));
  F(6) = Add({F(4), F(5)});
  F(20) = NonNeg(Sub(F(7), F(6)));
  F(8) = F(3) >= kDistanceTestMiles ? NonNeg(Sub(F(6), F(7))) : 0;
  Summary(summary::kMovingExcessReimbursement) = F(20);
  Summary(summary::kMovingExpenses) = F(8);
}

constexpr FieldDecl Distance(const char* name, int index, bool entered) {
  return {.name = name, .kind = kKindWholeAmount, .index = index, .length = 6,
          .enterable = entered};
}

constexpr FieldDecl k3903Fields[] = {
    Distance("1 miles to new workplace", 1, true),
    Distance("2 miles to old workplace", 2, true),
    Distance("3 difference", 3, false),
    Entered("4 transportation and storage", 4),
    Entered("5 travel and lodging", 5),
    Computed("6 total", 6),
    Entered("7 reimbursements", 7),
    Computed("reimbursements above expenses", 20),
    Computed("8 deduction", 8),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_3903.size()> g_fields_3903 =
    JoinFieldDecls(kScreenMarks_3903, k3903Fields);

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
