// Other income (record "W020"): up to eight kinds of income in cents, their
// total in dollars to Form 1040 line 21, and the line's description: the
// only kind when it fits in 21 characters, else "SCHEDULE ATTACHED".
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/wage_screens.h"
#include "forms/wages_helpers.h"
#include "records/W020.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w020;

constexpr int kCents = kKindDecimalFirst + 1;
// Line i (from 0) at amount r::kIncome1Amount + i and text
// r::kIncome1Description + 30 i.
constexpr int kLines = 8;
constexpr int kDescriptionLength = r::kIncome1DescriptionLength;
constexpr int kDescriptionStride = r::kIncome2Description - r::kIncome1Description;
constexpr int DescriptionAt(int i) { return r::kIncome1Description + kDescriptionStride * i; }

constexpr FieldDecl Description(int i) {
  return TextAt("kind of income", DescriptionAt(i), kDescriptionLength);
}
constexpr FieldDecl Amount(int i) {
  return {.name = "amount", .kind = kCents, .index = r::kIncome1Amount + i, .length = 10,
          .enterable = true, .negative = true};  // other income may be a loss
}

constexpr FieldDecl kOIFields[] = {
    Description(0), Amount(0), Description(1), Amount(1), Description(2), Amount(2),
    Description(3), Amount(3), Description(4), Amount(4), Description(5), Amount(5),
    Description(6), Amount(6), Description(7), Amount(7),
    Computed("total", r::kTotalToLine21),
};

bool LineBlank(int i) {
  if (!RecordTextBlank(DescriptionAt(i), kDescriptionLength)) return false;
  return RecordAmount(r::kIncome1Amount + i) == 0;
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_OI.size()> g_fields_OI =
    JoinFieldDecls(kScreenMarks_OI, kOIFields, r::kFields);

int OtherIncomeHandler(int mode) {
  if (mode != kModeCompute) return kModeUnused;
  char first[kDescriptionLength + 1] = {};
  int length = 0;
  for (int c = 0; c < kDescriptionLength; ++c) {
    first[c] = RecordText(DescriptionAt(0) + c);
    if (first[c] != ' ') length = c + 1;
  }
  first[length] = 0;
  bool attached = length > shared_text::kOtherIncomeDescriptionLength;
  for (int i = 1; i < kLines && !attached; ++i) attached = !LineBlank(i);
  SetSharedTextRun(shared_text::kOtherIncomeDescription,
                   shared_text::kOtherIncomeDescriptionLength,
                   attached ? "SCHEDULE ATTACHED" : first);
  RecordAmount(r::kTotalToLine21) =
      CentsToDollars(SumFields(r::kIncome1Amount, r::kIncome1Amount + kLines - 1));
  Summary(summary::kOtherIncome) = RecordAmount(r::kTotalToLine21);
  return attached ? 1 : 0;
}
