// Print handlers of the two pages of Schedule C, one copy per business: the
// accounting and inventory method boxes, the answers to questions H and I,
// the boxes of lines 1, J and 32 on page 1, and the vehicle questions of
// Part IV on page 2. Both pages carry the owner's name and number. The
// method boxes, J and 32a/32b are check-mark fields, which hold "X" when
// checked; the statutory employee answer is a Y/N field.
#include <cstdio>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "storage/record.h"

namespace {

constexpr int kOwnerAt = 1;
constexpr int kOtherMethodAt = 219, kOtherInventoryAt = 239, kOtherLength = 20;
constexpr int kMealsNotLimited = 46, kMealsLimited = 47;

bool LoadBusiness() {
  char key[8];
  std::snprintf(key, sizeof key, "C010 %c", g_printRun.instance);
  return GetRec(&g_screenRecord, key) != 0;
}

}  // namespace

void PrintHandler_SCHC1() {
  CHECK_SECTIONS(SCHC1, 1);
  if (!LoadBusiness()) return;
  RecordDescriptor& f = g_screenRecord;
  SetOwner(kOwnerAt);
  MarkChecked(0, 2);  // F (1) cash
  MarkChecked(1, 3);  // F (2) accrual
  if (!IsBlank(f.text + kOtherMethodAt, kOtherLength)) g_printWork.s[2] = 'X';
  MarkChecked(3, 4);  // G (1) cost
  MarkChecked(4, 5);  // G (2) lower of cost or market
  if (!IsBlank(f.text + kOtherInventoryAt, kOtherLength)) g_printWork.s[5] = 'X';
  if (IsBlank(g_printWork.s + 3, 3)) g_printWork.s[6] = 'X';  // G (4) does not apply
  MarkYES(7, 6);   // H
  MarkYES(10, 7);  // I
  MarkChecked(13, 8);  // J
  MarkX(14, 14);   // line 1, statutory employee
  MarkChecked(15, 18);  // 32a
  MarkChecked(16, 19);  // 32b
  // Line 24b shows all meals and entertainment, limited or not.
  f.values[kMealsLimited] += f.values[kMealsNotLimited];
  PrintSection(0);
}

void PrintHandler_SCHC2() {
  CHECK_SECTIONS(SCHC2, 1);
  if (!LoadBusiness()) return;
  SetOwner(kOwnerAt);
  MarkYN(0, 24);  // 43
  MarkYN(2, 25);  // 44
  MarkYN(4, 26);  // 45a
  MarkYN(6, 27);  // 45b
  PrintSection(0);
}
