// Schedule D typed on its screens the way a user types it: sales rows with
// dates on the short-term, long-term and continuation screens, the loss and
// gain columns they show, the carryover typed as a positive amount, the
// summary of Part III with its loss limit, and the carryover worksheet.
#include <string>

#include "forms/schedule_d.h"
#include "forms/schedule_de_screens.h"
#include "schedules_fixture.h"

namespace {

namespace d = sched_d;
namespace r = record_d020;  // either part: they share the layout

class ScheduleDScreensTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    // The pending-law note of the first two Schedule D entries of a run
    // would cover rows 18 to 22; these tests look at the screens without it.
    for (int i = 0; i < 2; ++i) ScheduleDShortHandler(kModeOpen);
  }
  static std::string Amount(int column, int row) {
    std::string s = Cell(column, row);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  void Show(const char* id) { EXPECT_FALSE(Run(id, "")); }
  std::string StoredText(const char* key, int pos, int length) {
    GetRec(&g_workRecord2, key);
    return std::string(g_workRecord2.text + pos, size_t(length));
  }
};

// Columns of a sale row: description, dates, price, cost, loss, gain.
constexpr int kDesc = 3, kAcquired = 17, kSold = 26, kPrice = 35, kLoss = 57, kGain = 68;

TEST_F(ScheduleDScreensTest, SalesNettedOnBothParts) {
  ASSERT_TRUE(Run("DS", "100 sh ABC<Enter>01/15/95<Enter>06/30/95<Enter>5000<Enter>7000<Enter>"
                        "50 sh DEF<Enter>various<Enter>8/1/95<Enter>3000<Enter>2500<Enter>"
                        "<c-end>700<Enter><PgDn>"));
  EXPECT_EQ(g_screenIndex, Index("DL"));
  EXPECT_EQ(Stored("D010", r::kSale1Loss), -2000);
  EXPECT_EQ(Stored("D010", r::kSale1Gain + 1), 500);
  EXPECT_EQ(Stored("D010", r::kCarryover), -700);  // typed as 700
  EXPECT_EQ(Stored("D010", r::kNet), -2200);
  EXPECT_EQ(Summary(summary::kSchDShortTerm), -2200);
  EXPECT_EQ(StoredText("D010", r::kSale1Acquired + d::kRowTextStride, 16), "VARIOUS 08/01/95");

  ASSERT_TRUE(Run("DL", "200 sh XYZ<Enter>03/01/90<Enter>07/15/95<Enter>30000<Enter>10000<Enter>"
                        "<PgDn>"));
  ASSERT_TRUE(Run("DL2", "Partnership<Enter>various<Enter>12/01/95<Enter>4000<Enter>5000<Enter>"
                         "<PgDn>"));
  EXPECT_EQ(Stored("D020", r::kCont1Loss), -1000);
  EXPECT_EQ(Stored("D020", r::kContinuationPriceTotal), 4000);
  EXPECT_EQ(Stored("D020", r::kSalesPriceTotal), 34000);
  EXPECT_EQ(Stored("D020", r::kNet), 19000);
  EXPECT_EQ(StoredText("D020", d::kContinuationUsed, 1), "Y");
  EXPECT_EQ(StoredText("D010", d::kContinuationUsed, 1), "N");
  EXPECT_EQ(Summary(summary::kSchDLongTerm), 19000);

  Show("DS");
  EXPECT_EQ(Cell(kDesc, 5, 13), "100 sh ABC   ");
  EXPECT_EQ(Cell(kAcquired, 5, 8), "01/15/95");
  EXPECT_EQ(Cell(kSold, 6, 8), "08/01/95");
  EXPECT_EQ(Amount(kPrice, 5), "5,000");
  EXPECT_EQ(Cell(kLoss, 5), "    2,000-");
  EXPECT_EQ(Amount(kGain, 5), "0");
  EXPECT_EQ(Amount(kGain, 6), "500");
  EXPECT_EQ(Amount(kPrice, 9), "8,000");  // line 3
  EXPECT_EQ(Cell(kLoss, 17), "      700-");  // line 6
  EXPECT_EQ(Cell(kLoss, 18), "    2,700-");  // line 7
  EXPECT_EQ(Amount(kGain, 18), "500");
  EXPECT_EQ(Cell(kGain, 19), "    2,200-");  // line 8
  Show("DL");
  EXPECT_EQ(Amount(kPrice, 8), "4,000");     // line 10 from the continuation
  EXPECT_EQ(Cell(kLoss, 8), "    1,000-");
  EXPECT_EQ(Amount(kGain, 5), "20,000");
  EXPECT_EQ(Amount(kGain, 22), "19,000");    // line 17
  Show("DL2");
  EXPECT_EQ(Cell(kDesc, 5, 11), "Partnership");
  EXPECT_EQ(Cell(kAcquired, 5, 8), "VARIOUS ");
  Show("DSUM");
  EXPECT_EQ(Amount(kGain, 4), "16,800");     // line 18
  EXPECT_EQ(Amount(kGain, 8), "0");          // line 19
  EXPECT_EQ(Summary(summary::kSchDResult), 16800);
  // Nothing was typed on it, but the summary is kept once a part exists.
  ASSERT_TRUE(Run("DSUM", "<PgDn>"));
  EXPECT_TRUE(OnFile("D030"));
}

