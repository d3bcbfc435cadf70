// Schedules A, B, D and E as printed: which optional lines and pages print,
// the marks the handlers derive, and amounts standing on their form lines.
// The amounts are typed into the records as the screens would hold them;
// the handlers print them, so the figures need no tax arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures/return_pages/printed_form.h"
#include "forms/return_summary.h"
#include "print/print_handlers.h"
#include "print_layouts.h"

namespace {

using Lines = std::vector<std::string>;

class SchedulePrintTest : public PrintedFormTest {
 protected:
  // The lines containing `needle`.
  static Lines Containing(const Lines& lines, const std::string& needle) {
    Lines found;
    for (const std::string& l : lines)
      if (l.find(needle) != std::string::npos) found.push_back(l);
    return found;
  }
  // The line containing `needle`, or "".
  static std::string LineWith(const Lines& lines, const std::string& needle) {
    Lines found = Containing(lines, needle);
    return found.empty() ? "" : found.front();
  }
  // The amount column of a line: the right-hand (outer) or inner column.
  static std::string Outer(const std::string& line) { return Trim(Columns(line, 67, 12)); }
  static std::string Inner(const std::string& line) { return Trim(Columns(line, 50, 12)); }
  static std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '.')) s.pop_back();
    size_t first = s.find_first_not_of(" .");
    return first == std::string::npos ? "" : s.substr(first);
  }
};

// ---------------------------------------------------------------- Schedule A

TEST_F(SchedulePrintTest, ScheduleAAmountsStandOnTheirLines) {
  Record("A010", [](RecordDescriptor& f) {
    f.values[5] = 2500;     // line 1
    f.values[0] = 40000;    // lines 2 and 24
    f.values[6] = 3000;     // line 3
    f.values[11] = 4200;    // line 9
    f.values[50] = 12345;   // line 28
    Text(f, 140, "BOAT EXCISE");
    f.values[10] = 75;      // line 8
  });
  Lines lines = Print(PrintHandler_SCHA, kLayout_SCHA);
  EXPECT_EQ(Inner(LineStarting(lines, "1   Medical and dental")), "2,500");
  EXPECT_EQ(Inner(LineStarting(lines, "3   Multiply line 2")), "3,000");
  EXPECT_EQ(Outer(LineStarting(lines, "9   Add lines 5 through 8")), "4,200");
  EXPECT_NE(LineStarting(lines, "8   Other taxes BOAT EXCISE").find("75"), std::string::npos);
  EXPECT_EQ(Outer(LineWith(lines, "YES. Your deduction may be limited")), "12,345");
  EXPECT_EQ(CountContaining(lines, "40,000"), 2);  // lines 2 and 24
  EXPECT_NE(LineStarting(lines, "JOHN Q PUBLIC").find("123-45-6789"), std::string::npos);
}

// Line 27's number goes on the first of its lines that prints.
TEST_F(SchedulePrintTest, ScheduleALine27NumberOnItsFirstPrintedLine) {
  struct Case {
    int32_t gambling, impairment;
    const char* numbered;  // the line that starts with "27 "
    const char* total;     // line 27 in the outer column
  } cases[] = {
      {0, 0, "27  SAFE DEPOSIT", "50"},
      {900, 0, "27  Gambling losses", "950"},
      {0, 400, "27  Impairment-related", "450"},
      {900, 400, "27  Gambling losses", "1,350"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gambling << "/" << c.impairment);
    Record("A010", [&](RecordDescriptor& f) {
      f.values[44] = c.gambling;
      f.values[42] = c.impairment;
      f.values[43] = 50;
      f.values[47] = c.gambling + c.impairment + 50;
      Text(f, 480, "SAFE DEPOSIT");
    });
    Lines lines = Print(PrintHandler_SCHA, kLayout_SCHA);
    int numbered = 0;
    for (const std::string& l : lines)
      if (l.compare(0, 3, "27 ") == 0) ++numbered;
    EXPECT_EQ(numbered, 1);
    EXPECT_NE(LineStarting(lines, c.numbered), "");
    EXPECT_EQ(CountContaining(lines, "Gambling losses"), c.gambling != 0 ? 1 : 0);
    EXPECT_EQ(CountContaining(lines, "Impairment-related"), c.impairment != 0 ? 1 : 0);
    // The last line of line 27 carries the total in the outer column.
    std::string last = LineWith(lines, "SAFE DEPOSIT");
    EXPECT_EQ(Outer(last), c.total);
    EXPECT_EQ(Inner(last), "50");
    EXPECT_EQ(CountContaining(lines, "SAFE DEPOSIT"), 1);
  }
}

TEST_F(SchedulePrintTest, ScheduleAWithoutItsRecordPrintsNothing) {
  EXPECT_TRUE(Print(PrintHandler_SCHA, kLayout_SCHA).empty());
}

