// Print handlers of the two pages of Schedule F, one copy per farm. Page 1
// prints the accrual-method note only for a farm on the accrual method, and
// page 2 (Part III, accrual-method income) prints only for such a farm.
#include <cstdio>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "storage/record.h"

namespace {

constexpr int kOwnerAt = 1;
constexpr int kAccrualAt = 3;

bool LoadFarm() {
  char key[8];
  std::snprintf(key, sizeof key, "F010 %c", g_printRun.instance);
  return GetRec(&g_screenRecord, key) != 0;
}

bool Accrual() { return g_screenRecord.text[kAccrualAt] == 'Y'; }

}  // namespace

void PrintHandler_SCHF1() {
  CHECK_SECTIONS(SCHF1, 3);
  if (!LoadFarm()) return;
  SetOwner(kOwnerAt);
  MarkChecked(0, 2);   // C (1) cash
  MarkChecked(1, 3);   // C (2) accrual
  MarkYES(2, 4);   // E, material participation
  MarkChecked(5, 10);  // 8c, election to defer
  MarkChecked(6, 12);  // 37a
  MarkChecked(7, 13);  // 37b
  PrintSection(0);
  if (Accrual()) PrintSection(1);
  PrintSection(2);
}

void PrintHandler_SCHF2() {
  CHECK_SECTIONS(SCHF2, 1);
  if (!LoadFarm()) return;
  SetOwner(kOwnerAt);
  if (Accrual()) PrintSection(0);
}
