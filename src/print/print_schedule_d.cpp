// Print handlers of Schedule D and its continuation sheet. Page 1 prints
// Part I from the short-term record, Part II from the long-term record and
// Part III from the summary; the continuation sheet (Parts IV and V) and
// page 1's reference to it print only when a continuation row is in use.
#include "forms/schedule_d.h"
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "print/print_layout.h"
#include "storage/record.h"

namespace {

constexpr const char* kShortTerm = "D010";
constexpr const char* kLongTerm = "D020";
constexpr const char* kSummary = "D030";

bool ContinuationUsed(const RecordDescriptor& d) {
  return d.text[sched_d::kContinuationUsed] == 'Y';
}

// Whether either part is on file, and whether either uses continuation
// rows; leaves the long-term part in the buffer.
bool LoadParts(bool* continuation) {
  RecordDescriptor& f = g_screenRecord;
  bool shortTerm = GetRec(&f, kShortTerm);
  bool used = ContinuationUsed(f);
  bool longTerm = GetRec(&f, kLongTerm);
  *continuation = used || ContinuationUsed(f);
  return shortTerm || longTerm;
}

}  // namespace

void PrintHandler_SCHD() {
  static_assert(kLayoutSectionCount_SCHD == 5);
  bool continuation = false;
  if (!LoadParts(&continuation)) return;
  GetRec(&g_screenRecord, kShortTerm);
  PrintSection(0);
  GetRec(&g_screenRecord, kLongTerm);
  PrintSection(1);
  GetRec(&g_screenRecord, kSummary);
  PrintSection(2);
  if (continuation) PrintSection(3);
  PrintSection(4);
}

void PrintHandler_SCHDC() {
  static_assert(kLayoutSectionCount_SCHDC == 2);
  bool continuation = false;
  if (!LoadParts(&continuation) || !continuation) return;
  GetRec(&g_screenRecord, kShortTerm);
  PrintSection(0);
  GetRec(&g_screenRecord, kLongTerm);
  PrintSection(1);
}