TEST_F(ScheduleDScreensTest, NetLossLimitedAndCarriedOver) {
  SetStatus(3);  // married filing separately: 1,500
  Summary(summary::kLine35) = 25225;
  ASSERT_TRUE(Run("DS", "Bad stock<Enter>02/01/95<Enter>09/01/95<Enter>1000<Enter>6000<Enter><PgDn>"));
  ASSERT_TRUE(Run("DL", "Good stock<Enter>02/01/90<Enter>09/01/95<Enter>2000<Enter>1000<Enter><PgDn>"));
  EXPECT_EQ(g_screenIndex, Index("DSUM"));
  Show("DSUM");
  EXPECT_EQ(Cell(kGain, 4), "    4,000-");
  EXPECT_EQ(Cell(kGain, 8), "    1,500-");
  EXPECT_EQ(Summary(summary::kSchDResult), -1500);
  // The worksheet: 4,000 lost, 1,500 deducted, 2,500 short-term carried.
  Show("DW");
  const char* lines[] = {"25,225", "1,500", "26,725", "1,500", "5,000", "1,000", "1,500",
                         "2,500",  "2,500", "0",      "0",     "0",     "0",     "0"};
  const int rows[] = {3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(Amount(70, rows[i]), lines[i]) << "line " << i + 1;

  // Single: the limit is 3,000, so only 1,000 is carried.
  SetStatus(1);
  Show("DSUM");
  EXPECT_EQ(Cell(kGain, 8), "    3,000-");
  Show("DW");
  EXPECT_EQ(Amount(70, 12), "1,000");
}

TEST_F(ScheduleDScreensTest, DistributionsWaitForAScheduleD) {
  Summary(summary::kCapitalGainDistributions) = 400;
  Show("DL");
  EXPECT_EQ(Amount(kGain, 19), "0");  // line 14
  ASSERT_TRUE(Run("DL", "<PgDn>"));
  EXPECT_FALSE(OnFile("D020"));
  ASSERT_TRUE(Run("DS", "Stock<Enter><Enter><Enter>900<Enter>400<Enter><PgDn>"));
  Show("DL");
  EXPECT_EQ(Amount(kGain, 19), "400");
  ASSERT_TRUE(Run("DL", "<PgDn>"));
  EXPECT_EQ(Stored("D020", r::kLine14Distributions), 400);
  EXPECT_EQ(Summary(summary::kSchDLongTerm), 400);
}

}  // namespace
