// Print handler of the order blank. The print run starts from the order
// blank's own screen, so its record (kept in "TMISC.DAT") is the current
// record when the handler runs; the handler only adds the marks: the
// version, the order code, today's date, the state, the extras, the payment
// and diskette boxes and the signature line.
#include <cstring>

#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_sections.h"
#include "storage/options.h"
#include "storage/record.h"
#include "ui/terminal.h"

namespace {

// The order record "O010" has no source under data/records: its fields are
// those of the order blank's screens, named with them.
constexpr int kStateAt = 10;
constexpr int kDisketteChoice = 8;  // 1 or 2
constexpr int kPaymentChoice = 9;   // 1 to 4
constexpr int kSignatureAt = 99, kSignatureLength = 47;

}  // namespace

void PrintHandler_ORDER() {
  CHECK_SECTIONS(ORDER, 1);
  const RecordDescriptor& f = g_screenRecord;
  char* w = g_printWork.s;
  std::memcpy(w + 40, "21", 2);
  std::memcpy(w + 42, g_options.orderCode, sizeof g_options.orderCode);
  std::memcpy(w + 50, g_dateText, sizeof g_dateText);
  w[0] = f.text[kStateAt];
  w[1] = f.text[kStateAt + 1];
  for (int k = 0; k < 3; ++k) w[2 + k] = f.text[k] == 'Y' ? 'X' : ' ';
  const int32_t diskettes = f.values[kDisketteChoice];
  const int32_t payment = f.values[kPaymentChoice];
  if (diskettes > 0 && diskettes <= 2) w[4 + diskettes] = 'X';
  if (payment > 0 && payment <= 4) w[6 + payment] = 'X';
  std::memset(w + kSignatureAt, '_', kSignatureLength);
  PrintSection(0);
}
