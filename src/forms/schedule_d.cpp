// Schedule D (capital gains and losses): the short-term and long-term parts,
// computed by one routine since both records share a layout, the summary of
// Part III with the 1995 limit on a deductible net loss, and the capital
// loss carryover worksheet to 1996. Results go to summary fields 65-67.
#include "forms/schedule_d.h"

#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/schedule_de_screens.h"
#include "records/D030.h"
#include "records/D060.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace d = sched_d;
namespace r = record_d020;  // either part: they share the layout
namespace r30 = record_d030;
namespace w = record_d060;

// The largest net capital loss deductible in 1995, by filing status 1..5.
constexpr ByFilingStatus<int32_t> kMaxCapitalLoss = {3000, 3000, 1500, 3000, 3000};

int32_t& F(int n) { return RecordAmount(n); }
int32_t& S(int n) { return Summary(n); }
// |x|, held within the 32-bit range.
int32_t Abs(int32_t x) { return HeldAmount(x < 0 ? -int64_t(x) : int64_t(x)); }
int32_t Negated(int32_t x) { return Sub(0, x); }

// Marks the current record to be written when a result appears in a record
// that is not on file yet.
void CreateWhenNew() {
  RecordDescriptor* r = CurrentRecord();
  if (!r->onFile) r->changed = true;
}
bool ExistsOrChanged() {
  RecordDescriptor* r = CurrentRecord();
  return r->onFile || r->changed;
}

// The pending-law note, shown on the first two entries into any Schedule D
// screen of a run.
const char* const kPendingLawNote[] = {
    "NOTE:  At time of publication, pending tax law may change",
    "this form.  If tax law changes and you need this form, ask",
    "for a free update diskette when you pay the shareware fee.",
    nullptr,
};
int g_noteCounter = 2;

void ScheduleDNote() {
  if (g_noteCounter > 0) {
    g_hintList = kPendingLawNote;
    --g_noteCounter;
  }
}

// One difference price - cost into the loss or the gain column; returns it.
int32_t SplitRow(int price, int cost, int loss, int gain) {
  int32_t diff = Sub(F(price), F(cost));
  F(loss) = diff < 0 ? diff : 0;
  F(gain) = diff < 0 ? 0 : diff;
  return diff;
}

bool ContinuationRowInUse(int k) {
  const int texts[] = {r::kCont1Description, r::kCont1Acquired, r::kCont1Sold};
  const int lengths[] = {r::kCont1DescriptionLength, r::kCont1AcquiredLength,
                         r::kCont1SoldLength};
  for (int t = 0; t < 3; ++t)
    if (!RecordTextBlank(texts[t] + d::kRowTextStride * k, lengths[t])) return true;
  return F(r::kCont1Price + k) != 0 || F(r::kCont1Cost + k) != 0 || F(r::kCont1Loss + k) != 0 ||
         F(r::kCont1Gain + k) != 0;
}

// Part I (part 0, "D010") or Part II (part 1, "D020") of the current record.
void ComputeCapitalPart(int part) {
  F(r::kForm2119Gain) = S(summary::k2119ShortTermGain + part);
  if (F(r::kForm2119Gain) != 0) CreateWhenNew();

  for (int n : {r::kOther1Loss, r::kOther2Loss, r::kOther3Loss, r::kPassThroughLoss, r::kCarryover})
    F(n) = Negated(Abs(F(n)));
  for (int n : {r::kForm4797Gain, r::kForm2439Gain, r::kForm6252Gain, r::kOther1Gain,
                r::kOther2Gain, r::kOther3Gain, r::kPassThroughGain})
    F(n) = Abs(F(n));

  F(r::kContinuationPriceTotal) =
      SumFields(r::kCont1Price, r::kCont1Price + d::kContinuationRows - 1);
  int64_t contLoss = 0, contGain = 0;
  for (int k = 0; k < d::kContinuationRows; ++k) {
    int32_t diff = SplitRow(r::kCont1Price + k, r::kCont1Cost + k, r::kCont1Loss + k,
                            r::kCont1Gain + k);
    (diff < 0 ? contLoss : contGain) += diff;
  }
  F(r::kContinuationLossTotal) = HeldAmount(contLoss);
  F(r::kContinuationGainTotal) = HeldAmount(contGain);

  bool used = false;
  for (int k = 0; k < d::kContinuationRows && !used; ++k) used = ContinuationRowInUse(k);
  RecordText(d::kContinuationUsed) = used ? 'Y' : 'N';

  F(r::kSalesPriceTotal) = SumFields(r::kSale1Price, r::kContinuationPriceTotal);
  int64_t mainLoss = 0, mainGain = 0;
  for (int k = 0; k < d::kMainRows; ++k) {
    int32_t diff = SplitRow(r::kSale1Price + k, r::kSale1Cost + k, r::kSale1Loss + k,
                            r::kSale1Gain + k);
    (diff < 0 ? mainLoss : mainGain) += diff;
  }

  F(r::kOtherLossTotal) = SumFields(r::kOther1Loss, r::kOther3Loss);
  // Form 4797 (20) through the third other gain (26), Form 2119 among them.
  F(r::kOtherGainTotal) = SumFields(r::kForm4797Gain, r::kOther3Gain);
  F(r::kLossTotal) = Add({mainLoss, F(r::kOtherLossTotal), F(r::kPassThroughLoss),
                          F(r::kCarryover), F(r::kContinuationLossTotal)});
  F(r::kGainTotal) = Add({mainGain, F(r::kOtherGainTotal), F(r::kPassThroughGain),
                          F(r::kLine14Distributions), F(r::kContinuationGainTotal)});
  F(r::kNet) = Add({F(r::kLossTotal), F(r::kGainTotal)});
}

