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

void Snapshot(int32_t* amounts, char* text) {
  for (int i = 0; i < kAmounts; ++i) amounts[i] = Summary(summary::kFirst + i);
  for (int i = 0; i < kChars; ++i) text[i] = SharedText(shared_text::kFirst + i);
}

}  // namespace

void TakeSummaryCopy() { Snapshot(g_copyAmounts, g_copyText); }

bool SummaryDiffersFromCopy() {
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
