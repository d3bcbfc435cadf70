// Print handler of Form 2119: the Yes/No boxes of lines 2, 3, 9 and 11 and
// the "you / your spouse / both" boxes of lines 10 and 12. Lines 10 and 12
// are one answer each in the record ("Y" you, "S" your spouse, "B" both),
// so each answer checks one of its three boxes.
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "print/print_marks.h"
#include "storage/record.h"

namespace {

constexpr int kAgeAnswer = 3;    // line 10
constexpr int kOwnedAnswer = 4;  // line 11
constexpr int kOwnerAnswer = 5;  // line 12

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
  MarkYN(0, 0);  // 2
  MarkYN(2, 1);  // 3
  MarkYN(4, 2);  // 9
  MarkWho(6, kAgeAnswer);
  MarkYN(9, kOwnedAnswer);
  MarkWho(11, kOwnerAnswer);
  PrintSection(0);
}
