// Print handlers of Schedule E. Page 1 prints three properties per copy:
// the queue holds one entry per group of three letters (A-C, D-F, ...), and
// each copy is lettered consecutively (A-C, D-F, ...) whatever its group's
// own letters. Only the last copy carries the totals of all properties and
// lines 24 to 26; only the first carries the page's closing lines. Page 2
// (Parts II to V) prints once, numbered after the copies of page 1.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "forms/return_summary.h"
#include "forms/schedule_de_screens.h"
#include "forms/schedule_e.h"
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "storage/record.h"

namespace {

namespace e = sched_e;

constexpr const char* kPropertyKey = "E010 ";
constexpr int kGroups = 9;  // 26 letters in groups of three
constexpr int kPage2Bits = schedule_e::kE030 | schedule_e::kE040 | schedule_e::kE050;

// W s positions of page 1: the copy number of a continuation heading, each
// column's letter (three places), its personal-use answer, and the number
// of the copy that follows.
constexpr int kCopyNumberAt = 0;
constexpr int kColumnLetterAt[3][3] = {{2, 3, 17}, {7, 8, 18}, {12, 13, 19}};
constexpr int kPersonalUseAt[3] = {4, 9, 14};
constexpr int kNextCopyAt = 20;

// Page 2, Part II rows r = 0..4: kind at W s[2 + 10r], then "YES"/"NO " for
// the foreign box and the two at-risk boxes.
constexpr int kPartnershipMarkAt = 2, kPartnershipMarkStride = 10;

// The groups of three letters that have property records, as the queue
// forms them.
void UsedGroups(bool used[kGroups]) {
  char letters[27];
  GetSel(letters, kPropertyKey);
  for (int g = 0; g < kGroups; ++g) used[g] = false;
  for (int i = 0; letters[i] != 0; ++i)
    if (letters[i] >= 'A' && letters[i] <= 'Z') used[(letters[i] - 'A') / 3] = true;
}

// How many copies of page 1 print, and which one group g is (from 1; 0
// when g has no properties). With no properties but the Part I totals on
// file, one copy.
int CopyCount(int g, int* ordinal) {
  bool used[kGroups];
  UsedGroups(used);
  int count = 0;
  *ordinal = 0;
  for (int i = 0; i < kGroups; ++i) {
    if (!used[i]) continue;
    ++count;
    if (i == g) *ordinal = count;
  }
  if (count == 0 && (ScheduleEBits() & schedule_e::kE020) != 0) {
    count = 1;
    *ordinal = 1;
  }
  return count;
}

// "YES" for a box of Part II: its screen fields are check marks that hold
// "X" when checked ("Y" is taken the same way), "NO " for "N", else blanks.
void MarkBoxYES(int w, int k) {
  char c = g_screenRecord.text[k];
  const char* word = (c == 'X' || c == 'Y') ? "YES" : c == 'N' ? "NO " : "   ";
  std::memcpy(g_printWork.s + w, word, 3);
}

void PutNumber(int at, int value) {
  char text[12];
  std::snprintf(text, sizeof text, "%2d", value);
  PutPlain(at, text);
}

void LoadProperty(RecordDescriptor* d, int number) {
  if (number >= 26) {
    ClearRecord(d);
    return;
  }
  char key[7] = "E010 A";
  key[5] = static_cast<char>('A' + number);
  GetRec(d, key);
}

// A line-18 description stands in the record where it was typed; the copy
// shows it once for its three properties.
void ShareDescriptions() {
  const RecordDescriptor* donors[2] = {&g_workRecord, &g_workRecord2};
  for (int at : e::kOtherDescription) {
    for (const RecordDescriptor* donor : donors) {
      if (!IsBlank(g_screenRecord.text + at, e::kDescriptionLength)) break;
      std::memcpy(g_screenRecord.text + at, donor->text + at, e::kDescriptionLength);
    }
  }
}

}  // namespace

void PrintHandler_SCHE1() {
  static_assert(kLayoutSectionCount_SCHE1 == 7);
  char letter = g_printRun.instance;
  int g = (letter >= 'A' && letter <= 'Z') ? (letter - 'A') / 3 : 0;
  int c = 0;
  int count = CopyCount(g, &c);
  if (c == 0) return;
  bool last = c == count;
  // The totals column (lines 3, 4, 12, 19 and 20) over all properties, as
  // the queue added them up.
  if (last)
    for (size_t k = 0; k < std::size(g_printRun.scheduleETotals); ++k)
      g_printWork.n[k] = g_printRun.scheduleETotals[k];

  if (c == 1) {
    PrintSection(0);
  } else {
    PrintSection(-1);
    PutNumber(kCopyNumberAt, c);
    PrintSection(1);
  }
  LoadProperty(&g_screenRecord, 3 * g);
  LoadProperty(&g_workRecord, 3 * g + 1);
  LoadProperty(&g_workRecord2, 3 * g + 2);

  int b = 3 * (c - 1);
  for (int col = 0; col < 3; ++col)
    for (int at : kColumnLetterAt[col]) g_printWork.s[at] = static_cast<char>('A' + b + col);
  MarkYES(kPersonalUseAt[0], g_screenRecord, e::kPersonalUse);
  MarkYES(kPersonalUseAt[1], g_workRecord, e::kPersonalUse);
  MarkYES(kPersonalUseAt[2], g_workRecord2, e::kPersonalUse);
  ShareDescriptions();

  PrintSection(2);
  if (last) {
    GetRec(&g_screenRecord, "E020");
    ScheduleETotalsHandler(kModeCompute);
    PrintSection(3);
  }
  PrintSection(4);
  if (!last || (ScheduleEBits() & kPage2Bits) != 0) {
    PutNumber(kNextCopyAt, c + 1);
    PrintSection(5);
  }
  if (c == 1) PrintSection(6);
}

void PrintHandler_SCHE2() {
  static_assert(kLayoutSectionCount_SCHE2 == 6);
  if ((ScheduleEBits() & kPage2Bits) == 0) return;
  int ordinal = 0;
  int n = CopyCount(-1, &ordinal);
  if (n > 0) {
    PrintSection(-1);
    PutNumber(kCopyNumberAt, n + 1);
    PrintSection(1);
  } else {
    PrintSection(0);
  }
  RecordDescriptor& f = g_screenRecord;
  GetRec(&f, "E030");
  for (int r = 0; r < e::kPartnershipRows; ++r) {
    int k = kPartnershipMarkAt + kPartnershipMarkStride * r;
    int j = e::kPartnershipBoxStride * r;
    g_printWork.s[k] = f.text[j + e::kPartnershipKind];
    MarkBoxYES(k + 1, j + e::kForeignBox);
    MarkBoxYES(k + 4, j + e::kAllAtRisk);
    MarkBoxYES(k + 7, j + e::kSomeNotAtRisk);
  }
  PrintSection(2);
  GetRec(&f, "E040");
  PrintSection(3);
  GetRec(&f, "E050");
  ScheduleESummaryHandler(kModeCompute);
  PrintSection(4);
  if (n == 0) PrintSection(5);
}
