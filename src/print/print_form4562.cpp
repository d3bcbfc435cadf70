// Print handlers of the two pages of Form 4562, one copy per business or
// activity. Page 1 is the front record; page 2 prints only for a form whose
// front is on file, with the listed property (Part V Section A) from its
// second record, then the vehicle questions and amortization (Sections B
// and C, Part VI) from its third, every Yes/No answer as a "YES"/"NO " word.
#include <cstdio>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "storage/record.h"

namespace {

// Answers of Sections B and C: three per vehicle for six vehicles, then five.
constexpr int kVehicleAnswers = 23;

bool LoadPart(const char* form) {
  char key[8];
  std::snprintf(key, sizeof key, "%-5.5s%c", form, g_printRun.instance);
  return GetRec(&g_screenRecord, key) != 0;
}

}  // namespace

void PrintHandler_F4562P1() {
  CHECK_SECTIONS(F4562P1, 1);
  if (!LoadPart("4562A")) return;
  MarkX(0, 1);  // general asset account election
  PrintSection(0);
}

void PrintHandler_F4562P2() {
  CHECK_SECTIONS(F4562P2, 2);
  if (!LoadPart("4562A")) return;
  LoadPart("4562B");
  MarkYES(0, 1);  // 23a
  MarkYES(3, 2);  // 23b
  PrintSection(0);
  LoadPart("4562C");
  for (int i = 0; i < kVehicleAnswers; ++i) MarkYES(6 + 3 * i, 1 + i);
  PrintSection(1);
}
