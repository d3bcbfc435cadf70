// Print handler of the W-2 statements: every W-2 of the return, two to a
// page, and then the totals of all W-2s.
#include <cstring>

#include "forms/wage_screens.h"
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_state.h"
#include "print_layouts.h"
#include "records/W010.h"
#include "storage/record.h"

namespace {

namespace r = record_w010;

enum W2Section { kPageHeading = 0, kOneW2 = 1, kTotals = 2, kPageEnd = 3 };
constexpr int kW2PerPage = 2;
// The W-2's letter, its employee (T/S) and the character after that (no
// screen shows it), shown in its heading.
constexpr int kHeadingText = 3;
static_assert(r::kW2Letter == 0 && r::kEmployee == r::kW2Letter + r::kW2LetterLength);

// Ends a page inside the form. When every page starts with a form feed
// anyway (the page-handling choice), the next page's start sends it.
void EndPageWithinForm() {
  if (PrintStopped() || g_printRun.destination == kDestinationScreen) return;
  if (!g_printRun.formFeedBeforePages) PutPrintText("\r\f");
}

}  // namespace

void PrintHandler_W2STMT() {
  static_assert(kLayoutSectionCount_W2STMT == 4);
  char letters[27];
  GetSel(letters, "W010 ");
  if (letters[0] == 0) return;
  RecordDescriptor& f = g_screenRecord;
  PrintSection(kPageHeading);
  for (int i = 0; letters[i] != 0; ++i) {
    char key[7] = "W010  ";
    key[5] = letters[i];
    GetRec(&f, key);
    std::memcpy(g_printWork.s, f.text + r::kW2Letter, kHeadingText);
    PrintSection(kOneW2);
    if (i % kW2PerPage == kW2PerPage - 1) {
      PrintSection(kPageEnd);
      EndPageWithinForm();
      PrintSection(kPageHeading);
    }
  }
  GetRec(&f, "W012");
  W2TotalsHandler(kModeCompute);
  PrintSection(kTotals);
  PrintSection(kPageEnd);
}
