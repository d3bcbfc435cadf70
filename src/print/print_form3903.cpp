// Print handler of Form 3903 (moving expenses).
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "storage/record.h"

#if __has_include("print_layouts.h")
#include "print_layouts.h"
#define CHECK_SECTIONS(name, count) static_assert(kLayoutSectionCount_##name == (count))
#else
#define CHECK_SECTIONS(name, count)
#endif

void PrintHandler_F3903() {
  CHECK_SECTIONS(F3903, 1);
  if (GetRec(&g_screenRecord, "3903A")) PrintSection(0);
}
