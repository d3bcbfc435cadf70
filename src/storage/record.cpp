// GetRec, PutRec, EraRec and GetSel over the open block file. PutRec and
// EraRec are one save each (or part of the save their caller began). A sub-record is
// key (0-5), sequence character "0", "1", ... (6), SrNext (7-8), 245 stream
// bytes (9-253, the unused tail 0xEE) and the check word. Reading checks each
// sub-record's sequence and key, so a chain that loops or strays into another
// record ends in a numbered error; a chain may use at most 29 Nextp slots.
#include "storage/record.h"

#include <cstring>
#include <vector>

#include "storage/block_file.h"
#include "storage/io_error.h"
#include "storage/key_index.h"
#include "ui/windows.h"

namespace {

constexpr int kDataStart = 9;
constexpr int kDataEnd = kBlockPayload;  // 245 data bytes
constexpr uint8_t kPartEnd = 0xFF;
constexpr uint8_t kBlankRun = 0x1F;
constexpr uint8_t kFill = 0xEE;

int32_t g_taxValues[310];
char g_taxText[513];
int32_t g_screenValues[200];
char g_screenText[1001];
int32_t g_workValues[200];
char g_workText[1001];
int32_t g_work2Values[200];
char g_work2Text[1001];

// The one sub-record buffer and stream position shared by all operations.
uint8_t g_sub[kBlockSize];
int g_pos;
int g_slot;

bool SameKey(const uint8_t* block, const char* key) { return std::memcmp(block, key, 6) == 0; }

// --- reading -------------------------------------------------------------

struct Reader {
  RecordDescriptor* d;
  uint8_t expected;

  uint8_t Byte() {
    if (g_pos == kDataEnd) {
      uint16_t link = Get16(g_sub + 7);
      if (link == 0) IoError("1020: U: Insuff sub-rec");
      if (g_slot + 1 >= kMaxSubRecords) IoError("1018: G: Too many sub-recs");
      d->nextp[++g_slot] = link;
      blkRead(link, g_sub);
      if (g_sub[6] != expected) IoError("1023: U: Sub-rec seq err");
      ++expected;
      if (!SameKey(g_sub, d->key)) IoError("1024: U: Unequal key");
      g_pos = kDataStart;
    }
    return g_sub[g_pos++];
  }
};

// --- writing -------------------------------------------------------------

// The length of text[0, length) without its trailing blanks, looked at 32
// and then eight characters at a time (a text area is mostly blank).
int WithoutTrailingBlanks(const char* text, int length) {
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  while (length >= 32) {
    uint64_t w[4];
    std::memcpy(w, text + length - 32, sizeof w);
    if (((w[0] ^ kBlanks) | (w[1] ^ kBlanks) | (w[2] ^ kBlanks) | (w[3] ^ kBlanks)) != 0) break;
    length -= 32;
  }
  while (length >= 8) {
    uint64_t word;
    std::memcpy(&word, text + length - 8, 8);
    if (word != kBlanks) break;
    length -= 8;
  }
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}

// Whether the eight values from `values` on are all zero, looked at as four
// words.
bool EightZeros(const int32_t* values) {
  uint64_t w[4];
  std::memcpy(w, values, sizeof w);
  return (w[0] | w[1] | w[2] | w[3]) == 0;
}
bool SixteenZeros(const int32_t* values) { return EightZeros(values) && EightZeros(values + 8); }

// The blanks from text[i] on, ending before `length` (text[length - 1] is
// not a blank), counted eight at a time.
int BlankRun(const char* text, int i, int length) {
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  int run = 0;
  while (i + run + 8 <= length) {
    uint64_t word;
    std::memcpy(&word, text + i + run, 8);
    if (word != kBlanks) break;
    run += 8;
  }
  while (text[i + run] == ' ') ++run;
  return run;
}

void AddToIndex(RecordDescriptor* d) {
  d->nextp[0] = blkAlloc();
  uint8_t entry[kEntrySize];
  std::memcpy(entry, d->key, 6);
  Put16(entry + 6, d->nextp[0]);
  keyInsert(entry);
}

}  // namespace

RecordDescriptor g_taxpayerRecord{g_taxValues, g_taxText, 310, 513};
RecordDescriptor g_screenRecord{g_screenValues, g_screenText, 200, 1001};
RecordDescriptor g_workRecord{g_workValues, g_workText, 200, 1001};
RecordDescriptor g_workRecord2{g_work2Values, g_work2Text, 200, 1001};