void ComputeShortTerm() {
  ComputeCapitalPart(0);
  SetPresence(PresenceBits(), presence::kScheduleDShortTerm);
  S(summary::kSchDShortTerm) = F(r::kNet);
}

// Capital gain distributions join the long-term part only when it is on
// file or being created; otherwise Form 1040 line 13 takes them directly.
void ComputeLongTerm() {
  F(r::kLine14Distributions) = S(summary::kCapitalGainDistributions);
  if (F(r::kLine14Distributions) != 0 && (PresenceBits() & presence::kScheduleDShortTerm))
    CreateWhenNew();
  ComputeCapitalPart(1);
  if (!ExistsOrChanged() && F(r::kLine14Distributions) != 0) {
    F(r::kLine14Distributions) = 0;
    ComputeCapitalPart(1);
  }
  S(summary::kSchDLongTerm) = F(r::kNet);
  SetPresence(PresenceBits(), presence::kScheduleDLongTerm);
}

void ComputeSummary() {
  F(r30::kLine18Combined) = Add({S(summary::kSchDShortTerm), S(summary::kSchDLongTerm)});
  F(r30::kLine19AllowedLoss) = 0;
  if (F(r30::kLine18Combined) < 0) {
    int32_t limit = kMaxCapitalLoss[IndexOfStatus(S(summary::kFilingStatus))];
    F(r30::kLine19AllowedLoss) = MaxAmt(F(r30::kLine18Combined), -limit);
    S(summary::kSchDResult) = F(r30::kLine19AllowedLoss);
  } else {
    S(summary::kSchDResult) = F(r30::kLine18Combined);
  }
  if (PresenceBits() & presence::kScheduleD) CreateWhenNew();
  SetPresence(PresenceBits(), presence::kScheduleDSummary);
}

// The carryover worksheet; lines 6-9 and 11-14 keep their earlier values
// when their part has no loss, and are cleared here so that a stale
// carryover is never shown.
void ComputeCarryover() {
  F(w::kLine1TaxableIncome) = S(summary::kLine35);
  F(w::kLine2ScheduleDLoss) = NonNeg(Negated(S(summary::kSchDResult)));
  F(w::kLine3Combined) = NonNeg(Add({F(w::kLine1TaxableIncome), F(w::kLine2ScheduleDLoss)}));
  F(w::kLine4Smaller) = MinAmt(F(w::kLine2ScheduleDLoss), F(w::kLine3Combined));
  F(w::kLine5ShortTermLoss) = NonNeg(Negated(S(summary::kSchDShortTerm)));
  ZeroFields(w::kLine6LongTermGain, w::kLine9ShortTermCarryover);
  if (F(w::kLine5ShortTermLoss) > 0) {
    F(w::kLine6LongTermGain) = NonNeg(S(summary::kSchDLongTerm));
    F(w::kLine7Line4) = F(w::kLine4Smaller);
    F(w::kLine8Sum) = Add({F(w::kLine6LongTermGain), F(w::kLine7Line4)});
    F(w::kLine9ShortTermCarryover) = NonNeg(Sub(F(w::kLine5ShortTermLoss), F(w::kLine8Sum)));
  }
  F(w::kLine10LongTermLoss) = NonNeg(Negated(S(summary::kSchDLongTerm)));
  ZeroFields(w::kLine11ShortTermGain, w::kLine14LongTermCarryover);
  if (F(w::kLine10LongTermLoss) > 0) {
    F(w::kLine11ShortTermGain) = NonNeg(S(summary::kSchDShortTerm));
    F(w::kLine12Line4LessLine5) = NonNeg(Sub(F(w::kLine4Smaller), F(w::kLine5ShortTermLoss)));
    F(w::kLine13Sum) = Add({F(w::kLine11ShortTermGain), F(w::kLine12Line4LessLine5)});
    F(w::kLine14LongTermCarryover) = NonNeg(Sub(F(w::kLine10LongTermLoss), F(w::kLine13Sum)));
  }
}

}  // namespace

int ScheduleDShortHandler(int mode) {
  if (mode == kModeOpen) {
    ScheduleDNote();
    g_eraseText = "ERASE SHORT-TERM PART OF SCHEDULE D";
  } else if (mode == kModeCompute) {
    ComputeShortTerm();
  }
  return 1;
}

int ScheduleDLongHandler(int mode) {
  if (mode == kModeOpen) {
    ScheduleDNote();
    g_eraseText = "ERASE LONG-TERM PART OF SCHEDULE D";
  } else if (mode == kModeCompute) {
    ComputeLongTerm();
  }
  return 1;
}

int ScheduleDSummaryHandler(int mode) {
  if (mode == kModeOpen) {
    ScheduleDNote();
    g_eraseText = "ERASE SCHEDULE D SUMMARY";
  } else if (mode == kModeCompute) {
    ComputeSummary();
  }
  return 1;
}

int ScheduleDCarryoverHandler(int mode) {
  if (mode == kModeOpen) {
    ScheduleDNote();
    g_eraseText = "ERASE SCHEDULE D CARRYOVER WORKSHEET";
  } else if (mode == kModeCompute) {
    ComputeCarryover();
  }
  return 1;
}
