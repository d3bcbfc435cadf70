// Reading another form's record for a handler.
#include "forms/work_record.h"

#include "forms/current_record.h"

namespace work_access {
RecordDescriptor* g_lastRead = &g_workRecord;
}
using work_access::g_lastRead;

int ReadWorkRecord(const char* key) {
  g_lastRead = CurrentRecord() == &g_workRecord ? &g_workRecord2 : &g_workRecord;
  return GetRec(g_lastRead, key);
}

void CopyWorkText(char* out, int from, int length) {
  for (int k = 0; k < length; ++k) out[k] = WorkText(from + k);
}
