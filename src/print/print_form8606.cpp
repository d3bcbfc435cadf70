// Print handler of Form 8606, one copy per person. The signature line of a
// form filed by itself is drawn with underscores on a printer that does not
// underline; elsewhere the layout underlines the blank line.
#include <cstdio>
#include <cstring>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "records/8606A.h"
#include "storage/record.h"

namespace {
constexpr int kSignatureAt = 49, kSignatureLength = 60;
}  // namespace

void PrintHandler_F8606() {
  CHECK_SECTIONS(F8606, 1);
  char key[8];
  std::snprintf(key, sizeof key, "8606A%c", g_printRun.instance);
  if (!GetRec(&g_screenRecord, key)) return;
  SetOwner(record_8606a::kOwner);
  std::memset(g_printWork.s + kSignatureAt, g_printRun.useUnderline ? ' ' : '_',
              kSignatureLength);
  PrintSection(0);
}
