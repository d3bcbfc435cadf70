// The work record: how a form handler reads a field of another form's record
// (Schedule C its Form 8829, Schedule E its sibling properties) without
// disturbing the record it is computing. The record read is never written
// back by the handler.
#pragma once
#include <cstdint>

#include "storage/record.h"

// Reads the record with this key (blank-padded to six characters) into the
// work record and returns 1 when it was found, 0 when not (it then reads as a
// cleared record). While the work record is itself the current record (the
// complete calculation computing a Form 1040 page in it), the read goes to
// the second work record instead, so that the page is never overwritten.
int ReadWorkRecord(const char* key);

namespace work_access {
extern RecordDescriptor* g_lastRead;
}

// The record the last ReadWorkRecord filled.
inline RecordDescriptor* WorkRecord() { return work_access::g_lastRead; }
// Its amount field i (0 outside the record) and its text character at pos
// (blank outside the text).
inline int32_t WorkAmount(int i) {
  const RecordDescriptor* d = work_access::g_lastRead;
  return (d->values && static_cast<unsigned>(i) < static_cast<unsigned>(d->n)) ? d->values[i] : 0;
}
inline char WorkText(int pos) {
  const RecordDescriptor* d = work_access::g_lastRead;
  return (d->text && pos >= 0 && pos < d->t - 1) ? d->text[pos] : ' ';
}
// Copies `length` characters from its text at `from` into `out` (no
// terminator is added).
void CopyWorkText(char* out, int from, int length);
