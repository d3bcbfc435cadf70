// Print handler of Form 8829, one copy per home office, headed with the
// owner of the Schedule C it belongs to.
#include <cstdio>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "storage/record.h"

#if __has_include("print_layouts.h")
#include "print_layouts.h"
#define CHECK_SECTIONS(name, count) static_assert(kLayoutSectionCount_##name == (count))
#else
#define CHECK_SECTIONS(name, count)
#endif

void PrintHandler_F8829() {
  CHECK_SECTIONS(F8829, 1);
  char key[8];
  std::snprintf(key, sizeof key, "8829A%c", g_printRun.instance);
  if (!GetRec(&g_screenRecord, key)) return;
  SetOwner(1);
  PrintSection(0);
}
