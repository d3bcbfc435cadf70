// Capital Gain Tax Worksheet of 1995 (Form 1040 line 38, Form 8615).
#include "forms/capital_gain_tax.h"

#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/tax_table.h"
#include "records/1040C.h"
#include "screens/screen_table.h"

namespace {
namespace r = record_1040c;
// The worksheet page holds the frame as it is, one field per line from the
// bracket top in field 0.
static_assert(r::kLine13Tax - r::kBracketTop28 == kWorksheetLines - 1);
// The maximum rate on net capital gain in 1995, tenths of a percent.
constexpr int32_t kMaximumGainRate = 280;
constexpr int kFlagSlot = 0;
constexpr int kClearedSlot = 15;

// A difference or sum of two amounts, held within the 32-bit range.
int32_t Held(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}
}  // namespace

int32_t CapitalGainTax(int32_t* w, int32_t status, int32_t taxableIncome,
                       int32_t netCapitalGain, int32_t form4952Amount) {
  for (int i = 0; i < kWorksheetLines; ++i) w[i] = 0;
  w[0] = TopOf28PercentBracket(status);
  w[1] = NonNeg(taxableIncome);
  if (w[1] <= w[0]) return 0;
  w[2] = NonNeg(netCapitalGain);
  w[3] = form4952Amount;
  w[4] = Held(int64_t(w[2]) - w[3]);
  if (w[4] <= 0) return 0;
  w[5] = w[1] - w[4];
  w[6] = TopOf15PercentBracket(status);
  w[7] = MaxAmt(w[5], w[6]);
  w[8] = w[1] - w[7];
  w[9] = TaxFromTable(status, w[7]);
  w[10] = PercentOf(kMaximumGainRate, w[8]);
  w[11] = w[9] + w[10];
  w[12] = TaxFromTable(status, w[1]);
  w[13] = MinAmt(w[11], w[12]);
  return w[13];
}

int32_t TaxWithGainWorksheet(int32_t* frame, int32_t status, int32_t amount,
                             int32_t netCapitalGain) {
  frame[kClearedSlot] = 0;
  int32_t r = CapitalGainTax(frame, status, amount, netCapitalGain, Summary(summary::kForm4952Amount));
  frame[kFlagSlot] = 0;
  if (r != 0) {
    frame[kFlagSlot] = 1;
    return r;
  }
  return TaxFromTable(status, amount);
}

int32_t WorksheetCapitalGain() {
  if ((Summary(summary::kPresenceBits) & presence::kScheduleD) != 0) {
    int32_t longTerm = Summary(summary::kSchDLongTerm);
    return MinAmt(longTerm, Held(int64_t(Summary(summary::kSchDShortTerm)) + longTerm));
  }
  return Summary(summary::kCapitalGainDistributions);
}

int CapitalGainWorksheetHandler(int mode) {
  if (mode != kModeCompute) return 1;
  Summary(summary::kForm4952Amount) = RecordAmount(r::kLine3Form4952);
  int32_t frame[kWorksheetLines];
  CapitalGainTax(frame, Summary(summary::kFilingStatus), Summary(summary::kTaxableIncomeUnlimited),
                 WorksheetCapitalGain(), Summary(summary::kForm4952Amount));
  for (int i = 0; i < kWorksheetLines; ++i) RecordAmount(r::kBracketTop28 + i) = frame[i];
  return 1;
}
