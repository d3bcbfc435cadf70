// Print handler of Form 8829, one copy per home office, headed with the
// owner of the Schedule C it belongs to.
#include <cstdio>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "records/8829A.h"
#include "storage/record.h"

void PrintHandler_F8829() {
  CHECK_SECTIONS(F8829, 1);
  char key[8];
  std::snprintf(key, sizeof key, "8829A%c", g_printRun.instance);
  if (!GetRec(&g_screenRecord, key)) return;
  SetOwner(record_8829a::kOwner);
  PrintSection(0);
}
