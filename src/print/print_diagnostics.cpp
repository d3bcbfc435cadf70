// Print handler of the calculation diagnostics: the messages of the codes
// that the last complete calculation stored in the record "CALC".
#include <cstring>

#include "forms/messages.h"
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print_layouts.h"
#include "storage/record.h"

namespace {
constexpr int kMessageAt = 10, kMessageWidth = 72;
}  // namespace

void PrintHandler_CALCDIAG() {
  static_assert(kLayoutSectionCount_CALCDIAG == 3);
  RecordDescriptor& f = g_screenRecord;
  GetRec(&f, "CALC");
  // The record has no source (no screen edits it): its values from 0 are
  // the codes, up to the first 0.
  if (f.values[0] == 0) return;
  PrintSection(0);
  for (int i = 0; i < f.n && f.values[i] != 0; ++i) {
    char* line = g_printWork.s + kMessageAt;
    std::memset(line, ' ', kMessageWidth);
    const char* message = DiagnosticMessage(f.values[i]);
    std::memcpy(line, message, strnlen(message, kMessageWidth));
    PrintSection(1);
  }
  PrintSection(2);
}
