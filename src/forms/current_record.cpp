// The form handlers' view of the record screen's current descriptor, with
// bounded access to its amounts and text.
#include "forms/current_record.h"

#include "screens/record_state.h"

namespace {
int32_t g_nowhereAmount;
char g_nowhereChar;
}  // namespace

RecordDescriptor* CurrentRecord() { return g_currentRecord ? g_currentRecord : &g_screenRecord; }

void MakeCurrent(RecordDescriptor* record) { UseDescriptor(record ? record : &g_screenRecord); }

int32_t& RecordAmount(int i) {
  RecordDescriptor* d = CurrentRecord();
  if (d->values == nullptr || i < 0 || i >= d->n) {
    g_nowhereAmount = 0;
    return g_nowhereAmount;
  }
  return d->values[i];
}

char& RecordText(int pos) {
  RecordDescriptor* d = CurrentRecord();
  if (d->text == nullptr || pos < 0 || pos >= d->t - 1) {
    g_nowhereChar = ' ';
    return g_nowhereChar;
  }
  return d->text[pos];
}

void SetRecordText(int pos, int length, const char* text) {
  bool ended = false;
  for (int k = 0; k < length; ++k) {
    if (!ended && !text[k]) ended = true;
    RecordText(pos + k) = ended ? ' ' : text[k];
  }
}
