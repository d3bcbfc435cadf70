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
#include "records/W030.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w030;

// The number of qualifying children named; on no screen.
constexpr int kChildCount = 0;
// A child is named by the first and the last name, one after the other.
constexpr int kChildNameText[2] = {r::kChild1FirstName, r::kChild2FirstName};
constexpr int kChildNameLength = r::kChild1FirstNameLength + r::kChild1LastNameLength;
static_assert(r::kChild1LastName == r::kChild1FirstName + r::kChild1FirstNameLength);

constexpr int kPercentHalf = 500;  // one-half, in tenths of a percent

constexpr FieldDecl YesNo(const char* name, int pos, Entry entry) {
  return {.name = name,
          .kind = kKindYesNo,
          .index = pos + 1,
          .length = 1,
          .enterable = entry == Entry::kTyped};
}
// A count of months, three digits.
constexpr FieldDecl Months(const char* name, int index) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 3, .enterable = true};
}

constexpr FieldDecl kEICFields[] = {
    TextAt("child 1 first name", r::kChild1FirstName, r::kChild1FirstNameLength),
    TextAt("child 2 first name", r::kChild2FirstName, r::kChild2FirstNameLength),
    TextAt("child 1 last name", r::kChild1LastName, r::kChild1LastNameLength),
    TextAt("child 2 last name", r::kChild2LastName, r::kChild2LastNameLength),
    TextAt("child 1 year of birth", r::kChild1BirthYear, r::kChild1BirthYearLength),
    TextAt("child 2 year of birth", r::kChild2BirthYear, r::kChild2BirthYearLength),
    YesNo("child 1 student", r::kChild1Student, Entry::kTyped),
    YesNo("child 2 student", r::kChild2Student, Entry::kTyped),
    YesNo("child 1 disabled", r::kChild1Disabled, Entry::kTyped),
    YesNo("child 2 disabled", r::kChild2Disabled, Entry::kTyped),
    SsnAt("child 1 SSN", r::kChild1Ssn),
    SsnAt("child 2 SSN", r::kChild2Ssn),
    TextAt("child 1 relationship", r::kChild1Relationship, r::kChild1RelationshipLength),
    TextAt("child 2 relationship", r::kChild2Relationship, r::kChild2RelationshipLength),
    Months("child 1 months", r::kChild1Months),
    Months("child 2 months", r::kChild2Months),
};

constexpr FieldDecl kEIC2Fields[] = {
    YesNo("qualifying child", r::kHasChild, Entry::kComputed),
    Computed("earned income", r::kChildEarnedIncome),
    YesNo("earned under limit", r::kChildEarnedOk, Entry::kComputed),
    Computed("AGI", r::kChildAgi),
    YesNo("AGI under limit", r::kChildAgiOk, Entry::kComputed),
    YesNo("age 25 to 64", r::kNoChildAgeOk, Entry::kTyped),
    YesNo("claimed as dependent", r::kNoChildDependent, Entry::kTyped),
    YesNo("main home in U.S.", r::kNoChildHomeInUs, Entry::kTyped),
    Computed("earned income", r::kNoChildEarnedIncome),
    YesNo("earned under $9,230", r::kNoChildEarnedOk, Entry::kComputed),
    Computed("AGI", r::kNoChildAgi),
    YesNo("AGI under $9,230", r::kNoChildAgiOk, Entry::kComputed),
    YesNo("credit allowed", r::kAllowed, Entry::kComputed),
};

constexpr FieldDecl kEIC3Fields[] = {
    Computed("wages", r::kLine1Wages),
    Entered("not earned income", r::kLine2NotEarned),
    Computed("earned wages", r::kLine3WagesEarned),
    TextAt("kind of nontaxable earned income", r::kLine4NontaxableKind,
           r::kLine4NontaxableKindLength),
    Entered("nontaxable earned income", r::kLine4NontaxableEarned),
    Computed("net self-employment earnings", r::kLine5NetSeEarnings),
    Computed("earned income", r::kLine6EarnedIncome),
    Computed("credit on earned income", r::kLine7CreditOnEarned),
    Computed("AGI", r::kLine8Agi),
    YesNo("AGI under the start", r::kAgiUnderStart, Entry::kComputed),
    Computed("credit on AGI", r::kLine10CreditOnAgi),
    Computed("credit before AMT", r::kCreditBeforeAmt),
    Computed("alternative minimum tax", r::kLine12Amt),
    Computed("earned income credit", r::kCredit),
};

