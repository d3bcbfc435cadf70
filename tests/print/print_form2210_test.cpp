// Form 2210 as printed: page 1's reason boxes, page 2's installment
// columns and the penalty rows, one row per single penalty amount of each
// column in each rate period.
//
// The figures are worked by hand from the 1995 Form 2210 (regular method):
// tax after credits 5,000 and a 1994 tax of 4,000 give a required annual
// payment of 4,000 (the smaller of 90% of 5,000 and 4,000), installments of
// 1,000 on 4/15/95, 6/15/95, 9/15/95 and 1/15/96. Rates are 10% for
// 4/16-6/30/95 and 9% afterwards (365-day year in 1995, 366 in 1996).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/return_pages/printed_form.h"
#include "forms/return_summary.h"
#include "print/print_handlers.h"
#include "print_layouts.h"

namespace {

using Lines = std::vector<std::string>;

class Form2210PrintTest : public PrintedFormTest {
 protected:
  void SetUp() override {
    PrintedFormTest::SetUp();
    Summary(summary::kTaxAfterCredits) = 5000;
  }
  // A 2210 record with the 1994 tax and, optionally, one payment.
  void Form(int32_t payment, const char* date, int32_t adjustment = 0) {
    Record("2210A", [&](RecordDescriptor& f) {
      f.values[21] = 4000;
      f.values[101] = payment;
      Text(f, 28, date);
      f.values[109] = adjustment;
    });
  }
  Lines Page2() { return Print(PrintHandler_F2210P2, kLayout_F2210P2); }
  // The lines containing `needle`, in printed order.
  static Lines RowsWith(const Lines& lines, const std::string& needle) {
    Lines rows;
    for (const std::string& l : lines)
      if (l.find(needle) != std::string::npos) rows.push_back(l);
    return rows;
  }
  // The rows of day counts, in printed order.
  static Lines DayRows(const Lines& lines) {
    Lines rows;
    for (const std::string& l : lines)
      if (Columns(l, 40, 40).find(" days") != std::string::npos) rows.push_back(l);
    return rows;
  }
  static std::string LineWith(const Lines& lines, const std::string& needle) {
    Lines found = RowsWith(lines, needle);
    return found.empty() ? "" : found.front();
  }
  // The row of page 2 that carries form line n in its line-number column.
  static std::string Numbered(const Lines& lines, const std::string& n) {
    std::string ref = n + std::string(3 - n.size(), ' ');
    for (const std::string& l : lines)
      if (Columns(l, 37, 3) == ref) return l;
    return "";
  }
  // Column c (a..d = 0..3) of a row: ten columns from 40.
  static std::string Cell(const std::string& row, int c) {
    std::string s = Columns(row, 40 + 10 * c, 10);
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
  }
};

TEST_F(Form2210PrintTest, PageOneChecksTheReasonBoxesAnsweredYes) {
  EXPECT_TRUE(Print(PrintHandler_F2210P1, kLayout_F2210P1).empty());
  Record("2210A", [](RecordDescriptor& f) {
    f.text[0] = 'Y';
    f.text[1] = 'N';
    f.text[3] = 'Y';
    f.values[1] = 5000;
    f.values[9] = 4000;
  });
  Lines lines = Print(PrintHandler_F2210P1, kLayout_F2210P1);
  EXPECT_EQ(Columns(LineStarting(lines, "  a [X] You request a waiver"), 0, 7), "  a [X]");
  EXPECT_NE(LineStarting(lines, "  b [ ] You use the annualized"), "");
  EXPECT_NE(LineStarting(lines, "  c [ ] You had Federal income tax"), "");
  EXPECT_NE(LineStarting(lines, "  d [X] Your required annual"), "");
  EXPECT_EQ(Columns(LineStarting(lines, "2   Enter your 1995 tax"), 67, 12), "      5,000 ");
  EXPECT_EQ(Columns(LineStarting(lines, "    (see page 2)"), 67, 12), "      4,000 ");
}

TEST_F(Form2210PrintTest, PageTwoOneRowPerPeriodWithoutLaterPayments) {
  EXPECT_TRUE(Page2().empty());
  Form(0, "");
  Lines lines = Page2();
  EXPECT_EQ(Cell(Numbered(lines, "21"), 0), "1,000");
  EXPECT_EQ(Cell(Numbered(lines, "21"), 3), "1,000");
  Lines days = DayRows(lines);
  ASSERT_EQ(days.size(), 3u);
  // Column (a) runs 4/15-6/30/95 (76 days), to 12/31/95 (184), to 4/15/96
  // (106); (b) from 6/15 (15 days in period 1); (c) from 9/15/95 (107
  // days in period 2); (d) from 1/15/96 (91 days).
  EXPECT_EQ(Cell(days[0], 0), "76 days");
  EXPECT_EQ(Cell(days[0], 1), "15 days");
  EXPECT_EQ(Cell(days[0], 2), "");
  EXPECT_EQ(Cell(days[1], 0), "184 days");
  EXPECT_EQ(Cell(days[1], 2), "107 days");
  EXPECT_EQ(Cell(days[2], 0), "106 days");
  EXPECT_EQ(Cell(days[2], 3), "91 days");
  // 1,000 x 10% x 76/365 = 20.82 -> 21; x 15/365 = 4.11 -> 4; 1,000 x 9%
  // x 184/365 = 45.37 -> 45; x 106/366 = 26.07 -> 26; x 107/365 = 26.38
  // -> 26; x 91/366 = 22.38 -> 22.
  std::string p1 = Numbered(lines, "31");
  EXPECT_EQ(Cell(p1, 0), "21");
  EXPECT_EQ(Cell(p1, 1), "4");
  std::string p2 = Numbered(lines, "33");
  EXPECT_EQ(Cell(p2, 0), "45");
  EXPECT_EQ(Cell(p2, 2), "26");
  std::string p3 = Numbered(lines, "35");
  EXPECT_EQ(Cell(p3, 0), "26");
  EXPECT_EQ(Cell(p3, 3), "22");
  // 21 + 4 + 45 + 45 + 26 + 26 + 26 + 26 + 22 = 241.
  EXPECT_EQ(Columns(LineWith(lines, "the total here and on Form 1040, line 66"), 67, 12), "        241 ");
}

TEST_F(Form2210PrintTest, APaymentSplitsAPeriodIntoTwoRows) {
  // 400 paid 5/15/95 pays part of (a) after 30 days: 400 x 10% x 30/365 =
  // 3.29 -> 3, the other 600 runs to 6/30: 600 x 10% x 76/365 = 12.49 -> 12.
  // The payment is used up, so (b) still owes 1,000 for 15 days: 4.
  Form(400, "05/15/95", 50);
  Lines lines = Page2();
  Lines days = DayRows(lines);
  ASSERT_GE(days.size(), 2u);
  EXPECT_EQ(Cell(days[0], 0), "30 days");
  EXPECT_EQ(Cell(days[0], 1), "15 days");
  EXPECT_EQ(Cell(days[1], 0), "76 days");
  EXPECT_EQ(Cell(days[1], 1), "");
  EXPECT_EQ(Columns(days[1], 0, 40), std::string(40, ' '));  // the further row has no label
  int first = -1;
  for (int i = 0; i < int(lines.size()); ++i)
    if (lines[i] == Numbered(lines, "31")) first = i;
  ASSERT_GT(first, 0);
  EXPECT_EQ(Cell(lines[first], 0), "3");
  EXPECT_EQ(Cell(lines[first], 1), "4");
  EXPECT_EQ(Cell(lines[first + 1], 0), "12");
  EXPECT_EQ(Cell(lines[first + 1], 1), "");
  // Line 22 shows, per column, the estimated tax paid and the withholding
  // share together: the payment counts in column (b), due 6/15/95.
  std::string paid = Numbered(lines, "22");
  EXPECT_EQ(Cell(paid, 0), "");
  EXPECT_EQ(Cell(paid, 1), "400");
  // The adjustment of 50 is kept as a reduction and shown in parentheses.
  EXPECT_NE(LineWith(lines, "Adjustment (reduction").find("$50.)"), std::string::npos);
}

}  // namespace
