// Presence bits, person index and the business-schedules test.
#include "forms/return_operations.h"

#include "forms/current_record.h"
#include "forms/return_summary.h"

int g_spouseOnNonJoint = 0;

void SetPresence(int32_t& flags, int32_t bits) {
  const RecordDescriptor* record = CurrentRecord();
  if (record->onFile || record->changed) {
    flags |= bits;
  } else {
    flags &= ~bits;
  }
}

int PersonIndex(char code) {
  bool spouse = code == 'S' || code == 's';
  g_spouseOnNonJoint = (spouse && !g_joint) ? 1 : 0;
  return spouse ? 1 : 0;
}

int HasBusinessSchedules() {
  for (int n = summary::kSchCGross; n <= summary::kSchCNetNonStatutory + 1; ++n) {
    if (Summary(n) != 0) return 1;
  }
  for (int n = summary::kSchFGross; n <= summary::kSchFNet + 1; ++n) {
    if (Summary(n) != 0) return 1;
  }
  if (Summary(summary::kSchETotal) != 0) return 1;
  constexpr int32_t kScheduleDParts =
      presence::kScheduleDShortTerm | presence::kScheduleDLongTerm | presence::kScheduleDSummary;
  return (Summary(summary::kPresenceBits) & kScheduleDParts) != 0 ? 1 : 0;
}
