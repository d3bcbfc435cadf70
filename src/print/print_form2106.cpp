// Print handlers of the two pages of Form 2106, one copy per person: Part I
// with the performing-artist and impairment boxes, and Part II with the
// vehicle questions as "YES"/"NO " words (line 19 reads "N/A" when it was
// not answered: it applies only to a vehicle the employer provided).
#include <cstdio>
#include <cstring>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "storage/record.h"

namespace {

constexpr int kPersonAt = 0;
constexpr int kOffDutyAnswer = 11;  // line 19

bool LoadPerson() {
  char key[8];
  std::snprintf(key, sizeof key, "2106A%c", g_printRun.instance);
  return GetRec(&g_screenRecord, key) != 0;
}

}  // namespace

void PrintHandler_F2106P1() {
  CHECK_SECTIONS(F2106P1, 1);
  if (!LoadPerson()) return;
  MarkX(0, 3);  // qualified performing artist
  MarkX(1, 4);  // impairment-related work expenses
  SetOwner(kPersonAt);
  PrintSection(0);
}

void PrintHandler_F2106P2() {
  CHECK_SECTIONS(F2106P2, 1);
  if (!LoadPerson()) return;
  SetOwner(kPersonAt);
  MarkYES(0, 10);  // 18
  MarkYES(3, kOffDutyAnswer);
  if (g_screenRecord.text[kOffDutyAnswer] == ' ') std::memcpy(g_printWork.s + 3, "N/A", 3);
  MarkYES(6, 12);  // 20
  MarkYES(9, 13);  // 21
  PrintSection(0);
}
