// Print handlers of the two taxpayer/spouse forms of self-employment and
// tip income: Schedule SE and Form 4137, one copy per person, each headed
// with that person's name and number.
#include <cstdio>

#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "storage/record.h"

namespace {

constexpr int kPersonAt = 0;     // "T" or "S"
constexpr int kScheduleSECheck = 4;  // the box at the top of Part I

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
  SetOwner(kPersonAt);
  MarkX(0, kScheduleSECheck);
  PrintSection(0);
}

void PrintHandler_F4137() {
  static_assert(kLayoutSectionCount_F4137 == 1);
  if (!LoadPersonRecord("4137A")) return;
  SetOwner(kPersonAt);
  g_screenRecord.values[8] += g_screenRecord.values[7];
  PrintSection(0);
}
