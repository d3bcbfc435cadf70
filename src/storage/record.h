// Records and sub-records: a record (N signed 32-bit amounts and a text area
// of T bytes) is packed into a stream (non-zero amounts by index, the text
// without trailing blanks and with runs of blanks shortened) and cut into
// sub-records of one block each, chained by SrNext; the key index maps the
// record's 6-character key to its first sub-record. Nextp lists the blocks a
// record occupies so that PutRec reuses them and EraRec frees them.
#pragma once
#include <cstdint>

constexpr int kNextpSlots = 30;
constexpr int kMaxSubRecords = kNextpSlots - 1;  // the last slot stays 0
constexpr int kMaxValues = 1000;

struct RecordDescriptor {
  int32_t* values;
  char* text;  // t - 1 characters and a terminating zero
  uint16_t n;
  uint16_t t;
  bool onFile = false;
  bool changed = false;
  bool read = false;
  uint16_t nextp[kNextpSlots] = {};
  char key[7] = {};
  uint32_t fileSerial = 0;  // opening of the block file the record was read from
};

// The four descriptors: taxpayer record (N 310, T 513, key "0010"), the
// current screen's record and two work records (N 200, T 1001 each).
extern RecordDescriptor g_taxpayerRecord;
extern RecordDescriptor g_screenRecord;
extern RecordDescriptor g_workRecord;
extern RecordDescriptor g_workRecord2;

// Values 0, text blanks and a final zero, flags off, Nextp empty; the read
// flag is kept.
void ClearRecord(RecordDescriptor* d);
// Formats a key to exactly six characters (cut or blank-padded) plus a zero.
void FormatKey(char* out, const char* key);

int GetRec(RecordDescriptor* d, const char* key);  // 1 found, 0 not (cleared)
void PutRec(RecordDescriptor* d, int force);
void EraRec(RecordDescriptor* d);
// The selector characters of the records whose key begins with the first
// five characters of `code`, in key order, then a zero; at most 26
// ("TOO MANY SELECTORS" beyond). `selectors` holds at least 27 bytes.
void GetSel(char* selectors, const char* code);
