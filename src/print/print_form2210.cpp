// Print handlers of Form 2210's two pages. Page 1 carries the reasons for
// filing and the required annual payment; page 2 the installment columns
// and the penalty, whose rows come from the single penalty amounts of the
// last computation: one row of day counts and one of amounts per rate
// period, and more rows while a column has further amounts in that period.
#include <cstdio>
#include <cstring>

#include "forms/form2210.h"
#include "forms/form2210_screens.h"
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "storage/record.h"

namespace {

constexpr const char* kRecordKey = "2210A";
constexpr int kReasonCount = 4;
constexpr int kColumns = 4;
constexpr int kPeriods = 3;
// Where page 2's rows take their figures: days as "%4d days" in W s at
// 30 + 10 x column, amounts in W n[10 + column]; the adjustment in W s.
constexpr int kDaysAt = 30, kDaysStride = 10, kDaysLength = kColumns * kDaysStride;
constexpr int kAmountsAt = 10;
constexpr int kAdjustmentAt = 100, kAdjustmentWidth = 12;
constexpr const char* kAdjustmentPicture = "($###,###.)";
// Sections of page 2: the first row of period p is 2p - 2 (days) and
// 2p - 1 (amounts); further rows 5 + 2p and 6 + 2p; the closing lines 6.
constexpr int kClosingSection = 6;
constexpr int kMaxRows = kMaxPenaltyDetails;

// Prints the rows of one kind (days or amounts) of rate period p: each
// row takes, per column, the first detail entry of the period that no
// earlier row of this kind printed.
void PrintPenaltyRows(int period, bool days) {
  bool used[kMaxPenaltyDetails] = {};
  int count = PenaltyDetailCount();
  for (int row = 0; row < kMaxRows; ++row) {
    bool any = false;
    if (days) {
      std::memset(g_printWork.s + kDaysAt, ' ', kDaysLength);
    } else {
      for (int c = 0; c < kColumns; ++c) g_printWork.n[kAmountsAt + c] = 0;
    }
    for (int c = 0; c < kColumns; ++c) {
      for (int i = 0; i < count; ++i) {
        const PenaltyDetail& d = PenaltyDetailAt(i);
        if (used[i] || d.period != period || d.column != c) continue;
        used[i] = true;
        any = true;
        if (days) {
          char text[16];
          std::snprintf(text, sizeof text, "%4d days", static_cast<int>(d.days));
          std::memcpy(g_printWork.s + kDaysAt + kDaysStride * c, text, std::strlen(text));
        } else {
          g_printWork.n[kAmountsAt + c] = d.amount;
        }
        break;
      }
    }
    if (row > 0 && !any) break;
    int first = days ? 2 * period - 2 : 2 * period - 1;
    int further = days ? 5 + 2 * period : 6 + 2 * period;
    PrintSection(row == 0 ? first : further);
  }
}

}  // namespace

void PrintHandler_F2210P1() {
  static_assert(kLayoutSectionCount_F2210P1 == 1);
  if (!GetRec(&g_screenRecord, kRecordKey)) return;
  for (int i = 0; i < kReasonCount; ++i) MarkX(i, f2210::kReasons + i);
  PrintSection(0);
}

void PrintHandler_F2210P2() {
  static_assert(kLayoutSectionCount_F2210P2 == 13);
  RecordDescriptor& f = g_screenRecord;
  if (!GetRec(&f, kRecordKey)) return;
  Form2210Handler(kModeCompute);
  // The printed row of payments shows the estimated tax paid and the
  // withholding share of each column together.
  for (int c = 0; c < kColumns; ++c)
    f.values[f2210::kWithheldShare + c] += f.values[f2210::kPaidByDueDate + c];
  for (int p = 1; p <= kPeriods; ++p) {
    PrintPenaltyRows(p, true);
    PrintPenaltyRows(p, false);
  }
  AmountField(kAdjustmentAt, kAdjustmentWidth, kAdjustmentPicture,
              f.values[f2210::kAdjustment]);
  PrintSection(kClosingSection);
}
