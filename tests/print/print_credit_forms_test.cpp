// Schedules SE and R and Forms 4137, 2441, 6251 and 8615 as printed: the
// owner of taxpayer/spouse forms, the boxes the handlers check, and amounts
// on their form lines. Amounts are typed into the records as the screens
// hold them (the handlers print them), so no tax arithmetic is needed here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/return_pages/printed_form.h"
#include "print/print_handlers.h"
#include "print_layouts.h"

namespace {

using Lines = std::vector<std::string>;

class CreditFormPrintTest : public PrintedFormTest {
 protected:
  void SetUp() override {
    PrintedFormTest::SetUp();
    Taxpayer(305, "MARY");
    Taxpayer(326, "PUBLIC");
    Taxpayer(201, "987-65-4321");
  }
  static std::string LineWith(const Lines& lines, const std::string& needle) {
    for (const std::string& l : lines)
      if (l.find(needle) != std::string::npos) return l;
    return "";
  }
  // The right-hand amount column (12 wide at 67), without blanks.
  static std::string Outer(const std::string& line) { return Trim(Columns(line, 67, 12)); }
  static std::string Inner(const std::string& line) { return Trim(Columns(line, 50, 12)); }
  static std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
  }
};

// Every form of the group prints nothing when its record is absent.
TEST_F(CreditFormPrintTest, AbsentRecordsPrintNothing) {
  struct Form {
    void (*handler)();
    const PrintLayout& layout;
    char instance;
  } forms[] = {
      {PrintHandler_F2210P1, kLayout_F2210P1, ' '}, {PrintHandler_F2210P2, kLayout_F2210P2, ' '},
      {PrintHandler_SCHA, kLayout_SCHA, ' '},       {PrintHandler_SCHB, kLayout_SCHB, ' '},
      {PrintHandler_SCHD, kLayout_SCHD, ' '},       {PrintHandler_SCHDC, kLayout_SCHDC, ' '},
      {PrintHandler_SCHE1, kLayout_SCHE1, 'A'},     {PrintHandler_SCHE2, kLayout_SCHE2, ' '},
      {PrintHandler_SCHSE, kLayout_SCHSE, 'T'},     {PrintHandler_F4137, kLayout_F4137, 'T'},
      {PrintHandler_F6251, kLayout_F6251, ' '},     {PrintHandler_F8615, kLayout_F8615, ' '},
      {PrintHandler_F2441P1, kLayout_F2441P1, ' '}, {PrintHandler_F2441P2, kLayout_F2441P2, ' '},
      {PrintHandler_SCHR1, kLayout_SCHR1, ' '},     {PrintHandler_SCHR2, kLayout_SCHR2, ' '},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.layout.name);
    EXPECT_TRUE(Print(f.handler, f.layout, Run{.instance = f.instance}).empty());
  }
}

TEST_F(CreditFormPrintTest, ScheduleSEPrintsForItsPersonWithTheBoxOfLineA) {
  struct Case {
    char person;
    char box;
    const char* name;
    const char* ssn;
  } cases[] = {{'T', ' ', "JOHN Q PUBLIC", "123-45-6789"}, {'S', 'Y', "MARY PUBLIC", "987-65-4321"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.person);
    char key[7] = "S010 T";
    key[5] = c.person;
    Record(key, [&](RecordDescriptor& f) {
      f.text[0] = c.person;
      f.text[4] = c.box;
      f.values[32] = 30000;  // line 3
      f.values[70] = 4238;   // line 12
      f.values[76] = 2119;   // line 13
    });
    Lines lines = Print(PrintHandler_SCHSE, kLayout_SCHSE, Run{.instance = c.person});
    std::string owner = LineWith(lines, c.ssn);
    EXPECT_EQ(Columns(owner, 0, 15), std::string(c.name) + std::string(15 - strlen(c.name), ' '));
    EXPECT_EQ(Columns(LineStarting(lines, "    net earnings from self-employment, check here"), 74, 3), c.box == 'Y' ? "[X]" : "[ ]");
    EXPECT_EQ(Outer(LineStarting(lines, "3   Combine lines 1 and 2")), "30,000");
    EXPECT_EQ(Outer(LineWith(lines, "Form 1040, line 47")), "4,238");
    EXPECT_EQ(Inner(LineWith(lines, "1040, line 25 ")), "2,119");
  }
}

