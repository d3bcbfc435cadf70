// The taxpayer record kept while a return is selected: read, cleared and
// written with the comparison copy of its summary part renewed each time,
// and written back only when that part changed.
#include <cstring>

#include "forms/complete_calculation.h"
#include "forms/summary_copy.h"
#include "storage/block_file.h"
#include "storage/record.h"
#include "utility/return_files.h"
#include "utility/return_list.h"
#include "utility/taxpayer.h"

namespace {

constexpr const char* kTaxpayerKey = "0010";

// PutRec refuses (fatally) a record read from another file than the open
// one; the taxpayer record is written only while it belongs to it.
bool BelongsToOpenFile() {
  return blkIsOpen() && g_taxpayerRecord.read && g_taxpayerRecord.fileSerial == g_blockFile.serial;
}

}  // namespace

int GetTpr() {
  int found = GetRec(&g_taxpayerRecord, kTaxpayerKey);
  TakeSummaryCopy();
  ComputeTaxpayer();
  MarkUncalculatedReturn();
  return found;
}

void PutTpr() {
  if (!BelongsToOpenFile()) return;
  PutRec(&g_taxpayerRecord, 1);
  TakeSummaryCopy();
}

void ClrTpr() {
  ClearRecord(&g_taxpayerRecord);
  TakeSummaryCopy();
}

void SyncTpr() {
  if (!ReturnSelected() || !BelongsToOpenFile()) return;
  if (SummaryDiffersFromCopy()) PutTpr();
}
