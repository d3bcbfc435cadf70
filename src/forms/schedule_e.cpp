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
#include "records/E010.h"
#include "records/E020.h"
#include "records/E030.h"
#include "records/E040.h"
#include "records/E050.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace e = sched_e;
namespace r1 = record_e010;
namespace r2 = record_e020;
namespace r3 = record_e030;
namespace r4 = record_e040;
namespace r5 = record_e050;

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
  int n = RecordText(record_e010::kPropertyLetter) - 'A';
  return n < 0 ? 0 : n > 25 ? 25 : n;
}

void ComputeProperty() {
  int n = PropertyNumber();
  F(r1::kLine19Expenses) = SumFields(r1::kLine5Advertising, r1::kLine18Other5);
  F(r1::kLine21TotalExpenses) = Add({F(r1::kLine19Expenses), F(r1::kLine20Depreciation)});
  F(r1::kLine22IncomeOrLoss) = Add({F(r1::kLine3Rents), -int64_t(F(r1::kLine21TotalExpenses)),
                                    F(r1::kLine4Royalties)});
  F(e::kResult) = F(r1::kLine22IncomeOrLoss);
  F(r1::kNotDeductible) = HeldAmount(F(r1::kNotDeductible) < 0 ? -int64_t(F(r1::kNotDeductible))
                                                                : F(r1::kNotDeductible));
  // Line 23 applies to a rental loss without royalties; otherwise it is
  // cleared, so that no stale deductible loss is shown.
  F(r1::kLine23DeductibleLoss) = 0;
  if (F(r1::kLine4Royalties) == 0 && F(r1::kLine22IncomeOrLoss) < 0) {
    F(r1::kLine23DeductibleLoss) =
        MinAmt(0, Add({F(r1::kLine22IncomeOrLoss), F(r1::kNotDeductible)}));
    F(e::kResult) = F(r1::kLine23DeductibleLoss);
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
  F(r2::kLine24Income) = S(summary::kSchEPositive);
  F(r2::kLine25Losses) = S(summary::kSchENegative);
  F(r2::kLine26Total) = Add({F(r2::kLine24Income), F(r2::kLine25Losses)});
  ScheduleETotal(schedule_e::kE020);
}

// Column c of a table of rows, its rows and its total.
int32_t& ColumnTotal(int c) { return F(e::ColumnTotalField(c)); }
void SumColumns(int columns, int rows) {
  for (int c = 0; c < columns; ++c)
    ColumnTotal(c) = SumFields(e::ColumnAmount(c, 0), e::ColumnAmount(c, rows - 1));
}

void ComputePartnerships() {
  SumColumns(e::kPartnershipColumns, e::kPartnershipRows);
  // (g) passive loss, (i) nonpassive loss and (j) section 179 deduction are
  // losses; (h) and (k) income.
  F(r3::kLine30Losses) = Sub(0, Add({ColumnTotal(0), ColumnTotal(2), ColumnTotal(3)}));
  F(r3::kLine29Income) = Add({ColumnTotal(1), ColumnTotal(4)});
  F(r3::kLine31Total) = Add({F(r3::kLine29Income), F(r3::kLine30Losses)});
  S(summary::kSchEPart2) = F(r3::kLine31Total);
  ScheduleETotal(schedule_e::kE030);
}

void ComputeEstates() {
  SumColumns(e::kEstateColumns, e::kEstateRows);
  F(r4::kLine35Losses) = Sub(0, Add({ColumnTotal(0), ColumnTotal(2)}));
  F(r4::kLine34Income) = Add({ColumnTotal(1), ColumnTotal(3)});
  F(r4::kLine36Total) = Add({F(r4::kLine34Income), F(r4::kLine35Losses)});
  S(summary::kSchEPart3) = F(r4::kLine36Total);
  ScheduleETotal(schedule_e::kE040);
}

void ComputeRemicsAndSummary() {
  F(r5::kLine38Total) = Add({F(r5::kLine37TaxableIncome), F(r5::kLine37Income)});
  S(summary::kSchEPart4) = Add({F(r5::kLine38Total), F(r5::kLine39FarmRental)});
  ScheduleETotal(schedule_e::kE050);
  F(r5::kLine40Total) = S(summary::kSchETotal);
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
      g_instanceNameIndex = r1::kLine1KindLocation1 + 1;
      g_instanceNameLength = r1::kLine1KindLocation1Length;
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
