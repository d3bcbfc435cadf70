// Schedule D's computation: rows split into the loss and gain columns, the
// sign rule of the other-forms rows, both parts netted, the continuation
// flag, parts created by Form 2119 gains and capital gain distributions,
// the limit on a net loss and the carryover worksheet.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/schedule_d.h"
#include "forms/schedule_de_screens.h"
#include "records/D030.h"
#include "records/D060.h"
#include "forms_fixture.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace d = sched_d;
namespace r = record_d020;  // either part: they share the layout
namespace r30 = record_d030;
namespace w = record_d060;

class ScheduleDTest : public FormsTest {
 protected:
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t& S(int n) { return Summary(n); }
  static RecordDescriptor& Record() { return *CurrentRecord(); }
  // A fresh record of the screen, as GetRec leaves one that is not on file.
  static void NewRecord(bool onFile = false) {
    ClearRecord(&g_screenRecord);
    g_screenRecord.read = true;
    g_screenRecord.onFile = onFile;
  }
};

TEST_F(ScheduleDTest, RowsSplitIntoLossAndGain) {
  struct Case {
    int32_t price, cost, loss, gain;
  } cases[] = {{1000, 1500, -500, 0}, {1500, 1000, 0, 500}, {700, 700, 0, 0}, {0, 250, -250, 0}};
  for (const Case& c : cases) {
    NewRecord(true);
    F(r::kSale1Price + 1) = c.price;
    F(r::kSale1Cost + 1) = c.cost;
    F(r::kCont1Price + 11) = c.price;
    F(r::kCont1Cost + 11) = c.cost;
    ScheduleDShortHandler(kModeCompute);
    EXPECT_EQ(F(r::kSale1Loss + 1), c.loss) << c.price << " " << c.cost;
    EXPECT_EQ(F(r::kSale1Gain + 1), c.gain);
    EXPECT_EQ(F(r::kCont1Loss + 11), c.loss);
    EXPECT_EQ(F(r::kCont1Gain + 11), c.gain);
    EXPECT_EQ(F(r::kContinuationLossTotal), c.loss);
    EXPECT_EQ(F(r::kContinuationGainTotal), c.gain);
    EXPECT_EQ(F(r::kNet), 2 * (c.price - c.cost));
  }
}

TEST_F(ScheduleDTest, SignRuleWhateverTheUserTyped) {
  NewRecord(true);
  F(r::kCarryover) = 700;
  F(r::kOther1Loss) = 100;
  F(r::kOther2Loss) = -200;
  F(r::kPassThroughLoss) = 50;
  F(r::kOther1Gain) = -300;
  F(r::kForm6252Gain) = -40;
  F(r::kPassThroughGain) = -60;
  ScheduleDShortHandler(kModeCompute);
  EXPECT_EQ(F(r::kCarryover), -700);
  EXPECT_EQ(F(r::kOther1Loss), -100);
  EXPECT_EQ(F(r::kOther2Loss), -200);
  EXPECT_EQ(F(r::kPassThroughLoss), -50);
  EXPECT_EQ(F(r::kOther1Gain), 300);
  EXPECT_EQ(F(r::kForm6252Gain), 40);
  EXPECT_EQ(F(r::kPassThroughGain), 60);
  EXPECT_EQ(F(r::kOtherLossTotal), -300);
  EXPECT_EQ(F(r::kOtherGainTotal), 340);
  EXPECT_EQ(F(r::kLossTotal), -300 - 50 - 700);
  EXPECT_EQ(F(r::kGainTotal), 340 + 60);
  EXPECT_EQ(F(r::kNet), -650);
  EXPECT_EQ(S(summary::kSchDShortTerm), -650);
}