void ClearRecord(RecordDescriptor* d) {
  std::memset(d->values, 0, sizeof(int32_t) * d->n);
  std::memset(d->text, ' ', d->t - 1u);
  d->text[d->t - 1] = 0;
  d->onFile = false;
  d->changed = false;
  std::memset(d->nextp, 0, sizeof d->nextp);
}

void FormatKey(char* out, const char* key) {
  int i = 0;
  for (; i < 6 && key[i] != 0; ++i) out[i] = key[i];
  for (; i < 6; ++i) out[i] = ' ';
  out[6] = 0;
}

int GetRec(RecordDescriptor* d, const char* key) {
  ClearRecord(d);
  d->read = true;
  d->fileSerial = g_blockFile.serial;
  FormatKey(d->key, key);
  uint8_t entry[kEntrySize] = {};
  std::memcpy(entry, d->key, 6);
  if (keyFind(entry) != 0) return 0;

  d->nextp[0] = Get16(entry + 6);
  blkRead(d->nextp[0], g_sub);
  if (g_sub[6] != '0') IoError("1013: G: sub-rec seq err");
  if (!SameKey(g_sub, d->key)) IoError("1014: Key error in GetRec()");
  g_slot = 0;
  g_pos = kDataStart;
  Reader in{d, '1'};

  for (;;) {
    // An entry of an index below 250 that lies within this sub-record.
    if (g_pos + 5 < kDataEnd && g_sub[g_pos] < 250) {
      const uint8_t* p = g_sub + g_pos;
      if (p[0] >= d->n) IoError("1015: G: Num SS too large");
      d->values[p[0]] = static_cast<int32_t>(p[1] | (p[2] << 8) | (p[3] << 16) | (static_cast<uint32_t>(p[4]) << 24));
      g_pos += 5;
      continue;
    }
    uint8_t b = in.Byte();
    if (b == kPartEnd) break;
    unsigned index = b;
    if (b >= 250) index = (b - 249u) * 250u + in.Byte();
    if (index >= d->n) IoError("1015: G: Num SS too large");
    uint32_t v = in.Byte();
    v |= static_cast<uint32_t>(in.Byte()) << 8;
    v |= static_cast<uint32_t>(in.Byte()) << 16;
    v |= static_cast<uint32_t>(in.Byte()) << 24;
    d->values[index] = static_cast<int32_t>(v);
  }

  const int limit = d->t - 1;
  int p = 0;
  for (;;) {
    // Plain characters within this sub-record.
    while (g_pos < kDataEnd && g_sub[g_pos] != kBlankRun && g_sub[g_pos] != kPartEnd) {
      if (p >= limit) IoError("1016: Str SS too large");
      d->text[p++] = static_cast<char>(g_sub[g_pos++]);
    }
    uint8_t b = in.Byte();
    if (b == kPartEnd) break;
    if (b == kBlankRun) {
      p += in.Byte();
      if (p > limit) IoError("1016: Str SS too large");
    } else {
      if (p >= limit) IoError("1016: Str SS too large");
      d->text[p++] = static_cast<char>(b);
    }
  }
  if (Get16(g_sub + 7) != 0) IoError("1017: G: Final SrNext!=0");
  d->onFile = true;
  return 1;
}

