// The form handlers' view of the record screen's current descriptor, with
// bounded access to its amounts and text.
#include "forms/current_record.h"

#include <algorithm>
#include <cstring>

#include "screens/record_state.h"

namespace current_access {
int32_t g_nowhereAmount;
char g_nowhereChar;
}  // namespace current_access

bool RecordTextBlank(int pos, int length) {
  const RecordDescriptor* d = CurrentRecord();
  if (d->text == nullptr || length <= 0) return true;
  // Positions outside the text area read as blank.
  const int from = std::max(pos, 0);
  const int to = std::min(pos + length, d->t - 1);
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  int k = from;
  for (; k + 8 <= to; k += 8) {
    uint64_t word;
    std::memcpy(&word, d->text + k, 8);
    if (word != kBlanks) return false;
  }
  for (; k < to; ++k)
    if (d->text[k] != ' ') return false;
  return true;
}

void MakeCurrent(RecordDescriptor* record) { UseDescriptor(record ? record : &g_screenRecord); }

void SetRecordText(int pos, int length, const char* text) {
  bool ended = false;
  for (int k = 0; k < length; ++k) {
    if (!ended && !text[k]) ended = true;
    RecordText(pos + k) = ended ? ' ' : text[k];
  }
}
