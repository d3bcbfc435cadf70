// Print handlers of Schedule R's two pages: page 1 checks the box of
// Part I that the computation chose and the Part II statement box, and
// draws the line for the physician's statement; page 2 prints as stored.
#include <cstring>

#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "records/R010.h"
#include "storage/record.h"

namespace {

namespace r = record_r010;

constexpr const char* kRecordKey = "R010";
constexpr int kBoxCount = 9;          // the Part I box is 1-9, 0 for none
constexpr int kStatementBoxAt = 9;
constexpr int kRuleAt = 30, kRuleLength = 44;

}  // namespace

void PrintHandler_SCHR1() {
  static_assert(kLayoutSectionCount_SCHR1 == 1);
  if (!GetRec(&g_screenRecord, kRecordKey)) return;
  int32_t box = g_screenRecord.values[r::kPart1Box];
  if (box >= 1 && box <= kBoxCount) g_printWork.s[box - 1] = 'X';
  MarkX(kStatementBoxAt, r::kDisabilityStatement);
  std::memset(g_printWork.s + kRuleAt, '_', kRuleLength);
  PrintSection(0);
}

void PrintHandler_SCHR2() {
  static_assert(kLayoutSectionCount_SCHR2 == 1);
  if (!GetRec(&g_screenRecord, kRecordKey)) return;
  PrintSection(0);
}