constexpr FieldDecl kEIC4Fields[] = {
    Computed("Schedule SE line 3", r::kSeLine1aScheduleSe),
    Computed("optional method amount", r::kSeLine1bOptional),
    Computed("lines 1a and 1b", r::kSeLine1cSum),
    Computed("one-half of SE tax", r::kSeLine1dHalfSeTax),
    Computed("line 1c less 1d", r::kSeLine1eNet),
    Computed("Schedule F profit", r::kSeLine2aFarmProfit),
    EnteredSigned("farm partnership", r::kSeLine2bFarmPartnership),
    Computed("Schedule C profit", r::kSeLine2cBusinessProfit),
    EnteredSigned("nonfarm partnership", r::kSeLine2dNonfarmPartnership),
    Computed("lines 2a to 2d", r::kSeLine2eTotal),
    Computed("statutory employee receipts", r::kSeLine3StatutoryReceipts),
    Computed("net earnings from self-employment", r::kLine5NetSeEarnings),
};

bool TextBlank(int pos, int length) { return RecordTextBlank(pos, length); }

void SetTextRun(int pos, int length, char c) {
  for (int i = 0; i < length; ++i) RecordText(pos + i) = c;
}

// Net earnings from self-employment (screen EIC4).
void ComputeSelfEmployment() {
  ZeroFields(r::kSeLine1aScheduleSe, r::kLine5NetSeEarnings);
  for (int p = 0; p < 2; ++p) {
    if (Summary(summary::kSeTax + p) > 0) {
      AddTo(RecordAmount(r::kSeLine1aScheduleSe),
            Sub(Summary(summary::kSeLine3Plus4b + p), Summary(summary::kSeOptionalAmount + p)));
      AddTo(RecordAmount(r::kSeLine1bOptional), Summary(summary::kSeOptionalAmount + p));
    } else {
      AddTo(RecordAmount(r::kSeLine2aFarmProfit), Summary(summary::kSchFNet + p));
      AddTo(RecordAmount(r::kSeLine2cBusinessProfit), Summary(summary::kSchCNet + p));
    }
  }
  RecordAmount(r::kSeLine1cSum) =
      Add({RecordAmount(r::kSeLine1aScheduleSe), RecordAmount(r::kSeLine1bOptional)});
  RecordAmount(r::kSeLine1dHalfSeTax) =
      PercentOf(kPercentHalf, Add({Summary(summary::kSeTax), Summary(summary::kSeTax + 1)}));
  RecordAmount(r::kSeLine1eNet) =
      Sub(RecordAmount(r::kSeLine1cSum), RecordAmount(r::kSeLine1dHalfSeTax));
  RecordAmount(r::kSeLine2eTotal) = Add(
      {RecordAmount(r::kSeLine2aFarmProfit), RecordAmount(r::kSeLine2cBusinessProfit),
       RecordAmount(r::kSeLine2bFarmPartnership), RecordAmount(r::kSeLine2dNonfarmPartnership)});
  RecordAmount(r::kSeLine3StatutoryReceipts) =
      Add({Summary(summary::kStatutoryReceipts), Summary(summary::kStatutoryReceipts + 1)});
  RecordAmount(r::kLine5NetSeEarnings) =
      Add({RecordAmount(r::kSeLine2eTotal), RecordAmount(r::kSeLine1eNet),
           RecordAmount(r::kSeLine3StatutoryReceipts)});
}

// The eligibility questions (screen EIC2); true when the credit is allowed.
bool Eligible(int children) {
  SetTextRun(r::kChildEarnedOk, 2, ' ');  // and the AGI answer after it
  SetTextRun(r::kNoChildEarnedOk, 2, ' ');
  ZeroFields(r::kChildEarnedIncome, r::kNoChildAgi);
  if (children > 0) {
    RecordText(r::kHasChild) = 'Y';
    RecordAmount(r::kChildEarnedIncome) = RecordAmount(r::kLine6EarnedIncome);
    RecordAmount(r::kChildAgi) = Summary(summary::kAgi);
    int32_t limit = EicIncomeLimit(children);
    RecordText(r::kChildEarnedOk) = YesNoChar(RecordAmount(r::kChildEarnedIncome) < limit);
    RecordText(r::kChildAgiOk) = YesNoChar(RecordAmount(r::kChildAgi) < limit);
    return RecordText(r::kChildEarnedOk) == 'Y' && RecordText(r::kChildAgiOk) == 'Y';
  }
  RecordText(r::kHasChild) = 'N';
  RecordAmount(r::kNoChildEarnedIncome) = RecordAmount(r::kLine6EarnedIncome);
  RecordAmount(r::kNoChildAgi) = Summary(summary::kAgi);
  int32_t limit = EicIncomeLimit(0);
  RecordText(r::kNoChildEarnedOk) = YesNoChar(RecordAmount(r::kNoChildEarnedIncome) < limit);
  RecordText(r::kNoChildAgiOk) = YesNoChar(RecordAmount(r::kNoChildAgi) < limit);
  const char kNeeded[] = "YNYYY";
  for (int i = 0; i < 5; ++i)
    if (RecordText(r::kNoChildAgeOk + i) != kNeeded[i]) return false;
  return true;
}

