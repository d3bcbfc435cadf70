// Print handler of the client invoice.
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "storage/record.h"

void PrintHandler_INVOICE() {
  CHECK_SECTIONS(INVOICE, 1);
  if (GetRec(&g_screenRecord, "W080")) PrintSection(0);
}
