// Schedule E (supplemental income and loss): each rental or royalty
// property computes its own column and posts its result to the summary
// (fields 244-269); the Part I totals, partnerships, estates and REMICs post
// theirs (70-74), and every Schedule E computation renews the total for
// Form 1040 line 17 (75). Line 18 descriptions are shared among the three
// properties of one printed page.
#include "forms/schedule_e.h"

#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/schedule_de_screens.h"
#include "forms/work_record.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace e = sched_e;

int32_t& F(int n) { return RecordAmount(n); }
int32_t& S(int n) { return Summary(n); }

// Form 1040 line 17 from the five parts, and the record's Schedule E bit.
void ScheduleETotal(int32_t bits) {
  S(summary::kSchETotal) = Add({S(summary::kSchEPositive), S(summary::kSchENegative),
                                S(summary::kSchEPart2), S(summary::kSchEPart3),
                                S(summary::kSchEPart4)});
  SetPresence(ScheduleEBits(), bits);
}

// The property's number 0 (A) to 25 (Z) from its letter.
int PropertyNumber() {
  int n = RecordText(0) - 'A';
  return n < 0 ? 0 : n > 25 ? 25 : n;
}

void ComputeProperty() {
  int n = PropertyNumber();
  F(e::kExpenseTotal) = SumFields(e::kFirstExpense, e::kOtherExpense + e::kOtherExpenses - 1);
  F(e::kTotalExpenses) = Add({F(e::kExpenseTotal), F(e::kDepreciation)});
  F(e::kIncomeOrLoss) = Add({F(e::kRents), -int64_t(F(e::kTotalExpenses)), F(e::kRoyalties)});
  F(e::kResult) = F(e::kIncomeOrLoss);
  F(e::kNotDeductible) = HeldAmount(F(e::kNotDeductible) < 0 ? -int64_t(F(e::kNotDeductible))
                                                             : F(e::kNotDeductible));
  // Line 23 applies to a rental loss without royalties; otherwise it is
  // cleared, so that no stale deductible loss is shown.
  F(e::kDeductibleLoss) = 0;
  if (F(e::kRoyalties) == 0 && F(e::kIncomeOrLoss) < 0) {
    F(e::kDeductibleLoss) = MinAmt(0, Add({F(e::kIncomeOrLoss), F(e::kNotDeductible)}));
    F(e::kResult) = F(e::kDeductibleLoss);
  }
  S(summary::kRentalResultA + n) = F(e::kResult);
  int64_t positive = 0, negative = 0;
  for (int k = summary::kRentalResultA; k <= summary::kRentalResultZ; ++k)
    (S(k) > 0 ? positive : negative) += S(k);
  S(summary::kSchEPositive) = HeldAmount(positive);
  S(summary::kSchENegative) = HeldAmount(negative);
  ScheduleETotal(int32_t(1) << n);
}

// Fields of the property screen whose text is borrowed from another
// property of the page (shown, not enterable, not stored here).
int g_borrowed[e::kOtherExpenses];
int g_borrowedCount = 0;

bool IsShared(const FieldEntry& f) { return FieldCheck(f) == e::kSharedCheck; }

void Borrow(int field) {
  for (int i = 0; i < g_borrowedCount; ++i)
    if (g_borrowed[i] == field) return;
  if (g_borrowedCount < e::kOtherExpenses) g_borrowed[g_borrowedCount++] = field;
}

void ShareDescriptions() {
  for (FieldEntry& f : g_fields_ER)
    if (IsShared(f)) SetFieldEnterableBit(f, true);
  g_borrowedCount = 0;
  char letter = g_recordKey[5];
  if (letter < 'A' || letter > 'Z') return;
  char first = char('A' + e::kPropertiesPerPage * ((letter - 'A') / e::kPropertiesPerPage));
  char key[7] = "E010  ";
  for (char other = first; other < first + e::kPropertiesPerPage && other <= 'Z'; ++other) {
    if (other == letter) continue;
    key[5] = other;
    ReadWorkRecord(key);
    for (int i = 0; i < int(g_fields_ER.size()); ++i) {
      FieldEntry& f = g_fields_ER[size_t(i)];
      if (!IsShared(f)) continue;
      int pos = FieldIndex(f) - 1;
      int length = FieldLength(f);
      bool blank = true;
      for (int c = 0; c < length && blank; ++c) blank = WorkText(pos + c) == ' ';
      if (blank) continue;
      for (int c = 0; c < length; ++c) RecordText(pos + c) = WorkText(pos + c);
      SetFieldEnterableBit(f, false);
      Borrow(i);
    }
  }
}

