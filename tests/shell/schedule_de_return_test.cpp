// Whole returns with Schedules D and E typed on their screens, brought up to
// date by the complete calculation and checked against figures worked by
// hand from the 1995 forms and instructions: the net capital gain taxed at
// 28% by the worksheet, the Schedule E total on Form 1040 line 17, and a
// net capital loss limited on line 13 with its carryover to 1996.
#include <string>

#include "forms/form1040.h"
#include "forms/schedule_d.h"
#include "forms/schedule_de_screens.h"
#include "records/D030.h"
#include "forms/schedule_e.h"
#include "schedules_fixture.h"

namespace {

namespace r = record_d020;  // either part: they share the layout
namespace r30 = record_d030;
namespace e = sched_e;

class ScheduleDEReturnTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    for (const char* id : {"W2", "W2T", "E", "T", "G", "DS", "DL", "DSUM", "DW", "ER", "EP"})
      if (!HasHandler(id)) GTEST_SKIP() << "a form of this return is not in the table";
    for (int i = 0; i < 2; ++i) ScheduleDShortHandler(kModeOpen);  // past the pending-law note
  }
  // A W-2 of the taxpayer as its screen stores it (cents): box 1 wages and
  // box 2 federal tax, in dollars.
  void W2(int32_t wages, int32_t federal) {
    Store("W010 A", {{5, wages * 100}, {11, federal * 100}, {12, wages * 100}}, " T");
    Store("1040A", {}, "Y");  // line 6a: yourself
  }
  int32_t A(int field) { return Stored("1040A", field); }
  int32_t B(int field) { return Stored("1040B", field); }
  static std::string Amount(int column, int row) {
    std::string s = Cell(column, row);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  void Show(const char* id) { EXPECT_FALSE(Run(id, "")); }
  static std::string Fields(std::initializer_list<const char*> values) {
    std::string s;
    for (const char* v : values) s += std::string(v) + "<Enter>";
    return s;
  }
};

TEST_F(ScheduleDEReturnTest, CapitalGainAtTheMaximumRateAndRentalIncome) {
  W2(60000, 9000);
  // Schedule D: a short-term loss of 2,000; a long-term gain of 20,000 and a
  // continuation-row loss of 1,000.
  ASSERT_TRUE(Run("DS", "100 sh ABC<Enter>01/15/95<Enter>06/30/95<Enter>5000<Enter>7000<Enter>"
                        "<PgDn>"));
  ASSERT_TRUE(Run("DL", "200 sh XYZ<Enter>03/01/90<Enter>07/15/95<Enter>30000<Enter>10000<Enter>"
                        "<PgDn>"));
  ASSERT_TRUE(Run("DL2", "LP units<Enter>various<Enter>12/01/95<Enter>4000<Enter>5000<Enter>"
                         "<PgDn>"));
  // Schedule E: property A with income of 1,000, property B with a loss of
  // 3,500 of which 3,000 is deductible, a partnership with 3,500.
  ASSERT_TRUE(Run("ER", "a<Enter>" +
                            Fields({"Duplex, 12 Main St", "", "n", "12000", "", "", "", "", "",
                                    "", "2000", "", "", "", "Pest control", "200", "800", "",
                                    "", "", "", "", "", "", "", "5000", "", "", "3000"}) +
                            "<PgDn>"));
  ASSERT_TRUE(Run("ER", "<F2>b<Enter>" +
                            Fields({"Cottage, Lake Rd", "", "y", "6000", "", "", "7000", "",
                                    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                    "", "", "", "", "2500", "500"}) +
                            "<PgDn>"));
  ASSERT_TRUE(Run("EP", Fields({"Smith Partners", "p", "", "12-3456789", "x", "", "", "", "",
                                "500", "4000"}) +
                            "<PgDn>"));
  Calculate();

  EXPECT_EQ(Stored("D010", r::kNet), -2000);   // line 8
  EXPECT_EQ(Stored("D020", r::kNet), 19000);   // line 17
  EXPECT_EQ(Stored("D030", r30::kLine18Combined), 17000);
  EXPECT_EQ(A(f1040a::kWages), 60000);
  EXPECT_EQ(A(f1040a::kCapitalGain), 17000);   // line 13
  EXPECT_EQ(A(f1040a::kScheduleE), 1500);      // line 17: 1,000 - 3,000 + 3,500
  EXPECT_EQ(A(f1040a::kTotalIncome), 78500);
  EXPECT_EQ(A(f1040a::kAgi), 78500);
  EXPECT_EQ(B(f1040b::kLine35), 74600);        // standard deduction 3,900
  EXPECT_EQ(B(f1040b::kTaxableIncome), 72100);
  // Capital Gain Tax Worksheet: net capital gain 17,000 (the smaller of
  // 19,000 and 17,000); tax on 55,100 by the table (12,400) plus 28% of
  // 17,000 (4,760) = 17,160, below the table's 17,627 on 72,100.
  EXPECT_EQ(Summary(summary::kCapitalGainWorksheetTax), 17160);
  EXPECT_EQ(B(f1040b::kTax), 17160);
  EXPECT_EQ(SharedText(shared_text::kCalcStatus), ' ');

  // A second calculation finds nothing to change.
  std::string once = FileBytes();
  Calculate();
  EXPECT_EQ(FileBytes(), once);

  // No loss to carry: the worksheet shows line 1 from Form 1040 line 35 and
  // no carryover.
  Show("DW");
  EXPECT_EQ(Amount(70, 3), "74,600");
  EXPECT_EQ(Amount(70, 11), "19,000");  // line 8
  EXPECT_EQ(Amount(70, 12), "0");       // line 9
  EXPECT_EQ(Amount(70, 18), "0");       // line 14
}

TEST_F(ScheduleDEReturnTest, NetLossLimitedWithItsCarryover) {
  SetStatus(3);
  W2(30000, 3000);
  ASSERT_TRUE(Run("DS", "Bad stock<Enter>02/01/95<Enter>09/01/95<Enter>1000<Enter>6000<Enter>"
                        "<PgDn>"));
  ASSERT_TRUE(Run("DL", "Good stock<Enter>02/01/90<Enter>09/01/95<Enter>2000<Enter>1000<Enter>"
                        "<PgDn>"));
  Calculate();
  EXPECT_EQ(Stored("D030", r30::kLine18Combined), -4000);
  EXPECT_EQ(Stored("D030", r30::kLine19AllowedLoss), -1500);  // married filing separately
  EXPECT_EQ(A(f1040a::kCapitalGain), -1500);
  EXPECT_EQ(A(f1040a::kAgi), 28500);
  EXPECT_EQ(B(f1040b::kLine35), 25225);              // standard deduction 3,275
  // Worksheet lines 1-9: 5,000 short-term loss less the 1,000 long-term
  // gain and the 1,500 deducted: 2,500 carried to 1996.
  Show("DW");
  const char* lines[] = {"25,225", "1,500", "26,725", "1,500", "5,000", "1,000", "1,500",
                         "2,500",  "2,500", "0"};
  const int rows[] = {3, 4, 5, 6, 8, 9, 10, 11, 12, 14};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Amount(70, rows[i]), lines[i]) << "line " << i + 1;
  // No Schedule D capital gain for the worksheet of the tax.
  EXPECT_EQ(Summary(summary::kCapitalGainWorksheetTax), 0);
}

}  // namespace