// Short-term: two main rows, a continuation row, an other-forms row and the
// carryover; long-term: a main row, a partnership loss and distributions.
TEST_F(ScheduleDTest, BothPartsNetted) {
  NewRecord(true);
  F(r::kSale1Price) = 5000;
  F(r::kSale1Cost) = 7000;    // -2,000
  F(r::kSale1Price + 2) = 3000;
  F(r::kSale1Cost + 2) = 2500;  // +500
  F(r::kCont1Price + 3) = 1200;
  F(r::kCont1Cost + 3) = 400;   // +800
  F(r::kOther2Gain) = 150;
  F(r::kCarryover) = 1000;
  ScheduleDShortHandler(kModeCompute);
  EXPECT_EQ(F(r::kContinuationPriceTotal), 1200);
  EXPECT_EQ(F(r::kSalesPriceTotal), 9200);
  EXPECT_EQ(F(r::kLossTotal), -3000);
  EXPECT_EQ(F(r::kGainTotal), 1450);
  EXPECT_EQ(F(r::kNet), -1550);
  EXPECT_EQ(S(summary::kSchDShortTerm), -1550);
  EXPECT_EQ(PresenceBits() & presence::kScheduleDShortTerm, presence::kScheduleDShortTerm);
  EXPECT_EQ(RecordText(d::kContinuationUsed), 'Y');

  NewRecord(true);
  S(summary::kCapitalGainDistributions) = 400;
  F(r::kSale1Price) = 30000;
  F(r::kSale1Cost) = 10000;
  F(r::kPassThroughLoss) = 600;
  ScheduleDLongHandler(kModeCompute);
  EXPECT_EQ(F(r::kLine14Distributions), 400);
  EXPECT_EQ(F(r::kNet), 20000 - 600 + 400);
  EXPECT_EQ(S(summary::kSchDLongTerm), 19800);
  EXPECT_EQ(RecordText(d::kContinuationUsed), 'N');

  NewRecord();
  ScheduleDSummaryHandler(kModeCompute);
  EXPECT_EQ(F(r30::kLine18Combined), 18250);
  EXPECT_EQ(F(r30::kLine19AllowedLoss), 0);
  EXPECT_EQ(S(summary::kSchDResult), 18250);
  EXPECT_TRUE(Record().changed);  // the summary comes into being with the parts
  EXPECT_NE(PresenceBits() & presence::kScheduleDSummary, 0);
}

TEST_F(ScheduleDTest, ContinuationRowInUseByTextAlone) {
  NewRecord(true);
  std::memcpy(&RecordText(r::kCont1Description + 5 * d::kRowTextStride), "VARIOUS", 7);
  ScheduleDLongHandler(kModeCompute);
  EXPECT_EQ(RecordText(d::kContinuationUsed), 'Y');
  NewRecord(true);
  RecordText(r::kCont1Sold + 11 * d::kRowTextStride + 7) = '5';
  ScheduleDLongHandler(kModeCompute);
  EXPECT_EQ(RecordText(d::kContinuationUsed), 'Y');
  NewRecord(true);
  std::memcpy(&RecordText(r::kSale1Description), "100 SH XYZ", 10);
  ScheduleDLongHandler(kModeCompute);
  EXPECT_EQ(RecordText(d::kContinuationUsed), 'N');
}

TEST_F(ScheduleDTest, Form2119GainCreatesThePart) {
  S(summary::k2119ShortTermGain) = 0;
  S(summary::k2119LongTermGain) = 12000;
  NewRecord();
  ScheduleDShortHandler(kModeCompute);
  EXPECT_FALSE(Record().changed);
  EXPECT_EQ(PresenceBits() & presence::kScheduleDShortTerm, 0);
  NewRecord();
  ScheduleDLongHandler(kModeCompute);
  EXPECT_TRUE(Record().changed);
  EXPECT_EQ(F(r::kForm2119Gain), 12000);
  EXPECT_EQ(S(summary::kSchDLongTerm), 12000);
  EXPECT_NE(PresenceBits() & presence::kScheduleDLongTerm, 0);
}

TEST_F(ScheduleDTest, DistributionsJoinOnlyAnExistingSchedule) {
  S(summary::kCapitalGainDistributions) = 400;
  PresenceBits() = 0;
  NewRecord();
  ScheduleDLongHandler(kModeCompute);
  EXPECT_EQ(F(r::kLine14Distributions), 0);
  EXPECT_EQ(F(r::kNet), 0);
  EXPECT_FALSE(Record().changed);
  EXPECT_EQ(PresenceBits() & presence::kScheduleDLongTerm, 0);

  PresenceBits() = presence::kScheduleDShortTerm;
  NewRecord();
  ScheduleDLongHandler(kModeCompute);
  EXPECT_EQ(F(r::kLine14Distributions), 400);
  EXPECT_TRUE(Record().changed);
  EXPECT_EQ(S(summary::kSchDLongTerm), 400);
  EXPECT_NE(PresenceBits() & presence::kScheduleDLongTerm, 0);
}

