// Print handler of Form 3903 (moving expenses).
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "storage/record.h"

void PrintHandler_F3903() {
  CHECK_SECTIONS(F3903, 1);
  if (GetRec(&g_screenRecord, "3903A")) PrintSection(0);
}
