// The client invoice (record "W080"): the preparation fee and up to four
// further charges in dollars, their total, and five lines of notes.
#include <array>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/wage_screens.h"
#include "records/W080.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w080;

// The charges' descriptions follow each other; their amounts follow the fee.
constexpr int kChargeStep = r::kCharge2Description - r::kCharge1Description;
constexpr int kNoteStep = r::kNote2 - r::kNote1;

constexpr FieldDecl Charge(int i) {
  return TextAt("charge", r::kCharge1Description + kChargeStep * i, r::kCharge1DescriptionLength);
}
constexpr FieldDecl Amount(int index) {
  // A charge may be a discount, below zero.
  return {.name = "amount", .kind = kKindAmount, .index = index, .length = 9, .enterable = true,
          .negative = true};
}
constexpr FieldDecl Note(int i) {
  return TextAt("note", r::kNote1 + kNoteStep * i, r::kNote1Length);
}

constexpr FieldDecl kINVFields[] = {
    Amount(r::kPreparationFee),
    Charge(0), Amount(r::kCharge1Amount), Charge(1), Amount(r::kCharge2Amount),
    Charge(2), Amount(r::kCharge3Amount), Charge(3), Amount(r::kCharge4Amount),
    Computed("total", r::kTotalDue),
    Note(0), Note(1), Note(2), Note(3), Note(4),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_INV.size()> g_fields_INV =
    JoinFieldDecls(kScreenMarks_INV, kINVFields, r::kFields);

int InvoiceHandler(int mode) {
  if (mode == kModeCompute) RecordAmount(r::kTotalDue) = SumFields(r::kPreparationFee, r::kCharge4Amount);
  return 1;
}