void PutRec(RecordDescriptor* d, int force) {
  // A descriptor read from another file would write into blocks of this one.
  if (!d->read || d->fileSerial != g_blockFile.serial) {
    IoError("1030: P: GetRec() not called before PutRec()");
  }
  if (force == 0 && !d->changed) return;
  blkBegin();
  d->onFile = true;
  if (d->n > kMaxValues) IoError("1031: P: Num rec too large");

  // The whole stream first, then cut into sub-records.
  static std::vector<uint8_t> buffer;
  const size_t bound = static_cast<size_t>(d->n) * 6 + d->t + 2;
  if (buffer.size() < bound) buffer.resize(bound);
  uint8_t* stream = buffer.data();
  size_t size = 0;
  bool any = false;
  // Eight values at a time: a record is mostly zero.
  for (unsigned block = 0; block < d->n; block += 8) {
    while (block + 16 <= d->n && SixteenZeros(d->values + block)) block += 16;
    if (block >= d->n) break;
    const unsigned stop = block + 8 <= d->n ? block + 8 : d->n;
    if (stop == block + 8 && EightZeros(d->values + block)) continue;
    for (unsigned i = block; i < stop; ++i) {
      uint32_t v = static_cast<uint32_t>(d->values[i]);
      if (v == 0) continue;
      any = true;
      if (i < 250) {
        stream[size++] = static_cast<uint8_t>(i);
      } else {
        stream[size++] = static_cast<uint8_t>(249 + i / 250);
        stream[size++] = static_cast<uint8_t>(i % 250);
      }
      for (int k = 0; k < 4; ++k) stream[size++] = static_cast<uint8_t>(v >> (8 * k));
    }
  }
  stream[size++] = kPartEnd;

  const int length = WithoutTrailingBlanks(d->text, static_cast<int>(strnlen(d->text, d->t - 1u)));
  if (length > 0) any = true;
  for (int i = 0; i < length;) {
    if (d->text[i] != ' ') {
      stream[size++] = static_cast<uint8_t>(d->text[i++]);
      continue;
    }
    int run = BlankRun(d->text, i, length);
    i += run;
    while (run >= 3) {
      int n = run > 255 ? 255 : run;
      stream[size++] = kBlankRun;
      stream[size++] = static_cast<uint8_t>(n);
      run -= n;
    }
    while (run-- > 0) stream[size++] = ' ';
  }
  stream[size++] = kPartEnd;

  std::memcpy(g_sub, d->key, 6);
  g_sub[6] = '0';
  g_slot = 0;
  constexpr size_t kData = kDataEnd - kDataStart;
  size_t at = 0;
  // Every sub-record but the last is full and links to the next.
  for (; size - at > kData; at += kData) {
    std::memcpy(g_sub + kDataStart, stream + at, kData);
    if (d->nextp[0] == 0) AddToIndex(d);
    if (g_slot + 1 >= kMaxSubRecords) IoError("1032: P: Too many sub-recs");
    uint16_t& next = d->nextp[g_slot + 1];
    if (next == 0) next = blkAlloc();
    Put16(g_sub + 7, next);
    blkWrite(d->nextp[g_slot], g_sub);
    ++g_slot;
    ++g_sub[6];
  }
  const size_t last = size - at;
  std::memcpy(g_sub + kDataStart, stream + at, last);
  g_pos = kDataStart + static_cast<int>(last);
  Put16(g_sub + 7, 0);

  if (any) {
    if (d->nextp[0] == 0) AddToIndex(d);
    std::memset(g_sub + g_pos, kFill, static_cast<size_t>(kDataEnd - g_pos));
    blkWrite(d->nextp[g_slot], g_sub);
    ++g_slot;
  } else {
    if (d->nextp[0] != 0) {
      uint8_t entry[kEntrySize] = {};
      std::memcpy(entry, d->key, 6);
      keyDelete(entry);
    }
    d->onFile = false;
  }
  for (int s = g_slot; s < kNextpSlots && d->nextp[s] != 0; ++s) {
    blkFree(d->nextp[s]);
    d->nextp[s] = 0;
  }
  blkCommit();
}

void EraRec(RecordDescriptor* d) {
  if (!d->read || d->fileSerial != g_blockFile.serial) {
    IoError("1051: GetRec() not called before EraRec()");
  }
  if (d->nextp[0] != 0) {
    blkBegin();
    uint8_t entry[kEntrySize] = {};
    std::memcpy(entry, d->key, 6);
    if (keyDelete(entry) == 0) IoError("1052: keyDelete() error EraRec()");
    if (Get16(entry + 6) != d->nextp[0]) IoError("1053: Sr.SrNext!=Nextp[0] in EraRec()");
    for (int s = 0; s < kNextpSlots && d->nextp[s] != 0; ++s) blkFree(d->nextp[s]);
    blkCommit();
  }
  ClearRecord(d);
}

void GetSel(char* selectors, const char* code) {
  uint8_t wanted[kEntrySize] = {};
  char padded[7];
  FormatKey(padded, code);
  std::memcpy(wanted, padded, 5);  // byte 5 stays 0: below every selector
  uint8_t entry[kEntrySize];
  std::memcpy(entry, wanted, kEntrySize);
  int count = 0;
  for (int r = keyFind(entry); r != 1; r = keyNext(entry)) {
    if (std::memcmp(entry, wanted, 5) != 0) continue;
    if (count == 26) {
      ErrorBox("TOO MANY SELECTORS");
      break;
    }
    selectors[count++] = static_cast<char>(entry[5]);
  }
  selectors[count] = 0;
}
