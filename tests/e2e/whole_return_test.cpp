// A whole return typed the way a user types it, through the real program:
// the taxpayer screen, a W-2, the exemption box on Form 1040, then the
// complete calculation from the menu; every line checked against the 1995
// tax worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness.h"

namespace {

// A new return SMITH, single, with the taxpayer screen filled in.
const std::string kTaxpayer =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";
// W-2 "A" of the taxpayer: wages 30,000.00, withholding 4,000.00, social
// security wages 30,000.00 and tax 1,860.00.
const std::string kW2 =
    "<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>30000<Enter><Enter>4000<Enter>30000<Enter>1860<Enter>";


TEST(WholeReturn, SingleWageEarnerComputesLineByLine) {
  e2e::Result r = e2e::Run(kTaxpayer + kW2 + "<A-1>eY<Enter><A-o>c<dump><A-1>i<dump><A-1>t<dump><A-1>p<dump>");
  ASSERT_GE(r.screens.size(), 4u) << r.errors;
  const e2e::Screen& calc = r.screens[0];
  const e2e::Screen& income = r.screens[1];
  const e2e::Screen& tax = r.screens[2];
  const e2e::Screen& payments = r.screens[3];
  EXPECT_TRUE(calc.Row(1).find("Complete Calculation") != std::string::npos) << calc.Row(1);
  EXPECT_EQ(calc.Row(3).find_first_not_of(' '), std::string::npos) << "no diagnostics: " << calc.Row(3);
  EXPECT_EQ(income.AmountAfter("Total wages, salaries, tips"), "30,000");
  EXPECT_EQ(income.AmountAfter("22 Total income"), "30,000");
  EXPECT_EQ(tax.AmountAfter("32 Amount from line 31"), "30,000");
  EXPECT_EQ(tax.AmountAfter("35 Subtract line 34"), "26,100");     // standard deduction 3,900
  EXPECT_EQ(tax.AmountAfter("36 Exemptions"), "2,500");            // one exemption
  EXPECT_EQ(tax.AmountAfter("37 Taxable income"), "23,600");
  EXPECT_EQ(tax.AmountAfter("40 Add lines 38 and 39"), "3,580");   // Tax Table, 23,600-23,650
  EXPECT_EQ(payments.AmountAfter("61 Total payments"), "4,000");
  EXPECT_EQ(payments.AmountAfter("62 Amount OVERPAID"), "420");
  EXPECT_EQ(payments.AmountAfter("63 Amount of line 62 you want REFUNDED"), "420");
  EXPECT_EQ(payments.AmountAfter("65 AMOUNT YOU OWE"), "0");
}

}  // namespace
