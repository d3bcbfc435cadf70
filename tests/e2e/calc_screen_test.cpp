// The Complete Calculation screen in the real program: the outcome shown
// under the diagnostics, the highlight over them, Enter on one opening the
// screen where it is mended, and F9 coming back to the calculation.
//
// Every return here is single, one W-2 of wages 20,000: standard deduction
// 3,900 and, with line 6a checked, one exemption of 2,500 leave taxable
// income 13,600, whose 1995 Tax Table tax (single, 13,600-13,650) is 2,044.
// With line 6a left unchecked there is no exemption: taxable income 16,100,
// Tax Table (16,100-16,150) 2,419.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness.h"
#include "forms/calc_screen.h"
#include "forms/diagnostics.h"
#include "screens/screen_table.h"

namespace {

const std::string kTaxpayer =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";
// W-2 "A" of the taxpayer: wages and social security wages 20,000.00 with
// the given income tax and social security tax withheld.
std::string W2(const std::string& withheld, const std::string& socialSecurityTax = "1240") {
  return "<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>20000<Enter><Enter>" + withheld +
         "<Enter>20000<Enter>" + socialSecurityTax + "<Enter>";
}
const std::string kExemptSelf = "<A-1>eY<Enter>";
const std::string kCalculate = "<A-o>c";

const char* const kNeither6aNor33b = "Form 1040: Neither line 6a or line 33b checked";
const char* const kExcessFica = "Excess FICA withheld by one employer, obtain refund from employer.";

std::string Trimmed(const std::string& row) {
  size_t end = row.find_last_not_of(' ');
  return end == std::string::npos ? "" : row.substr(0, end + 1);
}


bool IsCalculationScreen(const e2e::Screen& s) {
  return s.Row(1).find("Complete Calculation") != std::string::npos;
}

TEST(CalcScreen, WithoutDiagnosticsShowsTheOutcome) {
  struct Case {
    const char* withheld;
    const char* resultLabel;
    const char* result;
    const char* otherLabel;
  };
  // Tax 2,044 against the withholding: 2,500 leaves a refund of 456,
  // 1,800 an amount owed of 244 (under 500: no estimated tax penalty).
  const Case cases[] = {
      {"2500", "Refund (Form 1040, line 63)", "456", "Amount you owe"},
      {"1800", "Amount you owe (Form 1040, line 65)", "244", "Refund"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withheld);
    e2e::Result r = e2e::Run(kTaxpayer + W2(c.withheld) + kExemptSelf + kCalculate + "<dump>");
    ASSERT_FALSE(r.screens.empty()) << r.errors;
    const e2e::Screen& s = r.screens[0];
    ASSERT_TRUE(IsCalculationScreen(s)) << s.Row(1);
    EXPECT_EQ(Trimmed(s.Row(3)), "") << "no diagnostics";
    EXPECT_TRUE(s.Contains("The calculation is complete.  There are no diagnostics."));
    EXPECT_EQ(s.AmountAfter("Total tax (Form 1040, line 54)"), "2,044");
    EXPECT_EQ(s.AmountAfter(c.resultLabel), c.result);
    EXPECT_FALSE(s.Contains(c.otherLabel));
    EXPECT_EQ(s.Row(23).find("TAB"), std::string::npos) << "nothing to select: " << s.Row(23);
  }
}

// Line 6a left unchecked: one diagnostic. Enter on it opens the exemptions
// page; checking 6a there and pressing F9 comes back to the calculation,
// which runs again and now finds nothing to report.
TEST(CalcScreen, EnterOnADiagnosticOpensItsFormAndF9ComesBack) {
  e2e::Result r = e2e::Run(kTaxpayer + W2("2500") + kCalculate + "<dump><Enter><dump>Y<Enter><F9><dump>");
  ASSERT_GE(r.screens.size(), 3u) << r.errors;
  const e2e::Screen& calc = r.screens[0];
  ASSERT_TRUE(IsCalculationScreen(calc)) << calc.Row(1);
  EXPECT_EQ(Trimmed(calc.Row(3)), kNeither6aNor33b);
  EXPECT_NE(calc.Attr(0, 3), calc.Attr(0, 5)) << "the diagnostic is highlighted";
  EXPECT_TRUE(calc.Contains("The calculation is complete.  Enter on a diagnostic goes to its form."));
  EXPECT_EQ(calc.AmountAfter("Total tax (Form 1040, line 54)"), "2,419");
  EXPECT_EQ(calc.AmountAfter("Refund (Form 1040, line 63)"), "81");
  EXPECT_NE(calc.Row(23).find("TAB"), std::string::npos) << calc.Row(23);

  const e2e::Screen& form = r.screens[1];
  EXPECT_NE(form.Row(1).find("Page 1: Exemptions"), std::string::npos) << form.Row(1);

  const e2e::Screen& back = r.screens[2];
  ASSERT_TRUE(IsCalculationScreen(back)) << back.Row(1);
  EXPECT_EQ(Trimmed(back.Row(3)), "") << "6a checked: no diagnostics";
  EXPECT_EQ(back.AmountAfter("Total tax (Form 1040, line 54)"), "2,044");
  EXPECT_EQ(back.AmountAfter("Refund (Form 1040, line 63)"), "456");
}

// Social security tax of 4,000 is over the 1995 limit of one employer
// (6.2% of 61,200 = 3,794.40) and line 6a is unchecked: two diagnostics in
// the order raised (the W-2 pass runs before the back page of Form 1040).
// Down moves the highlight to the second, and Enter opens its form, not the
// first one's; F9 there comes back, and F9 again returns to that form.
TEST(CalcScreen, TheHighlightChoosesWhichFormEnterOpens) {
  e2e::Result r = e2e::Run(kTaxpayer + W2("2500", "4000") + kCalculate +
                           "<dump><Down><dump><Enter><dump><F9><dump><F9><dump>");
  ASSERT_GE(r.screens.size(), 5u) << r.errors;
  const e2e::Screen& first = r.screens[0];
  ASSERT_EQ(Trimmed(first.Row(3)), kExcessFica);
  ASSERT_EQ(Trimmed(first.Row(4)), kNeither6aNor33b);
  EXPECT_NE(first.Attr(0, 3), first.Attr(0, 4)) << "the first one is highlighted";
  const e2e::Screen& moved = r.screens[1];
  EXPECT_EQ(moved.Attr(0, 4), first.Attr(0, 3)) << "the highlight is on the second";
  EXPECT_EQ(moved.Attr(0, 3), first.Attr(0, 4));

  EXPECT_NE(r.screens[2].Row(1).find("Page 1: Exemptions"), std::string::npos) << r.screens[2].Row(1);
  EXPECT_TRUE(IsCalculationScreen(r.screens[3])) << r.screens[3].Row(1);
  EXPECT_NE(r.screens[4].Row(1).find("Page 1: Exemptions"), std::string::npos) << r.screens[4].Row(1);
}

// The same two diagnostics picked with the mouse: a click on a row below
// the list changes nothing, a click on the second highlights it, a second
// click on it opens its form.
TEST(CalcScreen, AClickHighlightsADiagnosticAndASecondOpensItsForm) {
  e2e::Result r = e2e::Run(kTaxpayer + W2("2500", "4000") + kCalculate +
                           "<dump><click:10,12><dump><click:10,4><dump><click:10,4><dump>");
  ASSERT_GE(r.screens.size(), 4u) << r.errors;
  const e2e::Screen& first = r.screens[0];
  ASSERT_EQ(Trimmed(first.Row(4)), kNeither6aNor33b);
  const e2e::Screen& below = r.screens[1];
  EXPECT_TRUE(IsCalculationScreen(below)) << below.Row(1);
  EXPECT_EQ(below.Attr(0, 3), first.Attr(0, 3)) << "still on the first";
  const e2e::Screen& moved = r.screens[2];
  EXPECT_EQ(moved.Attr(0, 4), first.Attr(0, 3)) << "the highlight is on the second";
  EXPECT_EQ(moved.Attr(0, 3), first.Attr(0, 4));
  EXPECT_NE(r.screens[3].Row(1).find("Page 1: Exemptions"), std::string::npos) << r.screens[3].Row(1);
}

// Every diagnostic with a message is mended on a form screen of the table
// that has a handler; the codes without a message on none.
TEST(CalcScreen, EveryDiagnosticNamesAScreenWithAHandler) {
  for (int code = 1; code <= kDiagnosticCodeCount; ++code) {
    SCOPED_TRACE(code);
    int screen = DiagnosticScreenIndex(code);
    if (DiagnosticMessage(code)[0] == 0) {
      EXPECT_EQ(screen, -1);
      continue;
    }
    ASSERT_GE(screen, 0) << DiagnosticMessage(code);
    EXPECT_EQ(g_screens[screen].type, 'S') << g_screens[screen].id;
    EXPECT_NE(g_screens[screen].handler, nullptr) << g_screens[screen].id;
  }
}

}  // namespace
