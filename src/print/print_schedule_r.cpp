// Print handlers of Schedule R's two pages: page 1 checks the box of
// Part I that the computation chose and the Part II statement box, and
// draws the line for the physician's statement; page 2 prints as stored.
#include <cstring>

#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "storage/record.h"

namespace {

constexpr const char* kRecordKey = "R010";
constexpr int kBox = 1;               // box 1-9 of Part I, 0 for none
constexpr int kBoxCount = 9;
constexpr int kStatementAnswer = 5;   // Part II
constexpr int kStatementBoxAt = 9;
constexpr int kRuleAt = 30, kRuleLength = 44;

}  // namespace

void PrintHandler_SCHR1() {
  static_assert(kLayoutSectionCount_SCHR1 == 1);
  if (!GetRec(&g_screenRecord, kRecordKey)) return;
  int32_t box = g_screenRecord.values[kBox];
  if (box >= 1 && box <= kBoxCount) g_printWork.s[box - 1] = 'X';
  MarkX(kStatementBoxAt, kStatementAnswer);
  std::memset(g_printWork.s + kRuleAt, '_', kRuleLength);
  PrintSection(0);
}

void PrintHandler_SCHR2() {
  static_assert(kLayoutSectionCount_SCHR2 == 1);
  if (!GetRec(&g_screenRecord, kRecordKey)) return;
  PrintSection(0);
}
