// Print handlers of Schedules A and B. Schedule A prints line 27's number on
// whichever of its optional lines (gambling losses, impairment-related work
// expenses) prints first, and on its last line when neither does. Schedule
// B prints its three parts from the three records, with the tax-exempt
// interest line only when there is some.
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "storage/record.h"

namespace {

// Schedule A: line 27's items that print on lines of their own.
constexpr int kGamblingLosses = 44;
constexpr int kImpairmentExpenses = 42;
constexpr int kLine27NumberAt = 0;  // W s[0..2]

// Schedule B Part I: minus the tax-exempt interest.
constexpr int kTaxExemptInterest = 39;
// Part III answers: line 11a (foreign account) and line 12 (foreign trust).
constexpr int kForeignAccountAnswer = 0, kForeignTrustAnswer = 1;

}  // namespace

void PrintHandler_SCHA() {
  static_assert(kLayoutSectionCount_SCHA == 4);
  RecordDescriptor& f = g_screenRecord;
  if (!GetRec(&f, "A010")) return;
  PutPlain(kLine27NumberAt, "27 ");
  PrintSection(0);
  if (f.values[kGamblingLosses] != 0) {
    PrintSection(1);
    PutPlain(kLine27NumberAt, "   ");
  }
  if (f.values[kImpairmentExpenses] != 0) {
    PrintSection(2);
    PutPlain(kLine27NumberAt, "   ");
  }
  PrintSection(3);
}

void PrintHandler_SCHB() {
  static_assert(kLayoutSectionCount_SCHB == 5);
  RecordDescriptor& f = g_screenRecord;
  bool dividends = GetRec(&f, "B020");
  bool foreign = GetRec(&f, "B030");
  bool interest = GetRec(&f, "B010");
  if (!interest && !dividends && !foreign) return;
  PrintSection(0);
  if (f.values[kTaxExemptInterest] != 0) PrintSection(1);
  PrintSection(2);
  GetRec(&f, "B020");
  PrintSection(3);
  GetRec(&f, "B030");
  MarkYES(0, kForeignAccountAnswer);
  MarkYES(3, kForeignTrustAnswer);
  PrintSection(4);
}
