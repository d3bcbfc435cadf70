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
#include "records/2106A.h"
#include "storage/record.h"

namespace {

namespace r = record_2106a;

bool LoadPerson() {
  char key[8];
  std::snprintf(key, sizeof key, "2106A%c", g_printRun.instance);
  return GetRec(&g_screenRecord, key) != 0;
}

}  // namespace

void PrintHandler_F2106P1() {
  CHECK_SECTIONS(F2106P1, 1);
  if (!LoadPerson()) return;
  MarkX(0, r::kPerformingArtist);
  MarkX(1, r::kImpairmentRelated);
  SetOwner(r::kPerson);
  PrintSection(0);
}

void PrintHandler_F2106P2() {
  CHECK_SECTIONS(F2106P2, 1);
  if (!LoadPerson()) return;
  SetOwner(r::kPerson);
  MarkYES(0, r::kLine18AnotherVehicle);
  MarkYES(3, r::kLine19OffDutyUse);
  if (g_screenRecord.text[r::kLine19OffDutyUse] == ' ') std::memcpy(g_printWork.s + 3, "N/A", 3);
  MarkYES(6, r::kLine20Evidence);
  MarkYES(9, r::kLine21WrittenEvidence);
  PrintSection(0);
}
