// Print handlers of the worksheets behind Form 1040 lines 21 and 57: the
// other income statement (only when line 21 refers to it) and the earned
// income credit worksheet.
#include <cstring>

#include "forms/wage_screens.h"
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "print_layouts.h"
#include "storage/record.h"

namespace {

// Record W030: the children's years of birth (two digits each, from 13) and
// their two Y/N answers (17 and 19 the first child's, 18 and 20 the
// second's); value 21 the credit.
constexpr int kBirthYears = 13, kBirthYearsLength = 4;
constexpr int kFirstAnswer = 17, kAnswerCount = 4;
constexpr int kCredit = 21;
// Work area: the years at 0-3, the answers' marks at 4-7.
constexpr int kAnswerMarksAt = 4;

}  // namespace

void PrintHandler_OTHINC() {
  static_assert(kLayoutSectionCount_OTHINC == 1);
  if (!GetRec(&g_screenRecord, "W020")) return;
  if (OtherIncomeHandler(kModeCompute) == 1) PrintSection(0);
}

void PrintHandler_EICW() {
  static_assert(kLayoutSectionCount_EICW == 1);
  RecordDescriptor& f = g_screenRecord;
  if (!GetRec(&f, "W030")) return;
  if (g_printRun.fullReturn && f.values[kCredit] <= 0) return;
  std::memcpy(g_printWork.s, f.text + kBirthYears, kBirthYearsLength);
  for (int i = 0; i < kAnswerCount; ++i) MarkX(kAnswerMarksAt + i, kFirstAnswer + i);
  PrintSection(0);
}