TEST_F(CreditFormPrintTest, Form4137PrintsForItsPersonWithLineSevenTotalled) {
  Record("4137AS", [](RecordDescriptor& f) {
    f.text[0] = 'S';
    Text(f, 100, "HARBOR DINER");
    f.values[1] = 5000;
    f.values[3] = 4000;
    f.values[20] = 59000;
    f.values[7] = 59000;
    f.values[12] = 2200;
    f.values[32] = 136;
    f.values[37] = 58;
    f.values[15] = 194;
  });
  Lines lines = Print(PrintHandler_F4137, kLayout_F4137, Run{.instance = 'S'});
  EXPECT_NE(LineWith(lines, "987-65-4321").find("MARY PUBLIC"), std::string::npos);
  EXPECT_NE(LineWith(lines, "HARBOR DINER"), "");
  EXPECT_EQ(Outer(LineWith(lines, "instructions) ....")), "5,000");
  EXPECT_EQ(Inner(LineWith(lines, "Total .....")), "59,000");
  EXPECT_EQ(Outer(LineWith(lines, "(social security tax rate)")), "136");
  EXPECT_EQ(Outer(LineWith(lines, "(Medicare tax rate)")), "58");
  EXPECT_EQ(Outer(LineWith(lines, "1040, line 50")), "194");
}

TEST_F(CreditFormPrintTest, ScheduleRChecksTheBoxOfPartI) {
  for (int box = 0; box <= 9; ++box) {
    SCOPED_TRACE(box);
    Record("R010", [&](RecordDescriptor& f) {
      f.values[1] = box;
      f.text[5] = box == 2 ? 'Y' : 'N';
    });
    Lines lines = Print(PrintHandler_SCHR1, kLayout_SCHR1);
    int checked = 0;
    for (const std::string& l : lines) {
      if (l.size() < 77 || l.compare(74, 2, "[X") != 0) continue;
      ++checked;
      if (l.find("check this box") == std::string::npos) {
        EXPECT_EQ(l[72], '0' + box) << l;
      }
    }
    // The Part II box is checked with box 2 here.
    EXPECT_EQ(checked, (box >= 1 ? 1 : 0) + (box == 2 ? 1 : 0));
    EXPECT_EQ(Columns(LineStarting(lines, "    Physician's signature"), 25, 44), std::string(44, '_'));
  }
}

TEST_F(CreditFormPrintTest, ScheduleRPageTwoAmounts) {
  Record("R010", [](RecordDescriptor& f) {
    f.values[1] = 1;
    f.values[2] = 5000;
    f.values[4] = 5000;
    f.values[5] = 3000;
    f.values[7] = 3000;
    f.values[8] = 9000;
    f.values[9] = 7500;
    f.values[10] = 1500;
    f.values[11] = 750;
    f.values[12] = 3750;
    f.values[13] = 1250;
    f.values[14] = 188;
    f.values[16] = 188;
  });
  Lines lines = Print(PrintHandler_SCHR2, kLayout_SCHR2);
  EXPECT_EQ(Outer(LineWith(lines, "$3,750 ....")), "5,000");
  EXPECT_EQ(Inner(LineWith(lines, "or 9 .................... $5,000")), "7,500");
  EXPECT_EQ(Inner(LineWith(lines, "Divide line 16 above by 2")), "750");
  EXPECT_EQ(Outer(LineWith(lines, "Add lines 13c and 17")), "3,750");
  EXPECT_EQ(Outer(LineWith(lines, "Credit for Form 1040, line 42")), "188");
}

