// Schedule E typed on its screens: two rental properties of one page (the
// second shows the first one's line 18 description and cannot change it),
// the Part I totals, a partnership row with its P/S check, and the summary
// of Part V that Form 1040 line 17 takes.
#include <initializer_list>
#include <string>

#include "forms/schedule_de_screens.h"
#include "forms/schedule_e.h"
#include "records/E010.h"
#include "records/E030.h"
#include "schedules_fixture.h"

namespace {

namespace e = sched_e;
namespace r1 = record_e010;
namespace r3 = record_e030;

class ScheduleEScreensTest : public ReturnFixture {
 protected:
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
  // Each value typed into the next enterable field ("" only moves on).
  static std::string Fields(std::initializer_list<const char*> values) {
    std::string s;
    for (const char* v : values) s += std::string(v) + "<Enter>";
    return s;
  }
};

// Property A: rents 12,000; insurance 800, mortgage interest 5,000, taxes
// 2,000, pest control 200, depreciation 3,000: income 1,000.
std::string PropertyA() {
  return "a<Enter>" +
         std::string("Duplex, 12 Main St<Enter><Enter>n<Enter>") +
         "12000<Enter><Enter>"                        // line 3, line 13
         "<Enter><Enter>"                             // line 4, line 14
         "<Enter><Enter>"                             // line 5, line 15
         "<Enter>2000<Enter>"                         // line 6, line 16
         "<Enter><Enter>"                             // line 7, line 17
         "<Enter>Pest control<Enter>200<Enter>"       // line 8, line 18 first row
         "800<Enter><Enter><Enter>"                   // line 9, line 18 second row
         "<Enter><Enter><Enter>"                      // line 10
         "<Enter><Enter><Enter>"                      // line 11
         "5000<Enter><Enter><Enter>"                  // line 12
         "3000<Enter><PgDn>";                         // line 20
}

TEST_F(ScheduleEScreensTest, TwoPropertiesOfOnePage) {
  ASSERT_TRUE(Run("ER", PropertyA()));
  EXPECT_EQ(g_screenIndex, Index("ET"));
  EXPECT_EQ(Stored("E010 A", r1::kLine19Expenses), 8000);
  EXPECT_EQ(Stored("E010 A", r1::kLine22IncomeOrLoss), 1000);
  EXPECT_EQ(Summary(summary::kRentalResultA), 1000);
  EXPECT_EQ(StoredText("E010 A", e::kOtherDescription[0], 12), "Pest control");

  // Property B: rents 6,000, repairs 7,000, depreciation 2,500, 500 of
  // the loss not deductible. Its first line 18 description is A's and is
  // skipped by the cursor.
  ASSERT_TRUE(Run("ER", "<F2>b<Enter>" +
                            Fields({"Cottage, Lake Rd", "", "y", "6000",  // lines 1-3
                                    "", "", "7000",                       // lines 13, 4, 14
                                    "", "", "", "", "", "",               // lines 5-7, 15-17
                                    "", "",                               // line 8, line 18 amount 1
                                    "", "", "", "", "", "", "", "", "",   // lines 9-11, row 2-4
                                    "", "", "",                           // line 12, row 5
                                    "2500", "500"}) +                     // line 20, line 23 part
                            "<PgDn>"));
  EXPECT_EQ(Stored("E010 B", r1::kLine20Depreciation), 2500);
  EXPECT_EQ(Stored("E010 B", r1::kNotDeductible), 500);
  EXPECT_EQ(Stored("E010 B", r1::kLine14Repairs), 7000);
  EXPECT_EQ(Stored("E010 B", r1::kLine22IncomeOrLoss), -3500);
  EXPECT_EQ(Stored("E010 B", r1::kLine23DeductibleLoss), -3000);
  EXPECT_EQ(Summary(summary::kRentalResultA + 1), -3000);
  // The borrowed description is not stored in B.
  EXPECT_EQ(StoredText("E010 B", e::kOtherDescription[0], 15), std::string(15, ' '));

  Show("ER");
  EXPECT_EQ(Cell(77, 3, 1), "B");
  EXPECT_EQ(Cell(21, 4, 16), "Cottage, Lake Rd");
  EXPECT_EQ(Cell(68, 6, 1), "Y");
  EXPECT_EQ(Cell(47, 12, 12), "Pest control");
  EXPECT_EQ(Cell(70, 20), "    3,500-");  // line 22
  EXPECT_EQ(Cell(26, 20), "    3,000-");  // line 23

  Show("ET");
  EXPECT_EQ(Amount(70, 3), "1,000");
  EXPECT_EQ(Cell(70, 5), "    3,000-");
  EXPECT_EQ(Cell(70, 7), "    2,000-");
  EXPECT_EQ(Summary(summary::kSchETotal), -2000);
  EXPECT_EQ(ScheduleEBits() & 0x3, 0x3);
}

TEST_F(ScheduleEScreensTest, PartnershipLineAndTheSummary) {
  // A kind other than P, S or blank is refused with its message.
  EXPECT_FALSE(Run("EP", "Smith Partners<Enter>x<Enter>"));
  bool shown = false;
  for (const auto& row : plat::headless::Screen())
    shown = shown || row.find("MUST BE \"P\", \"S\" or BLANK") != std::string::npos;
  EXPECT_TRUE(shown);

  // Nonpassive income 4,000 and a section 179 deduction of 500.
  ASSERT_TRUE(Run("EP", Fields({"Smith Partners", "p", "", "12-3456789", "x", "", "", "", "",
                                "500", "4000"}) + "<PgDn>"));
  EXPECT_EQ(StoredText("E030", e::kPartnershipKind, 4), "P X ");
  EXPECT_EQ(Stored("E030", r3::kLine29Income), 4000);
  EXPECT_EQ(Stored("E030", r3::kLine30Losses), -500);
  EXPECT_EQ(Stored("E030", r3::kLine31Total), 3500);
  EXPECT_EQ(Summary(summary::kSchEPart2), 3500);
  Show("EP");
  EXPECT_EQ(Amount(64, 16), "4,000");     // 28a (k)
  EXPECT_EQ(Amount(49, 17), "500");       // 28b (j)
  EXPECT_EQ(Cell(70, 19), "      500-");  // line 30
  EXPECT_EQ(Amount(70, 20), "3,500");     // line 31

  // Farm rental loss on line 39; line 40 is the total of all parts.
  ASSERT_TRUE(Run("ES", Fields({"", "", "", "", "", "1200-"}) + "<PgDn>"));
  EXPECT_EQ(Summary(summary::kSchEPart4), -1200);
  EXPECT_EQ(Summary(summary::kSchETotal), 2300);
  Show("ES");
  EXPECT_EQ(Amount(70, 13), "2,300");
  EXPECT_NE(ScheduleEBits() & schedule_e::kE050, 0);
}

}  // namespace
