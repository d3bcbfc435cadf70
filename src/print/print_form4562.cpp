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
#include "records/4562B.h"
#include "records/4562C.h"
#include "storage/record.h"

namespace {

namespace rb = record_4562b;
namespace rc = record_4562c;

// The general asset account election box of line 14 in the front record:
// no screen shows it (the record's source does not name it).
constexpr int kGeneralAssetElection = 1;
// Answers of Sections B and C, in the record's order: three per vehicle for
// six vehicles, then five.
constexpr int kFirstVehicleAnswer = rc::kLine31Vehicle1OffDuty;
constexpr int kVehicleAnswers = rc::kLine38QualifiedDemonstration - kFirstVehicleAnswer + 1;
static_assert(kVehicleAnswers == 23);

bool LoadPart(const char* form) {
  char key[8];
  std::snprintf(key, sizeof key, "%-5.5s%c", form, g_printRun.instance);
  return GetRec(&g_screenRecord, key) != 0;
}

}  // namespace

void PrintHandler_F4562P1() {
  CHECK_SECTIONS(F4562P1, 1);
  if (!LoadPart("4562A")) return;
  MarkX(0, kGeneralAssetElection);
  PrintSection(0);
}

void PrintHandler_F4562P2() {
  CHECK_SECTIONS(F4562P2, 2);
  if (!LoadPart("4562A")) return;
  LoadPart("4562B");
  MarkYES(0, rb::kLine22aEvidence);
  MarkYES(3, rb::kLine22bEvidenceWritten);
  PrintSection(0);
  LoadPart("4562C");
  for (int i = 0; i < kVehicleAnswers; ++i) MarkYES(6 + 3 * i, kFirstVehicleAnswer + i);
  PrintSection(1);
}
