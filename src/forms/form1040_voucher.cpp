// Form 1040-V, the payment voucher (record "1040V"): the amount owed in
// cents, and the name, address, social security numbers and name control
// copied from the taxpayer record each time it computes; nothing is entered.
#include <cstdint>

#include "forms/current_record.h"
#include "forms/form1040.h"
#include "forms/arithmetic.h"
#include "forms/return_summary.h"
#include "screens/screen_table.h"

namespace {

namespace v = f1040v;

constexpr int64_t kCentsPerDollar = 100;
// The taxpayer's last name in the taxpayer record's text.
constexpr int kLastName = 51;
constexpr int kLastNameLength = 23;
constexpr int kNameControlLength = 4;

void CopyFromTaxpayer(int pos, int length) {
  for (int k = 0; k < length; ++k) RecordText(pos + k) = SharedText(pos + k);
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

}  // namespace

int Form1040VoucherHandler(int mode) {
  if (mode != kModeCompute) return 1;
  int32_t owed = Summary(summary::kAmountOwed);
  RecordAmount(v::kAmountCents) = owed < 0 ? 0 : HeldAmount(owed * kCentsPerDollar);

  CopyFromTaxpayer(v::kNameLine, 55);
  CopyFromTaxpayer(v::kAddress, 45);
  CopyFromTaxpayer(v::kCityStateZip, 35);
  CopyFromTaxpayer(v::kSsn, 11);
  if (g_joint) {
    CopyFromTaxpayer(v::kSpouseSsn, 11);
  } else {
    for (int k = 0; k < 11; ++k) RecordText(v::kSpouseSsn + k) = ' ';
  }

  for (int k = 0; k < kNameControlLength; ++k) RecordText(v::kNameControl + k) = ' ';
  int taken = 0;
  for (int k = 0; k < kLastNameLength && taken < kNameControlLength; ++k) {
    char c = SharedText(kLastName + k);
    if (IsLetter(c)) RecordText(v::kNameControl + taken++) = Upper(c);
  }
  return 1;
}
