// Print handler of the client invoice.
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "storage/record.h"

#if __has_include("print_layouts.h")
#include "print_layouts.h"
#define CHECK_SECTIONS(name, count) static_assert(kLayoutSectionCount_##name == (count))
#else
#define CHECK_SECTIONS(name, count)
#endif

void PrintHandler_INVOICE() {
  CHECK_SECTIONS(INVOICE, 1);
  if (GetRec(&g_screenRecord, "W080")) PrintSection(0);
}