// ---------------------------------------------------------------- Schedule B

TEST_F(SchedulePrintTest, ScheduleBPrintsWhenAnyOfItsRecordsExists) {
  EXPECT_TRUE(Print(PrintHandler_SCHB, kLayout_SCHB).empty());
  Record("B030", [](RecordDescriptor& f) {
    f.text[0] = 'Y';
    f.text[1] = 'N';
    Text(f, 20, "CANADA");
  });
  Lines lines = Print(PrintHandler_SCHB, kLayout_SCHB);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Columns(LineWith(lines, "Form TD F 90-22.1"), 68, 3), "YES");
  EXPECT_EQ(Columns(LineStarting(lines, "    interest in it?"), 68, 3), "NO ");
  EXPECT_NE(LineStarting(lines, "  b If \"Yes,\" enter the name").find("CANADA"), std::string::npos);
  // Parts I and II print with their records absent.
  EXPECT_NE(LineStarting(lines, "Part I "), "");
  EXPECT_NE(LineStarting(lines, "Part II "), "");
}

TEST_F(SchedulePrintTest, ScheduleBTaxExemptLineOnlyWithTaxExemptInterest) {
  for (int32_t exempt : {0, 200}) {
    SCOPED_TRACE(exempt);
    Record("B010", [&](RecordDescriptor& f) {
      Text(f, 45, "FIRST SAVINGS BANK");
      f.values[2] = 500;
      f.values[22] = exempt;
      f.values[17] = 500;
      f.values[39] = -exempt;
      f.values[18] = 500 - exempt;
      f.values[19] = 100;
      f.values[20] = 400 - exempt;
    });
    Record("B020", [](RecordDescriptor& f) {
      Text(f, 10, "BIG FUND");
      f.values[1] = 700;
      f.values[20] = 700;
      f.values[21] = 150;
      f.values[23] = 150;
      f.values[24] = 550;
    });
    Lines lines = Print(PrintHandler_SCHB, kLayout_SCHB);
    std::string payer = LineWith(lines, "FIRST SAVINGS BANK");
    EXPECT_EQ(Outer(payer), "500");
    EXPECT_EQ(Inner(payer), exempt ? "200" : "");
    EXPECT_EQ(CountContaining(lines, "Less tax-exempt interest"), exempt ? 1 : 0);
    if (exempt) {
      EXPECT_EQ(Outer(LineWith(lines, "Less tax-exempt interest")), "(200)");
    }
    EXPECT_EQ(Outer(LineWith(lines, "Form 1040, line 8a")), exempt ? "200" : "400");
    EXPECT_EQ(Outer(LineWith(lines, "BIG FUND")), "700");
    EXPECT_EQ(Inner(LineWith(lines, "on Schedule D*")), "150");
    EXPECT_EQ(Outer(LineWith(lines, "Form 1040, line 9 ")), "550");
  }
}

// ---------------------------------------------------------------- Schedule D

TEST_F(SchedulePrintTest, ScheduleDRowsAndTotalsStandInTheirColumns) {
  Record("D010", [](RecordDescriptor& f) {
    Text(f, 29, "100 SH XYZ");
    Text(f, 43, "01/05/95");
    Text(f, 51, "06/30/95");
    f.values[40] = 1500;
    f.values[60] = 1000;
    f.values[100] = 500;
    f.values[31] = 500;
    f.values[32] = 500;
    f.text[9] = 'N';
  });
  Record("D020", [](RecordDescriptor& f) {
    Text(f, 29, "LAND");
    f.values[40] = 1000;
    f.values[60] = 1500;
    f.values[80] = -500;
    f.values[17] = 300;
    f.values[30] = -500;
    f.values[31] = 300;
    f.values[32] = -200;
    f.text[9] = 'N';
  });
  Record("D030", [](RecordDescriptor& f) { f.values[1] = 300; });
  Lines lines = Print(PrintHandler_SCHD, kLayout_SCHD);
  // Columns (d) sales price, (e) cost, (f) loss, (g) gain of 11 at 32, 44, 56, 68.
  std::string row = LineStarting(lines, "100 SH XYZ    01/05/95 06/30/95");
  EXPECT_EQ(Trim(Columns(row, 32, 11)), "1,500");
  EXPECT_EQ(Trim(Columns(row, 44, 11)), "1,000");
  EXPECT_EQ(Trim(Columns(row, 56, 11)), "");
  EXPECT_EQ(Trim(Columns(row, 68, 11)), "500");
  std::string land = LineStarting(lines, "LAND");
  EXPECT_EQ(Trim(Columns(land, 56, 11)), "(500)");
  EXPECT_EQ(Trim(Columns(LineStarting(lines, "14  Capital gain"), 68, 11)), "300");
  EXPECT_EQ(Trim(Columns(LineWith(lines, "of line 16"), 68, 11)), "(200)");
  EXPECT_EQ(Trim(Columns(LineWith(lines, "gain on 1040, line 13"), 68, 11)), "300");
  EXPECT_EQ(CountContaining(lines, "Parts IV and V"), 0);
  EXPECT_TRUE(Print(PrintHandler_SCHDC, kLayout_SCHDC).empty());
}

