// The statements printed with the return: W-2s two to a page with their
// totals, supplemental schedules, the other income statement, the earned
// income credit worksheet and the calculation diagnostics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/return_pages/printed_form.h"
#include "forms/messages.h"
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "records/W090.h"

namespace {

using Lines = std::vector<std::string>;

class StatementPrintTest : public PrintedFormTest {
 protected:
  static void W2(char letter, const char* employer, int32_t wagesCents) {
    char key[7] = "W010  ";
    key[5] = letter;
    Record(key, [&](RecordDescriptor& f) {
      f.text[0] = letter;
      f.text[1] = 'T';
      Text(f, 70, employer);
      f.values[12] = wagesCents;
    });
  }
  // The page (counted from 0, split at form feeds) holding `needle`; -1 if none.
  static int PageOf(const Lines& lines, const std::string& needle) {
    int page = 0;
    for (const std::string& l : lines) {
      if (l == "\f") ++page;
      if (l.find(needle) != std::string::npos) return page;
    }
    return -1;
  }
};

TEST_F(StatementPrintTest, ThreeW2sPrintTwoOnTheFirstPageAndTheThirdWithTheTotals) {
  W2('A', "ACME TOOL CO", 1250050);
  W2('B', "BAKER BREAD", 300000);
  W2('C', "CITY OF SPRINGFIELD", 99);
  Lines lines = Print(PrintHandler_W2STMT, kLayout_W2STMT);

  EXPECT_EQ(CountContaining(lines, "\f"), 1);
  EXPECT_EQ(PageOf(lines, "ACME TOOL CO"), 0);
  EXPECT_EQ(PageOf(lines, "BAKER BREAD"), 0);
  EXPECT_EQ(PageOf(lines, "CITY OF SPRINGFIELD"), 1);
  EXPECT_EQ(PageOf(lines, "Totals of all W-2s"), 1);
  EXPECT_EQ(CountContaining(lines, "Form W-2 Wage and Tax Statements"), 2);
  // Box 1 in cents; the W-2's letter and owner in its heading.
  EXPECT_EQ(Columns(LineStarting(lines, " 1 Wages"), 27, 13), "    12,500.50");
  EXPECT_EQ(Columns(LineStarting(lines, "W-2 A"), 40, 1), "T");
}

TEST_F(StatementPrintTest, W2PagesDoNotFeedTwiceWhenEveryPageStartsWithAFormFeed) {
  W2('A', "ACME TOOL CO", 100);
  W2('B', "BAKER BREAD", 100);
  W2('C', "CITY OF SPRINGFIELD", 100);
  Lines lines = Print(PrintHandler_W2STMT, kLayout_W2STMT, Run{.formFeedBeforePages = true});
  // One feed before each of the two pages, none of them empty.
  EXPECT_EQ(CountContaining(lines, "\f"), 2);
  EXPECT_EQ(PageOf(lines, "ACME TOOL CO"), 1);
  EXPECT_EQ(PageOf(lines, "CITY OF SPRINGFIELD"), 2);
}

TEST_F(StatementPrintTest, NoW2PrintsNothing) {
  EXPECT_TRUE(Print(PrintHandler_W2STMT, kLayout_W2STMT).empty());
}

TEST_F(StatementPrintTest, SupplementalScheduleWithOnlyLineFivePrintsLinesOneToFive) {
  Record("W090 B", [](RecordDescriptor& f) {
    Text(f, record_w090::kTitle, "STATEMENT 1");
    Text(f, record_w090::kItem5Description, "LEGAL FEES");
    f.values[record_w090::kItem5Amount] = 123456;
    f.values[record_w090::kTotal] = 1235;
  });
  Lines lines = Print(PrintHandler_SUPP, kLayout_SUPP, Run{.instance = 'B'});

  EXPECT_EQ(LineStarting(lines, "Supplemental Schedule B").substr(0, 23), "Supplemental Schedule B");
  int lineSections = 0;
  for (const std::string& l : lines) lineSections += Columns(l, 45, 19) == " " + std::string(17, '.') + " ";
  EXPECT_EQ(lineSections, 5);
  std::string fees = LineStarting(lines, std::string(20, ' ') + "LEGAL FEES");
  EXPECT_EQ(Columns(fees, 64, 14), "      1,234.56");
  EXPECT_EQ(Columns(LineStarting(lines, std::string(20, ' ') + "Total"), 66, 12), "      1,235 ");
}

TEST_F(StatementPrintTest, DiagnosticsPrintEachStoredMessage) {
  EXPECT_TRUE(Print(PrintHandler_CALCDIAG, kLayout_CALCDIAG).empty());

  Record("CALC", [](RecordDescriptor& f) {
    f.values[0] = 3;
    f.values[1] = 12;
  });
  Lines lines = Print(PrintHandler_CALCDIAG, kLayout_CALCDIAG);
  EXPECT_EQ(CountContaining(lines, "* "), 2);
  EXPECT_EQ(LineStarting(lines, "* Excess FICA"), std::string("* ") + DiagnosticMessage(3));
  EXPECT_EQ(CountContaining(lines, DiagnosticMessage(12)), 1);
}

TEST_F(StatementPrintTest, OtherIncomeStatementOnlyWhenLine21RefersToIt) {
  Record("W020", [](RecordDescriptor& f) {
    Text(f, 30, "JURY DUTY");
    f.values[0] = 4000;
  });
  EXPECT_TRUE(Print(PrintHandler_OTHINC, kLayout_OTHINC).empty());

  Record("W020", [](RecordDescriptor& f) {
    Text(f, 30, "JURY DUTY");
    f.values[0] = 4000;
    Text(f, 60, "PRIZE");
    f.values[1] = 25050;
  });
  Lines lines = Print(PrintHandler_OTHINC, kLayout_OTHINC);
  EXPECT_EQ(Columns(LineStarting(lines, " 2. PRIZE"), 64, 14), "        250.50");
  // The total in whole dollars: 40.00 + 250.50 rounds to 291.
  EXPECT_EQ(Columns(LineStarting(lines, "    Total"), 66, 12), "        291 ");
}

struct EicCase {
  const char* name;
  int32_t credit;
  bool fullReturn;
  bool prints;
};

class EicWorksheetTest : public StatementPrintTest, public ::testing::WithParamInterface<EicCase> {};

TEST_P(EicWorksheetTest, PrintsFromItsScreenAndInTheFullReturnOnlyWithACredit) {
  const EicCase& c = GetParam();
  int32_t credit = c.credit;
  Record("W030", [&](RecordDescriptor& f) {
    f.values[0] = 1;  // one qualifying child
    f.values[21] = credit;
    Text(f, 200, "ANN");
    Text(f, 13, "85");
    f.text[19] = 'Y';
  });
  Lines lines = Print(PrintHandler_EICW, kLayout_EICW, Run{.fullReturn = c.fullReturn});
  ASSERT_EQ(!lines.empty(), c.prints);
  if (!c.prints) return;
  EXPECT_EQ(Columns(LineStarting(lines, " 2 Child's year"), 40, 4), "1985");
  EXPECT_EQ(Columns(LineStarting(lines, "   a Under age 24"), 40, 3), "[ ]");
  EXPECT_EQ(Columns(LineStarting(lines, "   b Permanently"), 40, 3), "[X]");
}

INSTANTIATE_TEST_SUITE_P(Runs, EicWorksheetTest,
                         ::testing::Values(EicCase{"OwnScreenNoCredit", 0, false, true},
                                           EicCase{"FullReturnNoCredit", 0, true, false},
                                           EicCase{"FullReturnWithCredit", 1500, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatementPrintTest, EicWorksheetNeedsItsRecord) {
  EXPECT_TRUE(Print(PrintHandler_EICW, kLayout_EICW).empty());
}

}  // namespace
