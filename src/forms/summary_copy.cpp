// The comparison copy of the summary part of the taxpayer record and the
// write-back that it decides.
#include "forms/summary_copy.h"

#include <cstring>

#include "forms/return_summary.h"
#include "storage/record.h"

namespace {

constexpr int kAmounts = summary::kLast - summary::kFirst + 1;
constexpr int kChars = shared_text::kLast - shared_text::kFirst + 1;

int32_t g_copyAmounts[kAmounts];
char g_copyText[kChars];

// True when the taxpayer record holds both parts whole, so that they are
// compared and copied in place; otherwise they are read field by field
// through the bounded accessors (a short record reads as zeros and blanks).
bool PartsInPlace() {
  const RecordDescriptor& d = g_taxpayerRecord;
  return d.values != nullptr && d.n > summary::kLast && d.text != nullptr && d.t - 1 > shared_text::kLast;
}

void Snapshot(int32_t* amounts, char* text) {
  for (int i = 0; i < kAmounts; ++i) amounts[i] = Summary(summary::kFirst + i);
  for (int i = 0; i < kChars; ++i) text[i] = SharedText(shared_text::kFirst + i);
}

}  // namespace

void TakeSummaryCopy() {
  if (!PartsInPlace()) {
    Snapshot(g_copyAmounts, g_copyText);
    return;
  }
  std::memcpy(g_copyAmounts, g_taxpayerRecord.values + summary::kFirst, sizeof g_copyAmounts);
  std::memcpy(g_copyText, g_taxpayerRecord.text + shared_text::kFirst, sizeof g_copyText);
}

bool SummaryDiffersFromCopy() {
  if (PartsInPlace())
    return std::memcmp(g_taxpayerRecord.values + summary::kFirst, g_copyAmounts, sizeof g_copyAmounts) != 0 ||
           std::memcmp(g_taxpayerRecord.text + shared_text::kFirst, g_copyText, sizeof g_copyText) != 0;
  int32_t amounts[kAmounts];
  char text[kChars];
  Snapshot(amounts, text);
  return std::memcmp(amounts, g_copyAmounts, sizeof amounts) != 0 ||
         std::memcmp(text, g_copyText, sizeof text) != 0;
}

bool WriteBackSummary() {
  if (!g_taxpayerRecord.read || !SummaryDiffersFromCopy()) return false;
  PutRec(&g_taxpayerRecord, 1);
  TakeSummaryCopy();
  return true;
}
