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

// The record the last ReadWorkRecord filled.
RecordDescriptor* WorkRecord();
// Its amount field i (0 outside the record) and its text character at pos
// (blank outside the text).
int32_t WorkAmount(int i);
char WorkText(int pos);
// Copies `length` characters from its text at `from` into `out` (no
// terminator is added).
void CopyWorkText(char* out, int from, int length);