TEST_F(SchedulePrintTest, ScheduleDContinuationPrintsWhenEitherPartUsesIt) {
  EXPECT_TRUE(Print(PrintHandler_SCHD, kLayout_SCHD).empty());
  for (const char* key : {"D010", "D020"}) {
    SCOPED_TRACE(key);
    Record("D010", [](RecordDescriptor& f) { f.text[9] = 'N'; });
    Record("D020", [](RecordDescriptor& f) { f.text[9] = 'N'; });
    Record(key, [](RecordDescriptor& f) {
      f.text[9] = 'Y';
      Text(f, 179 + 30, "BONDS");
      f.values[46] = 2000;
      f.values[43] = 2000;
    });
    Lines page1 = Print(PrintHandler_SCHD, kLayout_SCHD);
    EXPECT_EQ(CountContaining(page1, "Parts IV and V"), 1);
    Lines page2 = Print(PrintHandler_SCHDC, kLayout_SCHDC);
    ASSERT_FALSE(page2.empty());
    // The row prints in the part of its record: Part IV short, Part V long.
    int part4 = -1, part5 = -1, bonds = -1;
    for (int i = 0; i < int(page2.size()); ++i) {
      if (page2[i].compare(0, 8, "Part IV ") == 0) part4 = i;
      if (page2[i].compare(0, 8, "Part V  ") == 0) part5 = i;
      if (page2[i].compare(0, 5, "BONDS") == 0) bonds = i;
    }
    ASSERT_GT(part5, part4);
    EXPECT_EQ(bonds > part5, std::string(key) == "D020");
    EXPECT_EQ(Trim(Columns(page2[bonds], 32, 11)), "2,000");
  }
}

// ---------------------------------------------------------------- Schedule E

class ScheduleEPrintTest : public SchedulePrintTest {
 protected:
  static void Property(char letter, int32_t rents, char personalUse, const char* expense) {
    char key[7] = "E010 A";
    key[5] = letter;
    Record(key, [&](RecordDescriptor& f) {
      f.text[0] = letter;
      f.text[1] = personalUse;
      f.values[1] = rents;
      f.values[10] = 100;   // line 12, mortgage interest
      f.values[21] = 400;   // line 19
      f.values[22] = 50;    // line 20
      f.values[24] = rents - 450;
      if (expense[0] != 0) Text(f, 66, expense);
    });
  }
  void SetUp() override {
    SchedulePrintTest::SetUp();
    // Properties A, B and G: groups A-C and G-I.
    Property('A', 10000, 'Y', "");
    Property('B', 2000, 'N', "PEST CONTROL");
    Property('G', 5000, ' ', "");
    ScheduleEBits() = schedule_e::RentalBit('A') | schedule_e::RentalBit('B') |
                      schedule_e::RentalBit('G') | schedule_e::kE020;
    Summary(summary::kSchEPositive) = 15650;
    Summary(summary::kSchENegative) = -2000;
    Record("E020", [](RecordDescriptor&) {});
  }
  // A copy of page 1, printed as the engine does after building the queue,
  // which adds up the totals column over all properties: rents 17,000,
  // mortgage interest 300, line 19 1,200 and depreciation 150.
  Lines Copy(char letter) {
    return Print(
        [] {
          const int32_t totals[] = {17000, 0, 300, 1200, 150};
          std::copy(std::begin(totals), std::end(totals), g_printRun.scheduleETotals);
          PrintHandler_SCHE1();
        },
        kLayout_SCHE1, Run{.instance = letter});
  }
  // Columns A, B, C and the totals column of the property table.
  static std::string Column(const std::string& line, int c) {
    static const int at[] = {30, 42, 54, 68};
    return Trim(Columns(line, at[c], 11));
  }
};

