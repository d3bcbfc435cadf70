// Print handlers of the worksheets behind Form 1040 lines 21 and 57: the
// other income statement (only when line 21 refers to it) and the earned
// income credit worksheet.
#include <cstring>
#include <iterator>

#include "forms/wage_screens.h"
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "print_layouts.h"
#include "records/W030.h"
#include "storage/record.h"

namespace {

namespace r = record_w030;

// Record W030: the two children's years of birth side by side, then their
// Y/N answers (student: first child, second; disabled: first, second).
constexpr int kBirthYearsLength = r::kChild1BirthYearLength + r::kChild2BirthYearLength;
static_assert(r::kChild2BirthYear == r::kChild1BirthYear + r::kChild1BirthYearLength);
constexpr int kAnswers[] = {r::kChild1Student, r::kChild2Student, r::kChild1Disabled,
                            r::kChild2Disabled};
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
  if (g_printRun.fullReturn && f.values[r::kCredit] <= 0) return;
  std::memcpy(g_printWork.s, f.text + r::kChild1BirthYear, kBirthYearsLength);
  for (int i = 0; i < static_cast<int>(std::size(kAnswers)); ++i) MarkX(kAnswerMarksAt + i, kAnswers[i]);
  PrintSection(0);
}
