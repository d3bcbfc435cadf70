// A Schedule SE that the complete calculation has just made, opened from the
// Sched menu in the real program: its fields show the record's own text.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness.h"

namespace {

const std::string kTaxpayer =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";
// W-2 "A" of the spouse on a single return: 1,000.00 of church employee
// income only.
const std::string kSpouseW2 = "<A-w>wa<Enter>S<Enter><Enter><Enter><Enter><Enter><Enter>1000<Enter>";
// Schedule C "A" of the taxpayer: receipts of 300, too little for a
// Schedule SE of the taxpayer.
const std::string kScheduleC =
    "<A-s>cA<Enter>T<Tab>Consulting<Tab>8742<Tab>Smith Consulting<Tab><Tab><Tab><Tab>X<Tab>"
    "<Tab><Tab><Tab><Tab><Tab>N<Tab>Y<Tab><PgDn>300<Enter>";

TEST(CalcCreatedScheduleSE, OpenedRightAfterTheCalculationShowsItsOwnText) {
  e2e::Result r = e2e::Run(kTaxpayer + kSpouseW2 + kScheduleC + "<A-o>c<A-s>s<dump><PgDn><dump>");
  ASSERT_GE(r.screens.size(), 2u) << r.errors;
  const e2e::Screen& se = r.screens[0];
  ASSERT_TRUE(se.Contains("Schedule SE")) << se.Row(1);
  EXPECT_EQ(se.Row(3).substr(77, 1), "S");   // the spouse's copy, the only one
  EXPECT_EQ(se.Row(5).substr(76, 1), " ");   // line A: nothing typed
  const e2e::Screen& next = r.screens[1];
  EXPECT_FALSE(next.Contains("MUST BE")) << next.Row(12);
  EXPECT_TRUE(next.Contains("5a Church employee income")) << next.Row(5);
}

}  // namespace
