// The earned income credit (record "W030", screens EIC to EIC4): the
// qualifying children of Schedule EIC, the eligibility questions, the
// net earnings from self-employment and the credit worksheet. The credit
// goes to Form 1040 line 57, with the nontaxable earned income beside it.
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/wage_screens.h"
#include "forms/wages_helpers.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// Record fields (F) and text positions (counted from 0).
constexpr int kChildCount = 0;
constexpr int kWages = 11;
constexpr int kNotEarned = 12;          // entered
constexpr int kWagesEarned = 13;
constexpr int kNontaxableEarned = 14;   // entered
constexpr int kEarnedIncome = 16;
constexpr int kCreditOnEarned = 17;
constexpr int kAgi = 18;
constexpr int kCreditOnAgi = 19;
constexpr int kCreditBeforeAmt = 20;
constexpr int kCredit = 21;
constexpr int kAmt = 25;
constexpr int kSeLine3 = 31;
constexpr int kSeOptional = 32;
constexpr int kSeSum = 33;
constexpr int kHalfSeTax = 34;
constexpr int kSeNet = 35;
constexpr int kFarmProfit = 36;
constexpr int kBusinessProfit = 37;
constexpr int kWithoutSeSum = 38;
constexpr int kStatutoryReceipts = 39;
constexpr int kNetSeEarnings = 40;
constexpr int kFarmPartnership = 41;     // entered
constexpr int kNonfarmPartnership = 42;  // entered
constexpr int kChildEarned = 50;
constexpr int kChildAgi = 51;
constexpr int kNoChildEarned = 52;
constexpr int kNoChildAgi = 53;

constexpr int kHasChildText = 0;
constexpr int kChildEarnedOkText = 1;
constexpr int kChildAgiOkText = 2;
constexpr int kNoChildAnswersText = 3;  // 3 to 7 must read "YNYYY"
constexpr int kNoChildEarnedOkText = 6;
constexpr int kNoChildAgiOkText = 7;
constexpr int kAllowedText = 8;
constexpr int kAgiUnderStartText = 23;
constexpr int kNontaxableTypeText = 100;
constexpr int kChildNameText[2] = {200, 300};
constexpr int kChildNameLength = 40;  // first and last name

constexpr int kPercentHalf = 500;  // one-half, in tenths of a percent

constexpr FieldDecl YesNo(const char* name, int pos, bool enterable) {
  return {.name = name, .kind = kKindYesNo, .index = pos + 1, .length = 1,
          .enterable = enterable};
}
constexpr FieldDecl Amount(const char* name, int index, bool enterable = false) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = enterable};
}

constexpr FieldDecl kEICFields[] = {
    TextAt("child 1 first name", 200, 20), TextAt("child 2 first name", 300, 20),
    TextAt("child 1 last name", 220, 20), TextAt("child 2 last name", 320, 20),
    TextAt("child 1 year of birth", 13, 2), TextAt("child 2 year of birth", 15, 2),
    YesNo("child 1 student", 17, true), YesNo("child 2 student", 18, true),
    YesNo("child 1 disabled", 19, true), YesNo("child 2 disabled", 20, true),
    TextAt("child 1 SSN", 240, 11), TextAt("child 2 SSN", 340, 11),
    TextAt("child 1 relationship", 260, 10), TextAt("child 2 relationship", 360, 10),
    {.name = "child 1 months", .kind = kKindAmount, .index = 1, .length = 3, .enterable = true},
    {.name = "child 2 months", .kind = kKindAmount, .index = 2, .length = 3, .enterable = true},
};

constexpr FieldDecl kEIC2Fields[] = {
    YesNo("qualifying child", kHasChildText, false),
    Amount("earned income", kChildEarned), YesNo("earned under limit", kChildEarnedOkText, false),
    Amount("AGI", kChildAgi), YesNo("AGI under limit", kChildAgiOkText, false),
    YesNo("age 25 to 64", 3, true),
    YesNo("claimed as dependent", 4, true),
    YesNo("main home in U.S.", 5, true),
    Amount("earned income", kNoChildEarned),
    YesNo("earned under $9,230", kNoChildEarnedOkText, false),
    Amount("AGI", kNoChildAgi), YesNo("AGI under $9,230", kNoChildAgiOkText, false),
    YesNo("credit allowed", kAllowedText, false),
};

