// The form handlers' view of the record screen's current descriptor, with
// bounded access to its amounts and text.
#include "forms/current_record.h"

#include "screens/record_state.h"

namespace current_access {
int32_t g_nowhereAmount;
char g_nowhereChar;
}  // namespace current_access

void MakeCurrent(RecordDescriptor* record) { UseDescriptor(record ? record : &g_screenRecord); }

void SetRecordText(int pos, int length, const char* text) {
  bool ended = false;
  for (int k = 0; k < length; ++k) {
    if (!ended && !text[k]) ended = true;
    RecordText(pos + k) = ended ? ' ' : text[k];
  }
}
