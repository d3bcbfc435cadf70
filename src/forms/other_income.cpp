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
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

constexpr int kCents = kKindDecimalFirst + 1;
constexpr int kLines = 8;
constexpr int kDescriptionText = 30;  // line i at 30 + 30 i
constexpr int kDescriptionLength = 30;
constexpr int kTotal = 15;

constexpr FieldDecl Description(int i) {
  return {.name = "kind of income", .kind = kKindText, .index = kDescriptionText + 30 * i + 1,
          .length = kDescriptionLength, .enterable = true};
}
constexpr FieldDecl Amount(int i) {
  return {.name = "amount", .kind = kCents, .index = i, .length = 10, .enterable = true};
}

constexpr FieldDecl kOIFields[] = {
    Description(0), Amount(0), Description(1), Amount(1), Description(2), Amount(2),
    Description(3), Amount(3), Description(4), Amount(4), Description(5), Amount(5),
    Description(6), Amount(6), Description(7), Amount(7),
    {.name = "total", .kind = kKindAmount, .index = kTotal, .length = 9},
};

bool LineBlank(int i) {
  for (int c = 0; c < kDescriptionLength; ++c)
    if (RecordText(kDescriptionText + 30 * i + c) != ' ') return false;
  return RecordAmount(i) == 0;
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_OI.size()> g_fields_OI =
    JoinFieldDecls(kScreenMarks_OI, kOIFields);

int OtherIncomeHandler(int mode) {
  if (mode != kModeCompute) return 1;
  char first[kDescriptionLength + 1] = {};
  int length = 0;
  for (int c = 0; c < kDescriptionLength; ++c) {
    first[c] = RecordText(kDescriptionText + c);
    if (first[c] != ' ') length = c + 1;
  }
  first[length] = 0;
  bool attached = length > shared_text::kOtherIncomeDescriptionLength;
  for (int i = 1; i < kLines && !attached; ++i) attached = !LineBlank(i);
  SetSharedTextRun(shared_text::kOtherIncomeDescription,
                   shared_text::kOtherIncomeDescriptionLength,
                   attached ? "SCHEDULE ATTACHED" : first);
  RecordAmount(kTotal) = CentsToDollars(SumFields(0, kLines - 1));
  Summary(summary::kOtherIncome) = RecordAmount(kTotal);
  return attached ? 1 : 0;
}