constexpr FieldDecl kEIC3Fields[] = {
    Amount("wages", kWages),
    Amount("not earned income", kNotEarned, true),
    Amount("earned wages", kWagesEarned),
    TextAt("kind of nontaxable earned income", kNontaxableTypeText, 25),
    Amount("nontaxable earned income", kNontaxableEarned, true),
    Amount("net self-employment earnings", kNetSeEarnings),
    Amount("earned income", kEarnedIncome),
    Amount("credit on earned income", kCreditOnEarned),
    Amount("AGI", kAgi),
    YesNo("AGI under the start", kAgiUnderStartText, false),
    Amount("credit on AGI", kCreditOnAgi),
    Amount("credit before AMT", kCreditBeforeAmt),
    Amount("alternative minimum tax", kAmt),
    Amount("earned income credit", kCredit),
};

constexpr FieldDecl kEIC4Fields[] = {
    Amount("Schedule SE line 3", kSeLine3),
    Amount("optional method amount", kSeOptional),
    Amount("lines 1a and 1b", kSeSum),
    Amount("one-half of SE tax", kHalfSeTax),
    Amount("line 1c less 1d", kSeNet),
    Amount("Schedule F profit", kFarmProfit),
    Amount("farm partnership", kFarmPartnership, true),
    Amount("Schedule C profit", kBusinessProfit),
    Amount("nonfarm partnership", kNonfarmPartnership, true),
    Amount("lines 2a to 2d", kWithoutSeSum),
    Amount("statutory employee receipts", kStatutoryReceipts),
    Amount("net earnings from self-employment", kNetSeEarnings),
};

bool TextBlank(int pos, int length) {
  for (int i = 0; i < length; ++i)
    if (RecordText(pos + i) != ' ') return false;
  return true;
}

void SetTextRun(int pos, int length, char c) {
  for (int i = 0; i < length; ++i) RecordText(pos + i) = c;
}

// Net earnings from self-employment (screen EIC4).
void ComputeSelfEmployment() {
  ZeroFields(kSeLine3, kNetSeEarnings);
  for (int p = 0; p < 2; ++p) {
    if (Summary(summary::kSeTax + p) > 0) {
      AddTo(RecordAmount(kSeLine3),
            Sub(Summary(summary::kSeLine3Plus4b + p), Summary(summary::kSeOptionalAmount + p)));
      AddTo(RecordAmount(kSeOptional), Summary(summary::kSeOptionalAmount + p));
    } else {
      AddTo(RecordAmount(kFarmProfit), Summary(summary::kSchFNet + p));
      AddTo(RecordAmount(kBusinessProfit), Summary(summary::kSchCNet + p));
    }
  }
  RecordAmount(kSeSum) = Add({RecordAmount(kSeLine3), RecordAmount(kSeOptional)});
  RecordAmount(kHalfSeTax) =
      PercentOf(kPercentHalf, Add({Summary(summary::kSeTax), Summary(summary::kSeTax + 1)}));
  RecordAmount(kSeNet) = Sub(RecordAmount(kSeSum), RecordAmount(kHalfSeTax));
  RecordAmount(kWithoutSeSum) = Add({RecordAmount(kFarmProfit), RecordAmount(kBusinessProfit),
                                     RecordAmount(kFarmPartnership), RecordAmount(kNonfarmPartnership)});
  RecordAmount(kStatutoryReceipts) =
      Add({Summary(summary::kStatutoryReceipts), Summary(summary::kStatutoryReceipts + 1)});
  RecordAmount(kNetSeEarnings) =
      RecordAmount(kWithoutSeSum) + RecordAmount(kSeNet) + RecordAmount(kStatutoryReceipts);
}

// The eligibility questions (screen EIC2); true when the credit is allowed.
bool Eligible(int children) {
  SetTextRun(kChildEarnedOkText, 2, ' ');
  SetTextRun(kNoChildEarnedOkText, 2, ' ');
  ZeroFields(kChildEarned, kNoChildAgi);
  if (children > 0) {
    RecordText(kHasChildText) = 'Y';
    RecordAmount(kChildEarned) = RecordAmount(kEarnedIncome);
    RecordAmount(kChildAgi) = Summary(summary::kAgi);
    int32_t limit = EicIncomeLimit(children);
    RecordText(kChildEarnedOkText) = YesNoChar(RecordAmount(kChildEarned) < limit);
    RecordText(kChildAgiOkText) = YesNoChar(RecordAmount(kChildAgi) < limit);
    return RecordText(kChildEarnedOkText) == 'Y' && RecordText(kChildAgiOkText) == 'Y';
  }
  RecordText(kHasChildText) = 'N';
  RecordAmount(kNoChildEarned) = RecordAmount(kEarnedIncome);
  RecordAmount(kNoChildAgi) = Summary(summary::kAgi);
  int32_t limit = EicIncomeLimit(0);
  RecordText(kNoChildEarnedOkText) = YesNoChar(RecordAmount(kNoChildEarned) < limit);
  RecordText(kNoChildAgiOkText) = YesNoChar(RecordAmount(kNoChildAgi) < limit);
  const char kNeeded[] = "YNYYY";
  for (int i = 0; i < 5; ++i)
    if (RecordText(kNoChildAnswersText + i) != kNeeded[i]) return false;
  return true;
}

