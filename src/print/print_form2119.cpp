// Print handler of Form 2119: the Yes/No boxes of lines 2, 3, 9 and 11 and
// the "you / your spouse / both" boxes of lines 10 and 12. Lines 10 and 12
// are one answer each in the record ("Y" you, "S" your spouse, "B" both),
// so each answer checks one of its three boxes.
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "records/2119A.h"
#include "storage/record.h"

namespace {

namespace r = record_2119a;

// W s[w], s[w+1], s[w+2]: "X" in the box of the person the answer names.
void MarkWho(int w, int k) {
  const char answer = g_screenRecord.text[k];
  g_printWork.s[w] = answer == 'Y' ? 'X' : ' ';
  g_printWork.s[w + 1] = answer == 'S' ? 'X' : ' ';
  g_printWork.s[w + 2] = answer == 'B' ? 'X' : ' ';
}

}  // namespace

void PrintHandler_F2119() {
  CHECK_SECTIONS(F2119, 1);
  if (!GetRec(&g_screenRecord, "2119A")) return;
  MarkYN(0, r::kLine2NewHomeBought);
  MarkYN(2, r::kLine3RentedOrBusiness);
  MarkYN(4, r::kLine9PlanToReplace);
  MarkWho(6, r::kLine10Age55OrOlder);
  MarkYN(9, r::kLine11OwnedAndUsed3Years);
  MarkWho(11, r::kLine12OwnerAtSale);
  PrintSection(0);
}
