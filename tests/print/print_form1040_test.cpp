// Form 1040's pages and its payment voucher as printed: the marks the
// handlers derive, where the amounts stand, the notice rule of page 2 and
// the paid preparer block.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "fixtures/return_pages/printed_form.h"
#include "forms/form1040.h"
#include "forms/return_summary.h"
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "storage/preparer.h"

namespace {

using Lines = std::vector<std::string>;

// Columns of the plain text pages: the right amount column, its line
// number, and the inner column.
constexpr int kAmountAt = 68, kAmountWidth = 12, kLineNumberAt = 64;
constexpr int kInnerAmountAt = 50;

// The first line that holds `text`, or "".
std::string LineWith(const Lines& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return l;
  return "";
}

// The line whose right-hand line number is `number`.
std::string LineNumbered(const Lines& lines, const char* number) {
  std::string want(number);
  want.insert(0, 3 - want.size(), ' ');
  for (const std::string& l : lines)
    if (l.size() >= size_t(kLineNumberAt + 3) && l.compare(kLineNumberAt, 3, want) == 0) return l;
  return "";
}

std::string RightAmount(const std::string& line) {
  return PrintedFormTest::Columns(line, kAmountAt, kAmountWidth);
}

class Form1040PrintTest : public PrintedFormTest {};

TEST_F(Form1040PrintTest, FrontPageMarksAndAmountsStandOnTheirLines) {
  g_taxpayerRecord.text[6] = 'Y';
  g_taxpayerRecord.text[7] = 'N';
  g_taxpayerRecord.text[8] = '2';
  g_taxpayerRecord.values[summary::kTaxableCareBenefits] = 300;
  Record("1040A", [](RecordDescriptor& f) {
    f.text[f1040a::kBox6a] = 'Y';
    f.text[f1040a::kBox6b] = 'Y';
    Text(f, f1040a::kGainMarker, "CGD");
    f.values[f1040a::kWages] = 52000;
    f.values[f1040a::kCapitalGain] = 300;
    f.values[f1040a::kTotalIncome] = 52300;
    f.values[f1040a::kAgi] = -1250;
    f.values[f1040a::kBoxesChecked] = 2;
  });
  Lines page = Print(PrintHandler_F1040T1, kLayout_F1040T1);

  EXPECT_EQ(Columns(LineWith(page, "Single"), 11, 3), "[ ]");
  EXPECT_EQ(Columns(LineWith(page, "Married filing joint return"), 11, 3), "[X]");
  std::string campaign = LineWith(page, "Do you want $3");
  EXPECT_EQ(Columns(campaign, 63, 3), "[X]");
  EXPECT_EQ(Columns(campaign, 70, 3), "[ ]");
  std::string spouse = LineWith(page, "does your spouse want $3");
  EXPECT_EQ(Columns(spouse, 63, 3), "[ ]");
  EXPECT_EQ(Columns(spouse, 70, 3), "[X]");
  EXPECT_EQ(Columns(LineWith(page, "Yourself."), 11, 3), "[X]");
  EXPECT_EQ(Columns(LineWith(page, "] Spouse"), 11, 3), "[X]");

  std::string wages = LineNumbered(page, "7");
  EXPECT_EQ(RightAmount(wages), "     52,000 ");
  EXPECT_EQ(Columns(wages, 58, 3), "DCB");
  std::string gain = LineNumbered(page, "13");
  EXPECT_EQ(Columns(gain, 59, 3), "CGD");
  EXPECT_EQ(RightAmount(gain), "        300 ");
  EXPECT_EQ(RightAmount(LineNumbered(page, "22")), "     52,300 ");
  // A loss prints in parentheses; the empty dotted line of line 30 shows dots.
  EXPECT_EQ(RightAmount(LineNumbered(page, "31")), "     (1,250)");
  EXPECT_EQ(Columns(LineNumbered(page, "30"), 47, 15), std::string(15, '.'));
  // Empty amounts print as blanks.
  EXPECT_EQ(RightAmount(LineNumbered(page, "12")), std::string(kAmountWidth, ' '));
}

TEST_F(Form1040PrintTest, DataOnlyPagePrintsOnlyTheDataOnTheSameLines) {
  g_taxpayerRecord.text[8] = '1';
  Record("1040A", [](RecordDescriptor& f) { f.values[f1040a::kWages] = 41000; });
  Lines full = Print(PrintHandler_F1040G1, kLayout_F1040G1);
  Lines data = Print(PrintHandler_F1040G1, kLayout_F1040G1, Run{.dataOnly = true});

  ASSERT_EQ(full.size(), data.size());
  for (size_t i = 0; i < full.size(); ++i) {
    size_t at = full[i].find("41,000");
    if (at == std::string::npos) continue;
    EXPECT_EQ(data[i].find("41,000"), at);
    EXPECT_EQ(data[i].find_first_not_of(' '), at);
  }
  EXPECT_EQ(CountContaining(data, "41,000"), 1);
  EXPECT_EQ(CountContaining(data, "Wages"), 0);
  // No dot leaders and no blank-fill dots: only data and the status mark.
  EXPECT_EQ(CountContaining(data, "."), 0);
  EXPECT_EQ(CountContaining(data, "X"), 1);
  // Line k of the graphic layout is text slot k: wages stand on slot 36.
  EXPECT_NE(data.at(36).find("41,000"), std::string::npos);
}

TEST_F(Form1040PrintTest, BackPageMarks) {
  Record("1040B", [](RecordDescriptor& f) {
    f.text[f1040b::kYou65] = 'Y';
    f.text[f1040b::kItemizingShown] = 'Y';
    f.text[f1040b::kElectItemized] = 'Y';
    f.text[f1040b::kTaxFromBoxes] = 'Y';
    Text(f, f1040b::kCareAmtMarker, "AMT");
    f.values[f1040b::kTax] = 4000;
    f.values[f1040b::kForm8814] = 150;
    f.values[f1040b::kForm4972] = 90;
    f.values[f1040b::kForm8396] = 20;
    f.values[f1040b::kRailroadTips] = 35;
  });
  Lines page = Print(PrintHandler_F1040T2, kLayout_F1040T2);

  EXPECT_EQ(Columns(LineWith(page, "You were 65 or older"), 21, 3), "[X]");
  EXPECT_EQ(Columns(LineNumbered(page, "34"), 59, 2), "IE");
  // Line 38 carries the tax with the Form 8814 amount, which also shows on e.
  std::string tax = LineNumbered(page, "38");
  EXPECT_EQ(RightAmount(tax), "      4,150 ");
  EXPECT_EQ(Columns(tax, 38, 12), "        150 ");
  EXPECT_EQ(Columns(LineWith(page, "Tax Table"), 32, 3), "[X]");
  std::string additional = LineNumbered(page, "39");
  EXPECT_EQ(Columns(additional, 31, 3), "[ ]");  // Form 4970
  EXPECT_EQ(Columns(additional, 47, 3), "[X]");  // Form 4972
  EXPECT_EQ(Columns(LineWith(page, "Form 3800"), 29, 3), "[X]");  // b, Form 8396
  EXPECT_EQ(Columns(LineWith(page, "Child care credit"), 42, 3), "AMT");
  // Line 42 without its marker shows dots there in full text.
  EXPECT_EQ(Columns(LineWith(page, "Elderly or disabled"), 42, 3), "...");
  EXPECT_EQ(Columns(LineNumbered(page, "50"), 58, 4), "RRTA");
}

TEST_F(Form1040PrintTest, EachPlainTextPageFitsOneSheet) {
  // 11 inches at 6 lines an inch.
  constexpr size_t kLinesPerSheet = 66;
  g_taxpayerRecord.values[1] = 0;
  EXPECT_LE(Print(PrintHandler_F1040T1, kLayout_F1040T1).size(), kLinesPerSheet);
  EXPECT_LE(Print(PrintHandler_F1040T2, kLayout_F1040T2).size(), kLinesPerSheet);
  // The pages for the official form: one text slot a line from 0.48 inch.
  EXPECT_LE(Print(PrintHandler_F1040G1, kLayout_F1040G1).size(), 63u);
  EXPECT_LE(Print(PrintHandler_F1040G2, kLayout_F1040G2).size(), 63u);
}

struct NoticeCase {
  const char* name;
  bool textLayout;
  bool dataOnly;
  bool notice;
};

class NoticeTest : public Form1040PrintTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTest, OnlyTheGraphicPageInFullTextCarriesTheNotice) {
  const NoticeCase& c = GetParam();
  Lines page = c.textLayout ? Print(PrintHandler_F1040T2, kLayout_F1040T2, Run{.dataOnly = c.dataOnly})
                            : Print(PrintHandler_F1040G2, kLayout_F1040G2, Run{.dataOnly = c.dataOnly});
  int expected = c.notice ? 1 : 0;
  EXPECT_EQ(CountContaining(page, "THIS PRINTOUT OF FORM 1040 IS NOT"), expected);
  EXPECT_EQ(CountContaining(page, "ACCEPTABLE TO THE IRS.  SEE \"IRS"), expected);
  EXPECT_EQ(CountContaining(page, "REQUIREMENTS\" IN USER MANUAL."), expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, NoticeTest,
                         ::testing::Values(NoticeCase{"GraphicFullText", false, false, true},
                                           NoticeCase{"GraphicDataOnly", false, true, false},
                                           NoticeCase{"Fileable", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class PreparerBlockTest : public Form1040PrintTest {
 protected:
  void SetUp() override {
    Form1040PrintTest::SetUp();
    setenv("QFIL95_CLOCK", "1996-04-10 09:30", 1);
    std::ofstream(kPreparerFile, std::ios::binary) << std::string(kPreparerSlots * kPreparerSize, '\0');
    OpenPrp();
    ClrPrp();
    g_preparer.numbers[0] = 3;
    g_preparerNumber = 3;
    std::memcpy(g_preparer.text + 114, "JANE PREPARER", 13);
    std::memcpy(g_preparer.text + 139, "987-65-4321", 11);
    g_preparer.text[0] = 'Y';
    PutPrp();
    ClrPrp();
    g_preparerNumber = 0;
    g_taxpayerRecord.values[1] = 3;
  }
  void TearDown() override {
    ClosePrp();
    unsetenv("QFIL95_CLOCK");
    Form1040PrintTest::TearDown();
  }
};

TEST_F(PreparerBlockTest, DateSelfEmployedBoxAndTheNameOnlyInTheFullTextGraphicPage) {
  Lines fileable = Print(PrintHandler_F1040T2, kLayout_F1040T2);
  std::string block = LineStarting(fileable, "Prep-");
  EXPECT_EQ(Columns(block, 36, 8), "04/10/96");
  EXPECT_EQ(Columns(block, 47, 3), "[X]");
  EXPECT_EQ(Columns(block, 60, 11), "987-65-4321");
  EXPECT_EQ(CountContaining(fileable, "JANE PREPARER"), 0);

  EXPECT_EQ(CountContaining(Print(PrintHandler_F1040G2, kLayout_F1040G2), "JANE PREPARER"), 1);
  EXPECT_EQ(CountContaining(Print(PrintHandler_F1040G2, kLayout_F1040G2, Run{.dataOnly = true}),
                            "JANE PREPARER"),
            0);
  // The preparer buffer, which the preparer screen shares, is as it was.
  EXPECT_EQ(g_preparerNumber, 0);
  EXPECT_EQ(g_preparer.numbers[0], 0);
}

TEST_F(PreparerBlockTest, NoPreparerLeavesTheBlockEmpty) {
  g_taxpayerRecord.values[1] = 0;
  Lines page = Print(PrintHandler_F1040T2, kLayout_F1040T2);
  std::string block = LineStarting(page, "Prep-");
  EXPECT_EQ(Columns(block, 7, 37), std::string(37, ' '));  // name and date
  EXPECT_EQ(Columns(block, 47, 3), "[ ]");
  EXPECT_EQ(Columns(block, 60, 12), std::string(12, ' '));
}

TEST_F(Form1040PrintTest, VoucherPrintsOnlyWithAnAmountDue) {
  g_taxpayerRecord.text[8] = '1';
  SetFilingStatusFlags();
  EXPECT_TRUE(Print(PrintHandler_F1040V, kLayout_F1040V).empty());

  Summary(summary::kAmountOwed) = 1;
  Lines voucher = Print(PrintHandler_F1040V, kLayout_F1040V);
  ASSERT_FALSE(voucher.empty());
  EXPECT_EQ(LineStarting(voucher, "3 Amount paid"), "3 Amount paid   $         1.00");
  EXPECT_EQ(CountContaining(voucher, "[PUBL]"), 1);
  EXPECT_EQ(CountContaining(voucher, "[123-45-6789]"), 1);
  EXPECT_EQ(Columns(LineStarting(voucher, "  Name(s)"), 20, 13), "JOHN Q PUBLIC");
}

}  // namespace
