// Access to the summary fields and shared characters of the loaded taxpayer
// record, and the filing-status flags derived from summary field 10.
#include "forms/return_summary.h"

#include <cstring>

#include "forms/arithmetic.h"
#include "storage/record.h"

FilingStatusIndex g_filingStatusIndex = 0;
bool g_joint = false;
bool g_separate = false;

namespace summary_access {
int32_t g_nowhereAmount;
char g_nowhereChar;
}  // namespace summary_access

void AddToSummary(int n, int64_t delta) { AddTo(Summary(n), delta); }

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
