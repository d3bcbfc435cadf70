// The record a form handler computes: the record screen's current descriptor
// (g_currentRecord), normally the screen record, during parts of the complete
// calculation the work record holding a Form 1040 page. Handlers reach its
// amounts and text through here, so that they work the same on whichever
// record is current.
#pragma once
#include <cstdint>

#include "screens/record_state.h"
#include "storage/record.h"

// Targets of accesses outside the current record.
namespace current_access {
extern int32_t g_nowhereAmount;
extern char g_nowhereChar;
}  // namespace current_access

// Never null; the screen record by default.
inline RecordDescriptor* CurrentRecord() { return g_currentRecord ? g_currentRecord : &g_screenRecord; }
// Makes `record` current (UseDescriptor); nullptr restores the screen record.
void MakeCurrent(RecordDescriptor* record);

// Amount field i of the current record; outside the record it reads as 0 and
// writes go nowhere.
inline int32_t& RecordAmount(int i) {
  RecordDescriptor* d = CurrentRecord();
  if (d->values == nullptr || static_cast<unsigned>(i) >= static_cast<unsigned>(d->n)) [[unlikely]] {
    current_access::g_nowhereAmount = 0;
    return current_access::g_nowhereAmount;
  }
  return d->values[i];
}
// Text character at position pos (from 0) of the current record; outside the
// text area (or at its terminating zero) it reads as blank, writes go nowhere.
inline char& RecordText(int pos) {
  RecordDescriptor* d = CurrentRecord();
  if (d->text == nullptr || pos < 0 || pos >= d->t - 1) [[unlikely]] {
    current_access::g_nowhereChar = ' ';
    return current_access::g_nowhereChar;
  }
  return d->text[pos];
}
// Whether the `length` text positions from pos of the current record all
// read as blank (as RecordText reads them), looked at eight at a time.
bool RecordTextBlank(int pos, int length);
// Writes `text` into `length` positions from pos of the current record's
// text, padding with blanks after its end.
void SetRecordText(int pos, int length, const char* text);