TEST_F(ScheduleDTest, NetLossLimitedByFilingStatus) {
  struct Case {
    int status;
    int32_t shortTerm, longTerm, combined, allowed, result;
  } cases[] = {
      {1, -5000, 1000, -4000, -3000, -3000}, {3, -5000, 1000, -4000, -1500, -1500},
      {2, -1000, -1200, -2200, -2200, -2200}, {4, -500, -9000, -9500, -3000, -3000},
      {5, 0, -3000, -3000, -3000, -3000},     {1, -1000, 3000, 2000, 0, 2000},
      {3, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SetStatus(c.status);
    S(summary::kSchDShortTerm) = c.shortTerm;
    S(summary::kSchDLongTerm) = c.longTerm;
    NewRecord(true);
    ScheduleDSummaryHandler(kModeCompute);
    EXPECT_EQ(F(r30::kLine18Combined), c.combined) << c.status << " " << c.shortTerm;
    EXPECT_EQ(F(r30::kLine19AllowedLoss), c.allowed);
    EXPECT_EQ(S(summary::kSchDResult), c.result);
  }
}

TEST_F(ScheduleDTest, CarryoverWorksheet) {
  struct Case {
    int32_t line35, shortTerm, longTerm, result;
    int32_t lines[14];
  } cases[] = {
      // Short-term loss larger than the deduction: 1,000 carried.
      {20000, -5000, 1000, -3000, {20000, 3000, 23000, 3000, 5000, 1000, 3000, 4000, 1000, 0}},
      // Long-term loss: 2,500 carried.
      {10000, 500, -6000, -3000,
       {10000, 3000, 13000, 3000, 0, 0, 0, 0, 0, 6000, 500, 3000, 3500, 2500}},
      // A negative line 35 uses up only part of the deduction.
      {-2000, -5000, 0, -3000, {-2000, 3000, 1000, 1000, 5000, 0, 1000, 1000, 4000, 0}},
      // Both parts lost.
      {40000, -2000, -4000, -3000,
       {40000, 3000, 43000, 3000, 2000, 0, 3000, 3000, 0, 4000, 0, 1000, 1000, 3000}},
      // A gain: nothing to carry.
      {30000, 2000, 500, 2500, {30000, 0, 30000}},
  };
  // The worksheet's lines 1 to 14.
  const int line[14] = {w::kLine1TaxableIncome, w::kLine2ScheduleDLoss, w::kLine3Combined,
                        w::kLine4Smaller, w::kLine5ShortTermLoss, w::kLine6LongTermGain,
                        w::kLine7Line4, w::kLine8Sum, w::kLine9ShortTermCarryover,
                        w::kLine10LongTermLoss, w::kLine11ShortTermGain, w::kLine12Line4LessLine5,
                        w::kLine13Sum, w::kLine14LongTermCarryover};
  for (const Case& c : cases) {
    S(summary::kLine35) = c.line35;
    S(summary::kSchDShortTerm) = c.shortTerm;
    S(summary::kSchDLongTerm) = c.longTerm;
    S(summary::kSchDResult) = c.result;
    NewRecord(true);
    for (int n : line) F(n) = 99;  // an earlier computation's values
    ScheduleDCarryoverHandler(kModeCompute);
    for (int n = 0; n < 14; ++n)
      EXPECT_EQ(F(line[n]), c.lines[n]) << "line " << n + 1 << " with line 35 " << c.line35;
  }
}

TEST_F(ScheduleDTest, AmountsHeldAtTheirLimits) {
  NewRecord(true);
  for (int k = 0; k < d::kContinuationRows; ++k) F(r::kCont1Price + k) = 999999999;
  F(r::kSale1Price) = 999999999;
  F(r::kCarryover) = INT32_MIN;
  ScheduleDShortHandler(kModeCompute);
  EXPECT_EQ(F(r::kContinuationGainTotal), INT32_MAX);
  EXPECT_EQ(F(r::kCarryover), -INT32_MAX);
  EXPECT_EQ(F(r::kGainTotal), INT32_MAX);
}

// The only test that enters Schedule D screens (mode 0): the note of the
// first two entries of a run, and each record's erase text.
TEST_F(ScheduleDTest, PendingLawNoteOnTheFirstTwoEntriesAndEraseTexts) {
  struct Entry {
    int (*handler)(int);
    const char* erase;
    bool note;
  } entries[] = {
      {ScheduleDShortHandler, "ERASE SHORT-TERM PART OF SCHEDULE D", true},
      {ScheduleDSummaryHandler, "ERASE SCHEDULE D SUMMARY", true},
      {ScheduleDLongHandler, "ERASE LONG-TERM PART OF SCHEDULE D", false},
      {ScheduleDCarryoverHandler, "ERASE SCHEDULE D CARRYOVER WORKSHEET", false},
  };
  for (const Entry& e : entries) {
    g_hintList = nullptr;
    g_eraseText = "ERASE THIS SCREEN";
    EXPECT_EQ(e.handler(kModeOpen), 1);
    EXPECT_STREQ(g_eraseText, e.erase);
    if (e.note) {
      ASSERT_NE(g_hintList, nullptr);
      EXPECT_STREQ(g_hintList[0], "NOTE:  At time of publication, pending tax law may change");
      EXPECT_STREQ(g_hintList[2], "for a free update diskette when you pay the shareware fee.");
      EXPECT_EQ(g_hintList[3], nullptr);
    } else {
      EXPECT_EQ(g_hintList, nullptr);
    }
  }
}

}  // namespace
