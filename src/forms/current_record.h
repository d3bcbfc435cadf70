// The record a form handler computes: the record screen's current descriptor
// (g_currentRecord), normally the screen record, during parts of the complete
// calculation the work record holding a Form 1040 page. Handlers reach its
// amounts and text through here, so that they work the same on whichever
// record is current.
#pragma once
#include <cstdint>

#include "storage/record.h"

RecordDescriptor* CurrentRecord();  // never null; the screen record by default
// Makes `record` current (UseDescriptor); nullptr restores the screen record.
void MakeCurrent(RecordDescriptor* record);

// Amount field i of the current record; outside the record it reads as 0 and
// writes go nowhere.
int32_t& RecordAmount(int i);
// Text character at position pos (from 0) of the current record; outside the
// text area (or at its terminating zero) it reads as blank, writes go nowhere.
char& RecordText(int pos);
// Writes `text` into `length` positions from pos of the current record's
// text, padding with blanks after its end.
void SetRecordText(int pos, int length, const char* text);
