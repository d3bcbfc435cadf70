#include "print/print_marks.h"

#include <cstring>

#include "print/print_layout.h"
#include "print/print_state.h"
#include "records/0010.h"
#include "screens/field_convert.h"

namespace {

namespace tp = record_0010;

// Where the taxpayer record keeps each person's names and number.
struct PersonFields {
  int firstAt, lastAt, ssnAt;
};
constexpr PersonFields kTaxpayerFields{tp::kFirstName, tp::kLastName, tp::kSsn};
constexpr PersonFields kSpouseFields{tp::kSpouseFirstName, tp::kSpouseLastName, tp::kSpouseSsn};
constexpr int kFirstNameLength = tp::kFirstNameLength, kLastNameLength = tp::kLastNameLength;
static_assert(tp::kSpouseFirstNameLength == kFirstNameLength &&
              tp::kSpouseLastNameLength == kLastNameLength &&
              tp::kSsnLength == kHeaderSsnLength && tp::kSpouseSsnLength == kHeaderSsnLength);

char& WorkChar(int at) { return g_printWork.s[at]; }

char RecordChar(const RecordDescriptor& rec, int k) {
  return (k >= 0 && k < rec.t) ? rec.text[k] : ' ';
}

}  // namespace

char BlankFill() {
  return g_printRun.dataOnly ? ' ' : static_cast<char>(kBlankFillDots);
}

void FillBlank(int at, int count) {
  char fill = BlankFill();
  for (int i = 0; i < count && at + i < kWorkTextSize; ++i) WorkChar(at + i) = fill;
}

void PutPlain(int at, const char* text) {
  for (int i = 0; text[i] != 0 && at + i < kWorkTextSize; ++i)
    WorkChar(at + i) = static_cast<char>(static_cast<uint8_t>(text[i]) | 0x80);
}

bool IsBlank(const char* text, int count) {
  for (int i = 0; i < count; ++i)
    if (text[i] != ' ') return false;
  return true;
}

void MarkX(int w, const RecordDescriptor& rec, int k) {
  WorkChar(w) = RecordChar(rec, k) == 'Y' ? 'X' : ' ';
}

void MarkYN(int w, const RecordDescriptor& rec, int k) {
  char answer = RecordChar(rec, k);
  WorkChar(w) = answer == 'Y' ? 'X' : ' ';
  WorkChar(w + 1) = answer == 'N' ? 'X' : ' ';
}

void MarkYES(int w, const RecordDescriptor& rec, int k) {
  char answer = RecordChar(rec, k);
  const char* word = answer == 'Y' ? "YES" : answer == 'N' ? "NO " : "   ";
  std::memcpy(&WorkChar(w), word, 3);
}

void MarkNZ(int w, const RecordDescriptor& rec, int n) {
  if (n >= 0 && n < rec.n && rec.values[n] != 0) WorkChar(w) = 'X';
}

void MarkX(int w, int k) { MarkX(w, g_screenRecord, k); }
void MarkChecked(int w, int k) {
  const char c = g_screenRecord.text[k];
  g_printWork.s[w] = c == 'X' || c == 'Y' ? 'X' : ' ';
}
void MarkYN(int w, int k) { MarkYN(w, g_screenRecord, k); }
void MarkYES(int w, int k) { MarkYES(w, g_screenRecord, k); }
void MarkNZ(int w, int n) { MarkNZ(w, g_screenRecord, n); }

void SetOwner(int k) {
  const PersonFields& person =
      RecordChar(g_screenRecord, k) == 'S' ? kSpouseFields : kTaxpayerFields;
  const char* a = g_taxpayerRecord.text;
  char* header = g_printHeader;
  std::memset(header + kHeaderSsnAt, ' ', kHeaderSsnLength + kHeaderNameLength);
  std::memcpy(header + kHeaderSsnAt, a + person.ssnAt, kHeaderSsnLength);
  int first = kFirstNameLength;
  while (first > 0 && a[person.firstAt + first - 1] == ' ') --first;
  char* name = header + kHeaderNameAt;
  std::memcpy(name, a + person.firstAt, first);
  int lastAt = first > 0 ? first + 1 : 0;
  std::memcpy(name + lastAt, a + person.lastAt, kLastNameLength);
}

void AmountField(int at, int width, const char* picture, int32_t value) {
  FillBlank(at, width);
  if (value == 0) return;
  const char* formatted = PictureFormat(picture, value);
  char squeezed[96];
  int length = 0;
  for (int i = 0; formatted[i] != 0 && length < static_cast<int>(sizeof squeezed) - 1; ++i) {
    if (formatted[i] == ' ' && length > 0 && squeezed[length - 1] == ' ') continue;
    squeezed[length++] = formatted[i];
  }
  int skip = length > width ? length - width : 0;
  std::memcpy(&WorkChar(at + width - (length - skip)), squeezed + skip, length - skip);
}