void UnshareDescriptions() {
  for (int i = 0; i < g_borrowedCount; ++i) {
    const FieldEntry& f = g_fields_ER[size_t(g_borrowed[i])];
    for (int c = 0; c < FieldLength(f); ++c) RecordText(FieldIndex(f) - 1 + c) = ' ';
  }
  g_borrowedCount = 0;
}

void ComputeTotals() {
  F(e::kTotalIncome) = S(summary::kSchEPositive);
  F(e::kTotalLosses) = S(summary::kSchENegative);
  F(e::kPartITotal) = Add({F(e::kTotalIncome), F(e::kTotalLosses)});
  ScheduleETotal(schedule_e::kE020);
}

// Column c of a table of rows: fields 1 + 6c .. rows + 6c, total at 6 + 6c.
int32_t& ColumnTotal(int c) { return F(6 + 6 * c); }
void SumColumns(int columns, int rows) {
  for (int c = 0; c < columns; ++c) ColumnTotal(c) = SumFields(1 + 6 * c, rows + 6 * c);
}

void ComputePartnerships() {
  SumColumns(e::kPartnershipColumns, e::kPartnershipRows);
  // (g) passive loss, (i) nonpassive loss and (j) section 179 deduction are
  // losses; (h) and (k) income.
  F(e::kLine30) = Sub(0, Add({ColumnTotal(0), ColumnTotal(2), ColumnTotal(3)}));
  F(e::kLine29) = Add({ColumnTotal(1), ColumnTotal(4)});
  F(e::kLine31) = Add({F(e::kLine29), F(e::kLine30)});
  S(summary::kSchEPart2) = F(e::kLine31);
  ScheduleETotal(schedule_e::kE030);
}

void ComputeEstates() {
  SumColumns(e::kEstateColumns, e::kEstateRows);
  F(e::kLine35) = Sub(0, Add({ColumnTotal(0), ColumnTotal(2)}));
  F(e::kLine34) = Add({ColumnTotal(1), ColumnTotal(3)});
  F(e::kLine36) = Add({F(e::kLine34), F(e::kLine35)});
  S(summary::kSchEPart3) = F(e::kLine36);
  ScheduleETotal(schedule_e::kE040);
}

void ComputeRemicsAndSummary() {
  F(e::kLine38) = Add({F(e::kRemicTaxableIncome), F(e::kRemicIncome)});
  S(summary::kSchEPart4) = Add({F(e::kLine38), F(e::kFarmRental)});
  ScheduleETotal(schedule_e::kE050);
  F(e::kLine40) = S(summary::kSchETotal);
}

// Check code 1: the kind of a partnership row.
void CheckPartnershipKind() {
  char c = g_displayBuffer[0];
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  if (c != 'P' && c != 'S' && c != ' ' && c != 0) g_errorText = "MUST BE \"P\", \"S\" or BLANK";
}

}  // namespace

int ScheduleEPropertyHandler(int mode) {
  int result = StandardInstanceHandling(mode, kLettersAToZ);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = e::kKindLocation + 1;
      g_instanceNameLength = e::kKindLocationLength;
      break;
    case kModeRecordRead:
      ShareDescriptions();
      break;
    case kModeCompute:
      ComputeProperty();
      break;
    case kModeMayLeave:
      UnshareDescriptions();
      break;
    default:
      break;
  }
  return result;
}

int ScheduleETotalsHandler(int mode) {
  if (mode == kModeCompute) ComputeTotals();
  return 1;
}

int ScheduleEPartnershipHandler(int mode) {
  if (mode == kModeCompute) ComputePartnerships();
  if (mode == kModeCheckField && g_field.check == 1) CheckPartnershipKind();
  return 1;
}

int ScheduleEEstateHandler(int mode) {
  if (mode == kModeCompute) ComputeEstates();
  return 1;
}

int ScheduleESummaryHandler(int mode) {
  if (mode == kModeCompute) ComputeRemicsAndSummary();
  return 1;
}