TEST_F(ScheduleEPrintTest, TwoCopiesLetteredConsecutivelyTheLastWithTheTotals) {
  Lines first = Copy('A');
  Lines second = Copy('G');

  // Column headings A-C, then D-F on the second copy (G's group).
  std::string heads1 = LineStarting(first, "Income:"), heads2 = LineStarting(second, "Income:");
  EXPECT_EQ(Columns(heads1, 35, 25), "A           B           C");
  EXPECT_EQ(Columns(heads2, 35, 25), "D           E           F");
  std::string rents1 = LineStarting(first, "3   Rents"), rents2 = LineStarting(second, "3   Rents");
  EXPECT_EQ(Column(rents1, 0), "10,000");
  EXPECT_EQ(Column(rents1, 1), "2,000");
  EXPECT_EQ(Column(rents1, 2), "");
  EXPECT_EQ(Column(rents2, 0), "5,000");
  // The totals column over all properties on the last copy only.
  EXPECT_EQ(Column(rents1, 3), "");
  EXPECT_EQ(Column(rents2, 3), "17,000");
  EXPECT_EQ(Column(LineStarting(second, "12  Mortgage"), 3), "300");
  EXPECT_EQ(Column(LineStarting(second, "19  Add lines"), 3), "1,200");
  EXPECT_EQ(Column(LineStarting(second, "20  Depreciation"), 3), "150");
  // Lines 24-26 (from the Part I totals) on the last copy only.
  EXPECT_EQ(CountContaining(first, "24  Income."), 0);
  EXPECT_EQ(Column(LineStarting(second, "24  Income."), 3), "15,650");
  EXPECT_EQ(Column(LineStarting(second, "25  Losses."), 3), "(2,000)");
  EXPECT_EQ(Column(LineWith(second, "include it in line 40"), 3), "13,650");
  // The first copy names the next; the closing lines print on the first.
  EXPECT_EQ(LineStarting(first, "Schedule E continues on copy"), "Schedule E continues on copy  2");
  EXPECT_EQ(CountContaining(second, "Schedule E continues"), 0);
  EXPECT_EQ(CountContaining(first, "Cat. No. 11344L"), 1);
  EXPECT_EQ(CountContaining(second, "Cat. No. 11344L"), 0);
  // The second copy starts with its continuation heading.
  EXPECT_EQ(CountContaining(first, "(continued)"), 0);
  EXPECT_NE(LineStarting(second, "Schedule E (Form 1040) 1995  (continued)").find("Copy  2"),
            std::string::npos);
}

TEST_F(ScheduleEPrintTest, PersonalUseAnswersAndSharedDescriptions) {
  Lines lines = Copy('A');
  int at = -1;
  for (int i = 0; i < int(lines.size()); ++i)
    if (lines[i].find("during the tax year?") != std::string::npos) at = i + 1;
  ASSERT_GT(at, 0);
  EXPECT_EQ(Columns(lines[at], 30, 29), "A YES       B NO        C    ");
  // B's line-18 description stands once, on the line of the copy's row,
  // with each property's amount in its column.
  EXPECT_EQ(CountContaining(lines, "PEST CONTROL"), 1);
}

TEST_F(ScheduleEPrintTest, PageTwoOnlyWithItsPartsAndNumberedAfterTheCopies) {
  EXPECT_TRUE(Print(PrintHandler_SCHE2, kLayout_SCHE2).empty());
  Lines last = Copy('G');
  EXPECT_EQ(CountContaining(last, "Schedule E continues"), 0);

  Record("E030", [](RecordDescriptor& f) {
    f.text[4] = 'S';  // row B
    f.text[6] = 'X';  // row B all at risk: a check mark on the screen
    f.text[5] = 'X';  // row B foreign partnership
    Text(f, 20 + 46, "SMALL CORP");
    f.values[7 + 1] = 2000;   // (h) passive income, row B
    f.values[12] = 2000;
    f.values[31] = 2000;
    f.values[33] = 2000;
  });
  ScheduleEBits() |= schedule_e::kE030;
  last = Copy('G');
  EXPECT_EQ(LineStarting(last, "Schedule E continues on copy"), "Schedule E continues on copy  3");

  Lines page2 = Print(PrintHandler_SCHE2, kLayout_SCHE2);
  ASSERT_FALSE(page2.empty());
  EXPECT_NE(page2[0].find("Page  3"), std::string::npos);
  std::string row = LineStarting(page2, " B  SMALL CORP");
  EXPECT_EQ(Columns(row, 40, 1), "S");
  EXPECT_EQ(Columns(row, 48, 3), "YES");
  EXPECT_EQ(Columns(row, 69, 3), "YES");
  EXPECT_EQ(Columns(row, 74, 3), "   ");
  EXPECT_EQ(Outer(LineWith(page2, "29 and 30. Enter the result")), "2,000");
  // Only page 2 of a return without properties: numbered 2, with the
  // closing line.
  for (char letter : {'A', 'B', 'G'}) {
    char key[7] = "E010 A";
    key[5] = letter;
    GetRec(&g_screenRecord, key);
    EraRec(&g_screenRecord);
  }
  ScheduleEBits() = schedule_e::kE030;
  page2 = Print(PrintHandler_SCHE2, kLayout_SCHE2);
  EXPECT_NE(page2[0].find("Page 2"), std::string::npos);
  EXPECT_EQ(CountContaining(page2, "Schedule E (Form 1040) 1995"), 2);
}

}  // namespace
