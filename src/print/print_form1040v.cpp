// Print handler of Form 1040-V: the voucher is completed from the return
// and prints only when there is an amount to pay.
#include "forms/form1040.h"
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print_layouts.h"
#include "screens/screen_table.h"
#include "storage/record.h"

void PrintHandler_F1040V() {
  static_assert(kLayoutSectionCount_F1040V == 1);
  RecordDescriptor& f = g_screenRecord;
  GetRec(&f, "1040V");
  Form1040VoucherHandler(kModeCompute);
  if (f.values[f1040v::kAmountCents] > 0) PrintSection(0);
}