TEST_F(CreditFormPrintTest, Form2441MarksThePriorYearCreditOnLineTen) {
  for (int32_t prior : {0, 150}) {
    SCOPED_TRACE(prior);
    Record("2441A", [&](RecordDescriptor& f) {
      Text(f, 10, "SUNNY DAYCARE");
      Text(f, 90, "12-3456789");
      f.values[10] = 3000;
      f.values[15] = 3000;
      f.values[1] = 1;
      f.values[40] = 2400;
      f.values[44] = 2400;
      f.values[45] = 22;
      f.values[46] = 528;
      f.values[48] = prior;
    });
    Lines lines = Print(PrintHandler_F2441P1, kLayout_F2441P1);
    std::string provider = LineWith(lines, "SUNNY DAYCARE");
    EXPECT_EQ(Columns(provider, 56, 10), "12-3456789");
    EXPECT_EQ(Trim(Columns(provider, 68, 11)), "3,000");
    EXPECT_EQ(Columns(LineWith(lines, "18,000 -20,000"), 70, 3), ".22");
    std::string line10 = LineWith(lines, "1040, line 41");
    EXPECT_EQ(Outer(line10), "528");
    // W s 19-35 on the dotted line: " PYE $150. " right-aligned (the
    // picture's blanks shortened), or the blank-fill dots without it.
    EXPECT_EQ(Columns(line10, 19, 17), prior ? std::string(6, '.') + " PYE $150. " : std::string(17, '.'));
    Lines page2 = Print(PrintHandler_F2441P2, kLayout_F2441P2);
    EXPECT_EQ(Outer(LineWith(page2, "Credit for 1994 expenses (PYE)")), prior ? "150" : "");
  }
}

TEST_F(CreditFormPrintTest, Form6251AmountsOnTheirLines) {
  Record("6251A", [](RecordDescriptor& f) {
    f.values[3] = 4200;
    f.values[13] = 900;
    f.values[61] = 10;
    f.values[74] = 20;
    f.values[14] = 30;
    f.values[21] = 120000;
    f.values[22] = 30000;
    f.values[24] = 23400;
    f.values[28] = 1400;
  });
  Lines lines = Print(PrintHandler_F6251, kLayout_F6251);
  EXPECT_EQ(Outer(LineStarting(lines, "3   Taxes.")), "4,200");
  EXPECT_EQ(Outer(LineWith(lines, "after 8/7/86")), "900");
  std::string items = LineStarting(lines, "  a Charitable");
  EXPECT_EQ(Trim(Columns(items, 27, 11)), "10");
  EXPECT_EQ(Trim(Columns(LineStarting(lines, "  m Tax shelter"), 67, 11)), "20");
  EXPECT_EQ(Outer(LineWith(lines, "Total of lines 14a through 14n")), "30");
  EXPECT_EQ(Outer(LineWith(lines, "see page 7.) ....")), "120,000");
  EXPECT_EQ(Outer(LineWith(lines, "($1,750 if separate) ...")), "23,400");
  EXPECT_EQ(Outer(LineWith(lines, "Enter on 1040, line 48")), "1,400");
}

TEST_F(CreditFormPrintTest, Form8615ChecksTheParentsFilingStatus) {
  struct Case {
    int32_t status;
    int column;  // the box's column, -1 for none
    int row;     // 0 first row of boxes, 1 second
  } cases[] = {{0, -1, 0}, {1, 5, 0}, {3, 47, 0}, {4, 5, 1}, {5, 29, 1}, {6, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Record("8615A", [&](RecordDescriptor& f) {
      f.values[0] = c.status;
      f.text[0] = c.status == 1 ? 'Y' : ' ';
      Text(f, 20, "ROBERT PUBLIC");
      f.values[58] = 50;
      f.values[69] = 345;
    });
    Lines lines = Print(PrintHandler_F8615, kLayout_F8615);
    std::string rows[2] = {LineStarting(lines, "    [" ) , ""};
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].compare(0, 5, "    [") == 0) {
        rows[0] = lines[i];
        rows[1] = lines[i + 1];
        break;
      }
    int marks = 0;
    for (int r = 0; r < 2; ++r)
      for (size_t k = 0; k < rows[r].size(); ++k)
        if (rows[r][k] == 'X') {
          ++marks;
          EXPECT_EQ(int(k), c.column);
          EXPECT_EQ(r, c.row);
        }
    EXPECT_EQ(marks, c.column >= 0 ? 1 : 0);
    // Line 17's box: the tax came from the capital gain tax worksheet.
    EXPECT_EQ(Columns(LineWith(lines, "Worksheet, check here"), 48, 3), c.status == 1 ? "[X]" : "[ ]");
    EXPECT_NE(LineWith(lines, "ROBERT PUBLIC"), "");
    EXPECT_EQ(Columns(LineWith(lines, "(as a percentage)"), 58, 5), " 50 %");
    EXPECT_EQ(Outer(LineWith(lines, "Be sure to check the box")), "345");
  }
}

}  // namespace
