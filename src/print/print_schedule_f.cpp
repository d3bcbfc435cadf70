// Print handlers of the two pages of Schedule F, one copy per farm. Page 1
// prints the accrual-method note only for a farm on the accrual method, and
// page 2 (Part III, accrual-method income) prints only for such a farm.
#include <cstdio>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "records/F010.h"
#include "storage/record.h"

namespace {

namespace f = record_f010;

bool LoadFarm() {
  char key[8];
  std::snprintf(key, sizeof key, "F010 %c", g_printRun.instance);
  return GetRec(&g_screenRecord, key) != 0;
}

bool Accrual() { return g_screenRecord.text[f::kCAccrual] == 'Y'; }

}  // namespace

void PrintHandler_SCHF1() {
  CHECK_SECTIONS(SCHF1, 3);
  if (!LoadFarm()) return;
  SetOwner(f::kOwner);
  MarkChecked(0, f::kCCash);
  MarkChecked(1, f::kCAccrual);
  MarkYES(2, f::kEMateriallyParticipate);
  MarkChecked(5, f::kLine8cDeferElection);
  MarkChecked(6, f::kLine37aAllAtRisk);
  MarkChecked(7, f::kLine37bSomeNotAtRisk);
  PrintSection(0);
  if (Accrual()) PrintSection(1);
  PrintSection(2);
}

void PrintHandler_SCHF2() {
  CHECK_SECTIONS(SCHF2, 1);
  if (!LoadFarm()) return;
  SetOwner(f::kOwner);
  if (Accrual()) PrintSection(0);
}
