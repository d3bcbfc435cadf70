// Print handler of a supplemental schedule: its heading, its lines up to the
// last one used (empty lines before it print as empty fields), its total.
#include <cstring>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "print_layouts.h"
#include "records/W090.h"
#include "storage/record.h"

namespace {

namespace r = record_w090;

// Record W090: eighteen lines of a description and an amount, each kind
// in a row of its own in the record.
constexpr int kLineCount = r::kItem18Amount - r::kItem1Amount + 1;
constexpr int kDescriptionLength = r::kItem1DescriptionLength;
static_assert(r::kItem2Description == r::kItem1Description + kDescriptionLength &&
              r::kItem18Description == r::kItem1Description + (kLineCount - 1) * kDescriptionLength);
// Work area: the letter in the heading, one line's description and amount.
constexpr int kLetterAt = 0, kLineDescriptionAt = 20, kLineAmount = 0;

const char* Description(const RecordDescriptor& f, int line) {
  return f.text + r::kItem1Description + kDescriptionLength * line;
}

int LinesUsed(const RecordDescriptor& f) {
  int used = 1;
  for (int line = 0; line < kLineCount; ++line)
    if (!IsBlank(Description(f, line), kDescriptionLength) || f.values[r::kItem1Amount + line] != 0)
      used = line + 1;
  return used;
}

}  // namespace

void PrintHandler_SUPP() {
  static_assert(kLayoutSectionCount_SUPP == 3);
  RecordDescriptor& f = g_screenRecord;
  char key[7] = "W090  ";
  key[5] = g_printRun.instance;
  GetRec(&f, key);
  g_printWork.s[kLetterAt] = g_printRun.instance;
  PrintSection(0);
  int used = LinesUsed(f);
  for (int line = 0; line < used; ++line) {
    std::memcpy(g_printWork.s + kLineDescriptionAt, Description(f, line), kDescriptionLength);
    g_printWork.n[kLineAmount] = f.values[r::kItem1Amount + line];
    PrintSection(1);
  }
  PrintSection(2);
}
