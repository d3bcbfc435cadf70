// Print handlers of Schedules A and B. Schedule A prints line 27's number on
// whichever of its optional lines (gambling losses, impairment-related work
// expenses) prints first, and on its last line when neither does. Schedule
// B prints its three parts from the three records, with the tax-exempt
// interest line only when there is some.
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "records/A010.h"
#include "records/B010.h"
#include "records/B030.h"
#include "storage/record.h"

namespace {

namespace a = record_a010;
namespace bi = record_b010;
namespace bf = record_b030;

constexpr int kLine27NumberAt = 0;  // W s[0..2]

}  // namespace

void PrintHandler_SCHA() {
  static_assert(kLayoutSectionCount_SCHA == 4);
  RecordDescriptor& f = g_screenRecord;
  if (!GetRec(&f, "A010")) return;
  PutPlain(kLine27NumberAt, "27 ");
  PrintSection(0);
  // Line 27's items that print on lines of their own.
  if (f.values[a::kLine27GamblingLosses] != 0) {
    PrintSection(1);
    PutPlain(kLine27NumberAt, "   ");
  }
  if (f.values[a::kLine27Impairment2106] != 0) {
    PrintSection(2);
    PutPlain(kLine27NumberAt, "   ");
  }
  PrintSection(3);
}

void PrintHandler_SCHB() {
  static_assert(kLayoutSectionCount_SCHB == 5);
  RecordDescriptor& f = g_screenRecord;
  bool dividends = GetRec(&f, "B020");
  bool foreign = GetRec(&f, "B030");
  bool interest = GetRec(&f, "B010");
  if (!interest && !dividends && !foreign) return;
  PrintSection(0);
  if (f.values[bi::kTaxExemptTotal] != 0) PrintSection(1);  // Part I less tax-exempt interest
  PrintSection(2);
  GetRec(&f, "B020");
  PrintSection(3);
  GetRec(&f, "B030");
  MarkYES(0, bf::kLine11aForeignAccount);
  MarkYES(3, bf::kLine12ForeignTrust);
  PrintSection(4);
}
