// The client invoice (record "W080"): the preparation fee and up to four
// further charges in dollars, their total, and five lines of notes.
#include <array>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/wage_screens.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

constexpr int kFee = 20;
constexpr int kLastCharge = 24;
constexpr int kTotal = 29;

constexpr FieldDecl Charge(int i) {
  return {.name = "charge", .kind = kKindText, .index = 200 + 30 * i + 1, .length = 30,
          .enterable = true};
}
constexpr FieldDecl Amount(int index) {
  // A charge may be a discount, below zero.
  return {.name = "amount", .kind = kKindAmount, .index = index, .length = 9, .enterable = true,
          .negative = true};
}
constexpr FieldDecl Note(int i) {
  return {.name = "note", .kind = kKindText, .index = 10 + 35 * i + 1, .length = 35,
          .enterable = true};
}

constexpr FieldDecl kINVFields[] = {
    Amount(kFee),
    Charge(0), Amount(21), Charge(1), Amount(22), Charge(2), Amount(23), Charge(3), Amount(24),
    {.name = "total", .kind = kKindAmount, .index = kTotal, .length = 9},
    Note(0), Note(1), Note(2), Note(3), Note(4),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_INV.size()> g_fields_INV =
    JoinFieldDecls(kScreenMarks_INV, kINVFields);

int InvoiceHandler(int mode) {
  if (mode == kModeCompute) RecordAmount(kTotal) = SumFields(kFee, kLastCharge);
  return 1;
}
