// Form 2210 in the real program: a return typed the way a user types it,
// with the 1995 estimated tax paid late and dated on the form, then the
// complete calculation from the menu; the penalty shown on Form 2210 and on
// Form 1040 line 66, worked by hand from the 1995 Form 2210 and its penalty
// worksheet.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness.h"

namespace {

// A new return SMITH, single, with the taxpayer screen filled in.
const std::string kTaxpayer =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";
// W-2 "A": wages 60,000.00, withholding 4,000.00, social security wages
// 60,000.00 and tax 3,720.00.
const std::string kW2 =
    "<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>60000<Enter><Enter>4000<Enter>60000<Enter>3720<Enter>";
// Line 56: 6,000 of 1995 estimated tax.
const std::string kLine56 = "<A-1>p<Enter><Enter>6000<Enter>";
// Form 2210: 1994 tax 9,000; the four payments of 1,500, each a month late,
// and the balance paid on 04/15/96.
const std::string k2210 =
    "<A-r>u<PgDn>9000<Enter><PgDn><PgDn>"
    "051595<Enter>1500<Enter>071595<Enter>1500<Enter>101595<Enter>1500<Enter>"
    "021596<Enter>1500<Enter><Enter><Enter><Enter><Enter><Enter><Enter>041596<Enter>";


// Tax 11,980 (Tax Table, taxable income 53,600); required payment 9,000,
// installments 2,250, withholding 1,000 a quarter; underpayments 1,250,
// 1,000, 750, 500: 10 + (4 + 4) + 6 + 4 = 28. Owed 11,980 - 10,000 + 28.
TEST(Form2210Return, LateEstimatesDatedOnTheFormGiveThePenalty) {
  e2e::Result r = e2e::Run(kTaxpayer + kW2 + "<A-1>eY<Enter>" + kLine56 + k2210 +
                           "<A-o>c<dump><A-r>u<PgDn><PgDn><dump><A-1>p<dump>");
  ASSERT_GE(r.screens.size(), 3u) << r.errors;
  const e2e::Screen& calc = r.screens[0];
  const e2e::Screen& penalty = r.screens[1];
  const e2e::Screen& payments = r.screens[2];
  EXPECT_EQ(calc.Row(3).find_first_not_of(' '), std::string::npos) << "no diagnostics: " << calc.Row(3);
  EXPECT_TRUE(penalty.Contains("Form 2210")) << penalty.Row(1);
  EXPECT_EQ(penalty.AmountAfter("36 Penalty after adjustment"), "28");
  EXPECT_EQ(payments.AmountAfter("54 Total tax"), "11,980");
  EXPECT_EQ(payments.AmountAfter("66 Estimated tax penalty"), "28");
  EXPECT_EQ(payments.AmountAfter("65 AMOUNT YOU OWE"), "2,008");
}

}  // namespace
