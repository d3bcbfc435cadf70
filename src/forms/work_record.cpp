// Reading another form's record for a handler.
#include "forms/work_record.h"

#include "forms/current_record.h"

namespace {
RecordDescriptor* g_lastRead = &g_workRecord;
}

int ReadWorkRecord(const char* key) {
  g_lastRead = CurrentRecord() == &g_workRecord ? &g_workRecord2 : &g_workRecord;
  return GetRec(g_lastRead, key);
}

RecordDescriptor* WorkRecord() { return g_lastRead; }

int32_t WorkAmount(int i) {
  const RecordDescriptor* d = g_lastRead;
  return (d->values && i >= 0 && i < d->n) ? d->values[i] : 0;
}

char WorkText(int pos) {
  const RecordDescriptor* d = g_lastRead;
  return (d->text && pos >= 0 && pos < d->t - 1) ? d->text[pos] : ' ';
}

void CopyWorkText(char* out, int from, int length) {
  for (int k = 0; k < length; ++k) out[k] = WorkText(from + k);
}
