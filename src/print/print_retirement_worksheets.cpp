// Print handlers of the retirement worksheets: the pension and annuity
// worksheet, the social security benefits worksheet and the IRA deduction
// worksheets (the front page, then the worksheet of the case used: 1 full
// deduction, 2 reduced deduction).
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "storage/record.h"

namespace {
constexpr int kIraCase = 0;
constexpr int kSeparateMarkAt = 1;  // "D": separate return, lived apart
}  // namespace

void PrintHandler_PENSION() {
  CHECK_SECTIONS(PENSION, 1);
  if (!GetRec(&g_screenRecord, "W040")) return;
  MarkYES(0, 0);  // columns (a), (b), (c): starting date before 1987
  MarkYES(3, 1);
  MarkYES(6, 2);
  PrintSection(0);
}

void PrintHandler_SOCSEC() {
  CHECK_SECTIONS(SOCSEC, 1);
  if (!GetRec(&g_screenRecord, "W050")) return;
  g_printWork.s[0] = g_screenRecord.text[kSeparateMarkAt];
  PrintSection(0);
}

void PrintHandler_IRA() {
  CHECK_SECTIONS(IRA, 3);
  if (!GetRec(&g_screenRecord, "W060")) return;
  MarkYES(0, 0);  // covered by a plan
  MarkYES(3, 1);  // spousal IRA
  MarkYES(6, 2);  // separate return, lived apart
  PrintSection(0);
  const int32_t worksheet = g_screenRecord.values[kIraCase];
  if (worksheet == 1) PrintSection(1);
  if (worksheet == 2) PrintSection(2);
}