void ComputeEic() {
  int children = 0;
  for (int pos : kChildNameText)
    if (!TextBlank(pos, kChildNameLength)) ++children;
  RecordAmount(kChildCount) = children;

  ComputeSelfEmployment();
  RecordAmount(r::kLine1Wages) = Summary(summary::kLine7Wages);
  RecordAmount(r::kLine3WagesEarned) =
      Sub(RecordAmount(r::kLine1Wages), RecordAmount(r::kLine2NotEarned));
  RecordAmount(r::kLine6EarnedIncome) =
      Add({RecordAmount(r::kLine5NetSeEarnings), RecordAmount(r::kLine3WagesEarned),
           RecordAmount(r::kLine4NontaxableEarned)});

  bool eligible = Eligible(children);
  RecordText(r::kAllowed) = YesNoChar(eligible);
  if (!eligible) {
    ZeroFields(r::kLine7CreditOnEarned, r::kCredit);
    RecordText(r::kAgiUnderStart) = ' ';
    Summary(summary::kEarnedIncomeCredit) = 0;
    Summary(summary::kNontaxableEarnedIncome) = 0;
    SetSharedTextRun(shared_text::kNontaxableEarnedType,
                     shared_text::kNontaxableEarnedTypeLength, "");
    return;
  }
  RecordAmount(r::kLine7CreditOnEarned) =
      EarnedIncomeCredit(RecordAmount(r::kLine6EarnedIncome), children);
  RecordAmount(r::kLine8Agi) = Summary(summary::kAgi);
  RecordText(r::kAgiUnderStart) = YesNoChar(RecordAmount(r::kLine8Agi) < EicAgiStart(children));
  if (RecordText(r::kAgiUnderStart) == 'Y') {
    RecordAmount(r::kLine10CreditOnAgi) = 0;
    RecordAmount(r::kCreditBeforeAmt) = RecordAmount(r::kLine7CreditOnEarned);
  } else {
    RecordAmount(r::kLine10CreditOnAgi) = EarnedIncomeCredit(RecordAmount(r::kLine8Agi), children);
    RecordAmount(r::kCreditBeforeAmt) =
        MinAmt(RecordAmount(r::kLine10CreditOnAgi), RecordAmount(r::kLine7CreditOnEarned));
  }
  RecordAmount(r::kLine12Amt) = Summary(summary::kAlternativeMinimumTax);
  RecordAmount(r::kCredit) =
      NonNeg(Sub(RecordAmount(r::kCreditBeforeAmt), RecordAmount(r::kLine12Amt)));
  Summary(summary::kEarnedIncomeCredit) = RecordAmount(r::kCredit);
  Summary(summary::kNontaxableEarnedIncome) = RecordAmount(r::kLine4NontaxableEarned);
  char type[shared_text::kNontaxableEarnedTypeLength + 1] = {};
  for (int i = 0; i < shared_text::kNontaxableEarnedTypeLength; ++i)
    type[i] = RecordText(r::kLine4NontaxableKind + i);
  SetSharedTextRun(shared_text::kNontaxableEarnedType, shared_text::kNontaxableEarnedTypeLength,
                   type);
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_EIC.size()> g_fields_EIC =
    JoinFieldDecls(kScreenMarks_EIC, kEICFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_EIC2.size()> g_fields_EIC2 =
    JoinFieldDecls(kScreenMarks_EIC2, kEIC2Fields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_EIC3.size()> g_fields_EIC3 =
    JoinFieldDecls(kScreenMarks_EIC3, kEIC3Fields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_EIC4.size()> g_fields_EIC4 =
    JoinFieldDecls(kScreenMarks_EIC4, kEIC4Fields, r::kFields);

int EicHandler(int mode) {
  if (mode == kModeOpen) g_eraseText = "ERASE ALL OF EIC WORKSHEET";
  if (mode == kModeCompute) ComputeEic();
  return 1;
}
