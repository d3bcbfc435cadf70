// Print handlers of Form 6251 (alternative minimum tax) and Form 8615 (tax
// of a child under 14 at the parent's rate). Form 8615 checks the parent's
// filing status box and the box that says line 17 came from the capital
// gain tax worksheet.
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "records/8615A.h"
#include "storage/record.h"

namespace {

namespace r = record_8615a;

constexpr int kParentStatusCount = 5;     // the parent's filing status, 1-5
constexpr int kWorksheetTaxBoxAt = 5;

}  // namespace

void PrintHandler_F6251() {
  static_assert(kLayoutSectionCount_F6251 == 1);
  if (!GetRec(&g_screenRecord, "6251A")) return;
  PrintSection(0);
}

void PrintHandler_F8615() {
  static_assert(kLayoutSectionCount_F8615 == 1);
  if (!GetRec(&g_screenRecord, "8615A")) return;
  int32_t status = g_screenRecord.values[r::kParentFilingStatus];
  if (status >= 1 && status <= kParentStatusCount) g_printWork.s[status - 1] = 'X';
  MarkX(kWorksheetTaxBoxAt, r::kLine17WorksheetUsed);  // "Y": line 17 from the worksheet
  PrintSection(0);
}
