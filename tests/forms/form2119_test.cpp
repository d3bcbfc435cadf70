// Form 2119: the gain on the sale, the one-time exclusion (125,000, or
// 62,500 married filing separately), the gain postponed by a new home, and
// which Schedule D summary field receives the taxable gain.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/supporting_forms_screens.h"
#include "forms_fixture.h"
#include "records/2119A.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_2119a;

class Form2119Test : public FormsTest {
 protected:
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t S(int n) { return Summary(n); }
  // Selling price, expense of sale, basis; answers by text position.
  static void Sale(int32_t price, int32_t expense, int32_t basis, const char* answers) {
    F(r::kLine4SellingPrice) = price;
    F(r::kLine5ExpenseOfSale) = expense;
    F(r::kLine7AdjustedBasis) = basis;
    for (int i = 0; answers[i]; i += 2) RecordText(answers[i] - 'a') = answers[i + 1];
  }
  static void Compute() { Form2119Handler(kModeCompute); }
};

// Answers as pairs: 'a' + text position, then the answer.
constexpr char kBought[] = "aY";       // text 0
constexpr char kPlan[] = "cY";         // text 2
constexpr char kElect[] = "dYeYgY";    // text 6, with lines 10 and 11 answered

TEST_F(Form2119Test, ExclusionOfASingleOrSeparateSeller) {
  for (int status : {1, 3}) {
    SetStatus(status);
    ClearRecord(&g_screenRecord);
    RecordText(r::kGainShortTerm) = 'Y';
    Sale(260000, 10000, 100000, kElect);
    Compute();
    EXPECT_EQ(F(r::kLine6AmountRealized), 250000);
    EXPECT_EQ(F(r::kLine8GainOnSale), 150000);
    int32_t exclusion = status == 3 ? 62500 : 125000;
    EXPECT_EQ(F(r::kLine14Exclusion), exclusion);
    EXPECT_EQ(F(r::kLine15GainAfterExclusion), 150000 - exclusion);
    EXPECT_EQ(RecordText(r::kGainShortTerm), 'N');
    EXPECT_EQ(S(summary::k2119LongTermGain), 150000 - exclusion);
    EXPECT_EQ(S(summary::k2119ShortTermGain), 0);
  }
}

// 1995 Form 2119 Part III: the exclusion needs line 10 (who was 55 or older:
// you, your spouse or both) and a "Yes" on line 11 (owned and used as the
// main home for 3 of the 5 years before the sale); otherwise go to Part IV.
TEST_F(Form2119Test, ExclusionNeedsTheAgeAndResidenceAnswers) {
  struct Case {
    const char* answers;
    int32_t exclusion;
  } cases[] = {
      {"gY", 0},          // elected, lines 10 and 11 blank
      {"dYgY", 0},        // line 11 blank
      {"dYeNgY", 0},      // not 3 of the 5 years
      {"eYgY", 0},        // nobody 55 or older
      {"dSeYgY", 125000}, // the spouse
      {"dBeYgY", 125000}, // both
      {"dYeY", 0},        // answered, not elected
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    ClearRecord(&g_screenRecord);
    Sale(260000, 10000, 100000, c.answers);
    Compute();
    EXPECT_EQ(F(r::kLine14Exclusion), c.exclusion);
    EXPECT_EQ(S(summary::k2119LongTermGain), 150000 - c.exclusion);
  }
}

TEST_F(Form2119Test, GainPostponedByANewHome) {
  Sale(200000, 12000, 80000, kBought);
  F(r::kLine16FixingUpExpenses) = 3000;    // fixing-up
  F(r::kLine19bCostOfNewHome) = 170000;  // cost of the new home
  RecordText(r::kGainShortTerm) = 'Y';
  Compute();
  EXPECT_EQ(F(r::kLine8GainOnSale), 108000);
  EXPECT_EQ(F(r::kLine14Exclusion), 0);
  EXPECT_EQ(F(r::kLine17Total), 3000);
  EXPECT_EQ(F(r::kLine18AdjustedSalesPrice), 185000);
  EXPECT_EQ(F(r::kLine20Difference), 15000);
  EXPECT_EQ(F(r::kLine21TaxableGain), 15000);
  EXPECT_EQ(F(r::kLine22PostponedGain), 93000);
  EXPECT_EQ(F(r::kLine23BasisOfNewHome), 77000);
  EXPECT_EQ(S(summary::k2119ShortTermGain), 15000);
  EXPECT_EQ(S(summary::k2119LongTermGain), 0);
}

TEST_F(Form2119Test, ExclusionAndPostponementTogether) {
  Sale(260000, 10000, 100000, "aYdYeYgY");
  F(r::kLine19bCostOfNewHome) = 110000;
  Compute();
  EXPECT_EQ(F(r::kLine15GainAfterExclusion), 25000);
  EXPECT_EQ(F(r::kLine17Total), 125000);
  EXPECT_EQ(F(r::kLine18AdjustedSalesPrice), 125000);
  EXPECT_EQ(F(r::kLine20Difference), 15000);
  EXPECT_EQ(F(r::kLine21TaxableGain), 15000);
  EXPECT_EQ(F(r::kLine22PostponedGain), 10000);
  EXPECT_EQ(F(r::kLine23BasisOfNewHome), 100000);
  EXPECT_EQ(S(summary::k2119LongTermGain), 15000);
}

TEST_F(Form2119Test, NothingCarried) {
  struct Case {
    const char* answers;
    int32_t price;
  } cases[] = {
      {kPlan, 200000},    // no new home yet, replacement planned
      {"nY", 200000},     // text 13: not carried to Schedule D
      {"", 90000},        // a loss
  };
  for (const Case& c : cases) {
    ClearRecord(&g_screenRecord);
    Summary(summary::k2119ShortTermGain) = Summary(summary::k2119LongTermGain) = 5;
    Sale(c.price, 0, 100000, c.answers);
    Compute();
    EXPECT_EQ(S(summary::k2119ShortTermGain), 0) << c.answers;
    EXPECT_EQ(S(summary::k2119LongTermGain), 0) << c.answers;
  }
}

// Planning to replace the home is no election of the one-time exclusion:
// a buyer who answers line 9 keeps the gain for the rollover alone.
TEST_F(Form2119Test, PlanningToReplaceTakesNoExclusion) {
  Sale(260000, 10000, 100000, "aYcY");
  F(r::kLine19bCostOfNewHome) = 300000;
  Compute();
  EXPECT_EQ(F(r::kLine14Exclusion), 0);
  EXPECT_EQ(F(r::kLine15GainAfterExclusion), 150000);
  EXPECT_EQ(F(r::kLine21TaxableGain), 0);
  EXPECT_EQ(F(r::kLine22PostponedGain), 150000);
  EXPECT_EQ(F(r::kLine23BasisOfNewHome), 150000);
}

}  // namespace
