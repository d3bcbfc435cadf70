// Print handlers of the two taxpayer/spouse forms of self-employment and
// tip income: Schedule SE and Form 4137, one copy per person, each headed
// with that person's name and number.
#include <cstdio>

#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "records/4137A.h"
#include "records/S010.h"
#include "storage/record.h"

namespace {

namespace se = record_s010;
namespace tips = record_4137a;

// Form 4137: the amount that prints as line 7's total. No screen shows it
// (the record's source does not name it); the handler adds line 7 into it.
constexpr int kLine7PrintedTotal = 8;

// The record of the current person: key, then the instance letter.
bool LoadPersonRecord(const char* form) {
  char key[8];
  std::snprintf(key, sizeof key, "%-5.5s%c", form, g_printRun.instance);
  return GetRec(&g_screenRecord, key) != 0;
}

}  // namespace

void PrintHandler_SCHSE() {
  static_assert(kLayoutSectionCount_SCHSE == 1);
  if (!LoadPersonRecord("S010")) return;
  SetOwner(se::kOwner);
  MarkX(0, se::kMoreOtherEarnings);  // the box at the top of Part I
  PrintSection(0);
}

void PrintHandler_F4137() {
  static_assert(kLayoutSectionCount_F4137 == 1);
  if (!LoadPersonRecord("4137A")) return;
  SetOwner(tips::kOwner);
  g_screenRecord.values[kLine7PrintedTotal] += g_screenRecord.values[tips::kLine7WagesAndTips];
  PrintSection(0);
}
