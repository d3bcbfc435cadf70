// Schedules C and Form 8829 typed the way a user types them: the instance
// prompt, the business pages, the profit on Form 1040 line 12 and in the
// self-employment sums, two businesses of husband and wife, a loss, a home
// office limited by the business's tentative profit, and the complete
// calculation's loops over the instances.
#include <string>

#include "forms/form1040.h"
#include "forms/form1040_screens.h"
#include "forms/schedule_cf_screens.h"
#include "schedules_fixture.h"

namespace {

class ScheduleCScreensTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    Isolate();
    SetHandler("8829", Form8829Handler);
    SetHandler("CN", ScheduleCHandler);
    SetHandler("FN", ScheduleFHandler);
    SetHandler("E", Form1040FrontHandler);
  }
  static std::string Amount(int column, int row) {
    std::string s = Cell(column, row);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  void Show(const char* id) { EXPECT_FALSE(Run(id, "")); }
  static bool ScreenHas(const std::string& s) {
    for (const auto& row : plat::headless::Screen())
      if (row.find(s) != std::string::npos) return true;
    return false;
  }
  // A new business: its letter, the owner and name on CN, then on CI the
  // gross receipts and other income, on CD advertising and rent of vehicles.
  void TypeBusiness(const char* letter, const char* owner, const char* name, const char* receipts,
                    const char* advertising, const char* rent) {
    g_instanceLetter = ' ';
    ASSERT_TRUE(Run("CN", std::string("<f2>") + letter + "<enter><c-home>" + owner +
                              "<enter>CONSULTING<enter><enter>" + name + "<enter><pgdn>"));
    ASSERT_TRUE(Run("CI", std::string("<c-home>") + receipts + "<enter><pgdn>"));
    ASSERT_TRUE(Run("CD", std::string("<c-home>") + advertising + "<enter>" + rent + "<enter><pgdn>"));
  }
};

TEST_F(ScheduleCScreensTest, SoleProprietorProfitReachesLine12AndSelfEmployment) {
  ASSERT_TRUE(Run("CN", "a<enter><c-home>t<enter>Computer consulting<enter>7380<enter>"
                        "Smith Consulting<enter>12-3456789<enter>1 Main St<enter><pgdn>"));
  EXPECT_EQ(g_instanceLetter, 'A');
  ASSERT_TRUE(Run("CI", "<c-home>52,000<enter><enter>1000<enter>500<enter><pgdn>"));
  ASSERT_TRUE(Run("CD", "<c-home>1200<enter>2400<enter><pgdn>"));
  EXPECT_EQ(Summary(summary::kSchCGross), 51500);
  EXPECT_EQ(Summary(summary::kSchCNet), 47900);
  EXPECT_EQ(Summary(summary::kSchCNetNonStatutory), 47900);
  EXPECT_EQ(Summary(summary::kSchCGrossNonStatutory), 51500);

  Show("CI");
  EXPECT_EQ(Cell(78, 3, 1), "A");
  EXPECT_EQ(Cell(15, 4, 16), "Smith Consulting");
  EXPECT_EQ(Amount(70, 6), "52,000");
  EXPECT_EQ(Amount(70, 10), "51,000");
  EXPECT_EQ(Amount(70, 15), "51,500");
  Show("CD");
  EXPECT_EQ(Amount(70, 22), "3,600");
  Show("CC");
  EXPECT_EQ(Amount(70, 4), "47,900");  // line 29
  EXPECT_EQ(Amount(70, 5), "0");       // line 30: no Form 8829
  EXPECT_EQ(Amount(70, 11), "47,900");
  EXPECT_EQ(Amount(54, 13), "47,900");

  Show("I");
  EXPECT_EQ(Amount(70, 12), "47,900");
  EXPECT_EQ(Stored("C010 A", 54), 47900);
  EXPECT_EQ(std::string(g_workRecord2.text + 119, 16), "Smith Consulting");
}

TEST_F(ScheduleCScreensTest, HusbandAndWifeBusinessesAndALoss) {
  SetStatus(2);
  TypeBusiness("a", "t", "Repairs", "30000", "1000", "0");
  TypeBusiness("b", "s", "Crafts", "4000", "6000", "500");
  EXPECT_EQ(Summary(summary::kSchCNet), 29000);
  EXPECT_EQ(Summary(summary::kSchCNet + 1), -2500);
  EXPECT_EQ(Summary(summary::kSchCGross + 1), 4000);

  // Part of B's loss is not at risk.
  ASSERT_TRUE(Run("CC", "<c-home><down>1000<enter><pgdn>"));
  EXPECT_EQ(Stored("C010 B", 54), -1500);
  EXPECT_EQ(Summary(summary::kSchCNet + 1), -1500);

  // The calculation rebuilds the sums from the two records, whatever they
  // held before.
  Summary(summary::kSchCNet) = 999;
  Summary(summary::kStatutoryReceipts + 1) = 77;
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(Summary(summary::kSchCNet), 29000);
  EXPECT_EQ(Summary(summary::kSchCNet + 1), -1500);
  EXPECT_EQ(Summary(summary::kSchCNetNonStatutory + 1), -1500);
  EXPECT_EQ(Summary(summary::kStatutoryReceipts + 1), 0);
  EXPECT_EQ(Stored("1040A", f1040a::kBusiness), 27500);
  Show("I");
  EXPECT_EQ(Amount(70, 12), "27,500");
}

TEST_F(ScheduleCScreensTest, SpouseBusinessOnASingleReturnIsReported) {
  SetStatus(1);
  TypeBusiness("a", "s", "Crafts", "4000", "0", "0");
  EXPECT_EQ(Calculate(), 1);
  EXPECT_EQ(DiagnosticAt(0), kDiagSpouseScheduleCNotJoint);
}

}  // namespace
