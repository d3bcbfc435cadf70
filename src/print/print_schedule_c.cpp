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
#include "records/C010.h"
#include "storage/record.h"

namespace {

namespace c = record_c010;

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
  SetOwner(c::kOwner);
  MarkChecked(0, c::kFCash);
  MarkChecked(1, c::kFAccrual);
  if (!IsBlank(f.text + c::kFOtherMethod, c::kFOtherMethodLength)) g_printWork.s[2] = 'X';
  MarkChecked(3, c::kGCost);
  MarkChecked(4, c::kGLowerOfCostOrMarket);
  if (!IsBlank(f.text + c::kGOtherMethod, c::kGOtherMethodLength)) g_printWork.s[5] = 'X';
  if (IsBlank(g_printWork.s + 3, 3)) g_printWork.s[6] = 'X';  // G (4) does not apply
  MarkYES(7, c::kHInventoryChange);
  MarkYES(10, c::kIMateriallyParticipate);
  MarkChecked(13, c::kJStartedAcquired);
  MarkX(14, c::kLine1StatutoryEmployee);
  MarkChecked(15, c::kLine32aAllAtRisk);
  MarkChecked(16, c::kLine32bSomeNotAtRisk);
  // Line 24b shows all meals and entertainment, limited or not.
  f.values[c::kLine24bMealsLimited] += f.values[c::kLine24bMealsNotLimited];
  PrintSection(0);
}

void PrintHandler_SCHC2() {
  CHECK_SECTIONS(SCHC2, 1);
  if (!LoadBusiness()) return;
  SetOwner(c::kOwner);
  MarkYN(0, c::kLine43OtherVehicle);
  MarkYN(2, c::kLine44OffDutyUse);
  MarkYN(4, c::kLine45aEvidence);
  MarkYN(6, c::kLine45bWrittenEvidence);
  PrintSection(0);
}
