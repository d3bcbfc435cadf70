// Access to the summary fields and shared characters of the loaded taxpayer
// record, and the filing-status flags derived from summary field 10.
#include "forms/return_summary.h"

#include <cstring>

#include "forms/arithmetic.h"
#include "storage/record.h"

FilingStatusIndex g_filingStatusIndex = 0;
bool g_joint = false;
bool g_separate = false;

namespace {
// Target of accesses outside the record, so that a wrong number never
// touches memory beyond it.
int32_t g_nowhereAmount;
char g_nowhereChar;
}  // namespace

SummarySlot& Summary(int n) {
  RecordDescriptor& d = g_taxpayerRecord;
  if (d.values == nullptr || n < 0 || n >= d.n) {
    g_nowhereAmount = 0;
    return g_nowhereAmount;
  }
  return d.values[n];
}

void AddToSummary(int n, int64_t delta) { AddTo(Summary(n), delta); }

char& SharedText(int pos) {
  RecordDescriptor& d = g_taxpayerRecord;
  // The last byte of the area is the terminating zero and stays one.
  if (d.text == nullptr || pos < 0 || pos >= d.t - 1) {
    g_nowhereChar = ' ';
    return g_nowhereChar;
  }
  return d.text[pos];
}

void SetSharedTextRun(int pos, int length, const char* text) {
  size_t n = text ? std::strlen(text) : 0;
  for (int k = 0; k < length; ++k) SharedText(pos + k) = size_t(k) < n ? text[k] : ' ';
}

void MarkNeedsCalculation() { SharedText(shared_text::kCalcStatus) = shared_text::kNeedsCalculation; }

bool NeedsCalculation() { return SharedText(shared_text::kCalcStatus) == shared_text::kNeedsCalculation; }

void SetFilingStatusFlags() {
  int32_t status = Summary(summary::kFilingStatus);
  g_filingStatusIndex = IndexOfStatus(status);
  g_joint = status == kStatusJoint;
  g_separate = status == kStatusSeparate;
}
