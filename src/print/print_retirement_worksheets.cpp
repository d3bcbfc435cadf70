// Print handlers of the retirement worksheets: the pension and annuity
// worksheet, the social security benefits worksheet and the IRA deduction
// worksheets (the front page, then the worksheet of the case used: 1 full
// deduction, 2 reduced deduction).
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "records/W040.h"
#include "records/W050.h"
#include "records/W060.h"
#include "storage/record.h"

namespace {
namespace pension = record_w040;
namespace socsec = record_w050;
namespace ira = record_w060;
}  // namespace

void PrintHandler_PENSION() {
  CHECK_SECTIONS(PENSION, 1);
  if (!GetRec(&g_screenRecord, "W040")) return;
  MarkYES(0, pension::kColABefore1987);
  MarkYES(3, pension::kColBBefore1987);
  MarkYES(6, pension::kColCBefore1987);
  PrintSection(0);
}

void PrintHandler_SOCSEC() {
  CHECK_SECTIONS(SOCSEC, 1);
  if (!GetRec(&g_screenRecord, "W050")) return;
  // "D": separate return, lived apart.
  g_printWork.s[0] = g_screenRecord.text[socsec::kForm1040Line20aMarker];
  PrintSection(0);
}

void PrintHandler_IRA() {
  CHECK_SECTIONS(IRA, 3);
  if (!GetRec(&g_screenRecord, "W060")) return;
  MarkYES(0, ira::kCoveredByPlan);
  MarkYES(3, ira::kSpousalIra);
  MarkYES(6, ira::kLivedApart);
  PrintSection(0);
  const int32_t worksheet = g_screenRecord.values[ira::kWorksheetUsed];
  if (worksheet == 1) PrintSection(1);
  if (worksheet == 2) PrintSection(2);
}
