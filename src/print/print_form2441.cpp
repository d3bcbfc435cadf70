// Print handlers of Form 2441's two pages. Page 1 shows the credit for
// 1994 expenses paid in 1995 on the dotted line of line 10, marked "PYE".
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "records/2441A.h"
#include "storage/record.h"

namespace {

namespace r = record_2441a;

constexpr const char* kRecordKey = "2441A";
constexpr int kPriorYearAt = 19, kPriorYearWidth = 17;
constexpr const char* kPriorYearPicture = " PYE $###,###. ";

}  // namespace

void PrintHandler_F2441P1() {
  static_assert(kLayoutSectionCount_F2441P1 == 1);
  if (!GetRec(&g_screenRecord, kRecordKey)) return;
  AmountField(kPriorYearAt, kPriorYearWidth, kPriorYearPicture,
              g_screenRecord.values[r::kPriorYearCredit]);
  PrintSection(0);
}

void PrintHandler_F2441P2() {
  static_assert(kLayoutSectionCount_F2441P2 == 1);
  if (!GetRec(&g_screenRecord, kRecordKey)) return;
  PrintSection(0);
}