void ComputeEic() {
  int children = 0;
  for (int pos : kChildNameText)
    if (!TextBlank(pos, kChildNameLength)) ++children;
  RecordAmount(kChildCount) = children;

  ComputeSelfEmployment();
  RecordAmount(kWages) = Summary(summary::kLine7Wages);
  RecordAmount(kWagesEarned) = Sub(RecordAmount(kWages), RecordAmount(kNotEarned));
  RecordAmount(kEarnedIncome) =
      RecordAmount(kNetSeEarnings) + RecordAmount(kWagesEarned) + RecordAmount(kNontaxableEarned);

  bool eligible = Eligible(children);
  RecordText(kAllowedText) = YesNoChar(eligible);
  if (!eligible) {
    ZeroFields(kCreditOnEarned, kCredit);
    RecordText(kAgiUnderStartText) = ' ';
    Summary(summary::kEarnedIncomeCredit) = 0;
    Summary(summary::kNontaxableEarnedIncome) = 0;
    SetSharedTextRun(shared_text::kNontaxableEarnedType,
                     shared_text::kNontaxableEarnedTypeLength, "");
    return;
  }
  RecordAmount(kCreditOnEarned) = EarnedIncomeCredit(RecordAmount(kEarnedIncome), children);
  RecordAmount(kAgi) = Summary(summary::kAgi);
  RecordText(kAgiUnderStartText) = YesNoChar(RecordAmount(kAgi) < EicAgiStart(children));
  if (RecordText(kAgiUnderStartText) == 'Y') {
    RecordAmount(kCreditOnAgi) = 0;
    RecordAmount(kCreditBeforeAmt) = RecordAmount(kCreditOnEarned);
  } else {
    RecordAmount(kCreditOnAgi) = EarnedIncomeCredit(RecordAmount(kAgi), children);
    RecordAmount(kCreditBeforeAmt) = MinAmt(RecordAmount(kCreditOnAgi), RecordAmount(kCreditOnEarned));
  }
  RecordAmount(kAmt) = Summary(summary::kAlternativeMinimumTax);
  RecordAmount(kCredit) = NonNeg(Sub(RecordAmount(kCreditBeforeAmt), RecordAmount(kAmt)));
  Summary(summary::kEarnedIncomeCredit) = RecordAmount(kCredit);
  Summary(summary::kNontaxableEarnedIncome) = RecordAmount(kNontaxableEarned);
  char type[shared_text::kNontaxableEarnedTypeLength + 1] = {};
  for (int i = 0; i < shared_text::kNontaxableEarnedTypeLength; ++i)
    type[i] = RecordText(kNontaxableTypeText + i);
  SetSharedTextRun(shared_text::kNontaxableEarnedType, shared_text::kNontaxableEarnedTypeLength,
                   type);
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_EIC.size()> g_fields_EIC =
    JoinFieldDecls(kScreenMarks_EIC, kEICFields);
constinit std::array<FieldEntry, kScreenMarks_EIC2.size()> g_fields_EIC2 =
    JoinFieldDecls(kScreenMarks_EIC2, kEIC2Fields);
constinit std::array<FieldEntry, kScreenMarks_EIC3.size()> g_fields_EIC3 =
    JoinFieldDecls(kScreenMarks_EIC3, kEIC3Fields);
constinit std::array<FieldEntry, kScreenMarks_EIC4.size()> g_fields_EIC4 =
    JoinFieldDecls(kScreenMarks_EIC4, kEIC4Fields);

int EicHandler(int mode) {
  if (mode == kModeOpen) g_eraseText = "ERASE ALL OF EIC WORKSHEET";
  if (mode == kModeCompute) ComputeEic();
  return 1;
}
