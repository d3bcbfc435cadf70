// The printed pages of the business and supporting forms and worksheets:
// Schedules C and F, Forms 2106, 2119, 3903, 4562, 8606 and 8829, the
// pension, social security and IRA worksheets, the client invoice and the
// order blank. Each test prints a handler into a file and checks that the
// marks and amounts stand on the lines of the 1995 form that carry them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/return_pages/printed_form.h"
#include "print/print_handlers.h"
#include "print_layouts.h"
#include "records/4562A.h"
#include "records/4562B.h"
#include "records/4562C.h"
#include "records/F010.h"
#include "records/W040.h"
#include "records/W050.h"
#include "records/W060.h"
#include "records/W080.h"
#include "storage/options.h"
#include "ui/terminal.h"

namespace {

using Lines = std::vector<std::string>;

// Amount fields of the right-hand column stand in columns 68-79.
constexpr int kAmountAt = 68, kAmountWidth = 12;

class SupportingFormPrintTest : public PrintedFormTest {
 protected:
  void SetUp() override {
    PrintedFormTest::SetUp();
    Taxpayer(305, "MARY");
    Taxpayer(326, "PUBLIC");
    Taxpayer(201, "987-65-4321");
  }
  static std::string Amount(const Lines& lines, const std::string& start) {
    return Columns(LineStarting(lines, start), kAmountAt, kAmountWidth);
  }
  static std::string Right(const std::string& text) {
    return std::string(kAmountWidth - text.size(), ' ') + text;
  }
  // The owner line under the heading: name in 0-54, number in 58-68.
  static std::string OwnerLine(const Lines& lines) {
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].compare(0, 4, "Name") == 0 || lines[i].compare(0, 4, "Your") == 0)
        return lines[i + 1];
    return "";
  }
};

// --- Schedule C -------------------------------------------------------------

void Business(char letter, char owner) {
  char key[] = "C010  ";
  key[5] = letter;
  GetRec(&g_screenRecord, key);
  RecordDescriptor& f = g_screenRecord;
  f.text[0] = letter;
  f.text[1] = owner;
  std::memcpy(f.text + 119, "CORNER BAKERY", 13);
  f.values[5] = 52000;  // line 1
  f.values[7] = 52000;  // line 3
  f.values[11] = 52000;  // line 7
  f.values[46] = 100;    // meals not subject to the 50% limit
  f.values[47] = 300;    // meals subject to it
  f.values[48] = 150;    // 24c: 50% of 300
  f.values[34] = 250;    // 24d
  f.values[52] = -1200;  // line 31, a loss
  PutRec(&g_screenRecord, 1);
}

TEST_F(SupportingFormPrintTest, ScheduleCPageOneMarksAmountsAndTheSpouseAsOwner) {
  Business('B', 'S');
  GetRec(&g_screenRecord, "C010 B");
  RecordDescriptor& f = g_screenRecord;
  f.text[2] = 'X';                        // F (1) cash, a check-mark field
  std::memcpy(f.text + 239, "LIFO", 4);   // G (3) other
  f.text[6] = 'Y';                        // H
  f.text[7] = 'N';                        // I
  f.text[14] = 'Y';                       // statutory employee
  f.text[19] = 'X';                       // 32b
  PutRec(&g_screenRecord, 1);

  Lines lines = Print(PrintHandler_SCHC1, kLayout_SCHC1, Run{.instance = 'B'});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Columns(OwnerLine(lines), 0, 11), "MARY PUBLIC");
  EXPECT_EQ(Columns(OwnerLine(lines), 58, 11), "987-65-4321");
  EXPECT_NE(LineStarting(lines, "F Accounting").find("(1)[X] Cash (2)[ ] Accrual (3)[ ]Other"),
            std::string::npos);
  std::string inventory = LineStarting(lines, "  cost or market");
  EXPECT_NE(inventory.find("(3) [X] Other LIFO"), std::string::npos);
  EXPECT_NE(inventory.find("(4) [ ] Does not apply"), std::string::npos);
  EXPECT_EQ(Columns(LineStarting(lines, "  between opening"), 76, 3), "YES");
  EXPECT_EQ(Columns(LineStarting(lines, "  1995?  If \"No,\""), 76, 3), "NO ");
  EXPECT_EQ(Amount(lines, "   see page C-2 and check here [X]"), Right("52,000 "));
  // Line 24b shows all meals and entertainment: 100 + 300.
  EXPECT_EQ(Columns(LineStarting(lines, "   programs"), 35, 25), "   tertainment       400 ");
  EXPECT_EQ(Columns(LineStarting(lines, "16 Interest:"), 35, 25), "   limitations       150 ");
  EXPECT_EQ(Amount(lines, "   (statutory employees"), Right("(1,200)"));
  EXPECT_NE(LineStarting(lines, "                                32b [X]").size(), 0u);
}

struct InventoryCase {
  const char* name;
  int box;         // the text position answered "Y", or -1
  bool otherText;  // G (3) has a description
  const char* expected;  // the four boxes of G in order
};

class ScheduleCInventoryTest : public SupportingFormPrintTest,
                               public ::testing::WithParamInterface<InventoryCase> {};

TEST_P(ScheduleCInventoryTest, DoesNotApplyIsCheckedOnlyWithoutAnotherBox) {
  const InventoryCase& c = GetParam();
  Business('A', 'T');
  GetRec(&g_screenRecord, "C010 A");
  if (c.box >= 0) g_screenRecord.text[c.box] = 'X';
  if (c.otherText) std::memcpy(g_screenRecord.text + 239, "RETAIL", 6);
  PutRec(&g_screenRecord, 1);
  Lines lines = Print(PrintHandler_SCHC1, kLayout_SCHC1, Run{.instance = 'A'});
  std::string g1 = LineStarting(lines, "G Method");
  std::string g2 = LineStarting(lines, "  cost or market");
  std::string boxes = g1.substr(g1.find("(1) [") + 5, 1) + g1.substr(g1.find("(2) [") + 5, 1) +
                      g2.substr(g2.find("(3) [") + 5, 1) + g2.substr(g2.find("(4) [") + 5, 1);
  EXPECT_EQ(boxes, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ScheduleCInventoryTest,
    ::testing::Values(InventoryCase{"Cost", 4, false, "X   "},
                      InventoryCase{"LowerOfCostOrMarket", 5, false, " X  "},
                      InventoryCase{"OtherDescribed", -1, true, "  X "},
                      InventoryCase{"NoneAnswered", -1, false, "   X"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupportingFormPrintTest, ScheduleCPageTwoVehicleAnswersAndOtherExpenses) {
  Business('A', 'T');
  GetRec(&g_screenRecord, "C010 A");
  RecordDescriptor& f = g_screenRecord;
  f.text[24] = 'Y';  // 43
  f.text[25] = 'N';  // 44
  std::memcpy(f.text + 299 + 40, "POSTAGE", 7);
  f.values[71] = 85;
  f.values[37] = 85;
  f.values[80] = 12000;
  PutRec(&g_screenRecord, 1);

  Lines lines = Print(PrintHandler_SCHC2, kLayout_SCHC2, Run{.instance = 'A'});
  ASSERT_FALSE(lines.empty());
  // The taxpayer by first and last name.
  EXPECT_EQ(Columns(OwnerLine(lines), 0, 14), "JOHN Q PUBLIC ");
  std::vector<std::string> answers;
  for (const std::string& l : lines)
    if (l.find("] Yes   [") != std::string::npos) answers.push_back(l.substr(l.find("] Yes") - 2));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0], "[X] Yes   [ ] No");  // 43
  EXPECT_EQ(answers[1], "[ ] Yes   [X] No");  // 44
  EXPECT_EQ(answers[2], "[ ] Yes   [ ] No");  // 45a, not answered
  EXPECT_EQ(Columns(LineStarting(lines, "   a Business"), 14, 9), "   12,000");
  EXPECT_EQ(Amount(lines, "   POSTAGE"), Right("85 "));
  EXPECT_EQ(Amount(lines, "46 Total other"), Right("85 "));
}

TEST_F(SupportingFormPrintTest, ScheduleCOfAnAbsentBusinessPrintsNothing) {
  Business('A', 'T');
  EXPECT_TRUE(Print(PrintHandler_SCHC1, kLayout_SCHC1, Run{.instance = 'B'}).empty());
  EXPECT_TRUE(Print(PrintHandler_SCHC2, kLayout_SCHC2, Run{.instance = 'B'}).empty());
}

TEST_F(SupportingFormPrintTest, DataOnlyScheduleCPrintsOnlyTheDataOnTheSameLines) {
  Business('A', 'T');
  Lines full = Print(PrintHandler_SCHC1, kLayout_SCHC1, Run{.instance = 'A'});
  Lines data = Print(PrintHandler_SCHC1, kLayout_SCHC1, Run{.dataOnly = true, .instance = 'A'});
  ASSERT_EQ(data.size(), full.size());
  size_t line1 = 0;
  while (line1 < full.size() && full[line1].compare(0, 16, "   see page C-2 ") != 0) ++line1;
  ASSERT_LT(line1, full.size());
  EXPECT_EQ(Columns(data[line1], 0, kAmountAt), std::string(kAmountAt, ' '));
  EXPECT_EQ(Columns(data[line1], kAmountAt, kAmountWidth), Right("52,000 "));
  EXPECT_EQ(LineStarting(data, "SCHEDULE C"), "");
}

// --- Schedule F -------------------------------------------------------------

void Farm(bool accrual) {
  namespace r = record_f010;
  GetRec(&g_screenRecord, "F010 A");
  RecordDescriptor& f = g_screenRecord;
  f.text[r::kFormLetter] = 'A';
  f.text[r::kOwner] = 'T';
  f.text[r::kCCash] = accrual ? 'N' : 'Y';
  f.text[r::kCAccrual] = accrual ? 'Y' : 'N';
  f.text[r::kEMateriallyParticipate] = 'Y';
  f.text[r::kLine8cDeferElection] = 'X';  // a check-mark field
  f.text[r::kLine37bSomeNotAtRisk] = 'X';
  f.values[r::kLine11GrossIncome] = 41000;
  f.values[r::kLine35TotalExpenses] = 30000;
  f.values[r::kLine36NetProfit] = 11000;
  f.values[r::kLine51AccrualGrossIncome] = 41000;
  PutRec(&g_screenRecord, 1);
}

TEST_F(SupportingFormPrintTest, ScheduleFOnTheCashMethodHasNoPartThree) {
  Farm(false);
  Lines page1 = Print(PrintHandler_SCHF1, kLayout_SCHF1, Run{.instance = 'A'});
  EXPECT_NE(LineStarting(page1, "C Accounting method:  (1) [X] Cash   (2) [ ] Accrual").size(), 0u);
  EXPECT_EQ(Columns(LineStarting(page1, "  1995?  If \"No,\""), 72, 3), "YES");
  EXPECT_NE(LineStarting(page1, "   c If election to defer to 1996 is attached, check here ... [X]").size(), 0u);
  EXPECT_NE(LineStarting(page1, "   in this activity (see page F-3).  37a [ ] All investment is at risk.").size(), 0u);
  EXPECT_NE(LineStarting(page1, "                                     37b [X] Some investment is not at risk.").size(), 0u);
  EXPECT_EQ(Amount(page1, "   Accrual method taxpayers"), Right("41,000 "));
  EXPECT_EQ(CountContaining(page1, "(Accrual method: line 11"), 0);
  EXPECT_EQ(Amount(page1, "   enter on Form 1040, line 18"), Right("11,000 "));
  EXPECT_TRUE(Print(PrintHandler_SCHF2, kLayout_SCHF2, Run{.instance = 'A'}).empty());
}

TEST_F(SupportingFormPrintTest, ScheduleFOnTheAccrualMethodPrintsItsNoteAndPartThree) {
  Farm(true);
  Lines page1 = Print(PrintHandler_SCHF1, kLayout_SCHF1, Run{.instance = 'A'});
  EXPECT_EQ(CountContaining(page1, "(Accrual method: line 11"), 1);
  // The note stands between line 11 and Part II.
  std::string after11;
  for (size_t i = 0; i + 1 < page1.size(); ++i)
    if (page1[i].compare(0, 29, "   Accrual method taxpayers: ") == 0) after11 = page1[i + 1];
  EXPECT_EQ(after11.compare(0, 24, "   (Accrual method: line"), 0);
  Lines page2 = Print(PrintHandler_SCHF2, kLayout_SCHF2, Run{.instance = 'A'});
  EXPECT_EQ(Amount(page2, "   on page 1, line 11"), Right("41,000 "));
}

// --- Form 8829 --------------------------------------------------------------

TEST_F(SupportingFormPrintTest, Form8829PercentagesAndTheOwnerOfItsBusiness) {
  GetRec(&g_screenRecord, "8829AA");
  RecordDescriptor& f = g_screenRecord;
  f.text[1] = 'S';
  // 300 of 2,000 square feet: 15.00%; the first-year rate of a home office
  // placed in service in January, 3.042% (1995 Form 8829 instructions).
  f.values[10] = 300;
  f.values[11] = 2000;
  f.values[12] = 1500;
  f.values[13] = 1500;
  f.values[1] = 1;
  f.values[2] = 3042;
  f.values[29] = 1234;
  PutRec(&g_screenRecord, 1);
  Lines lines = Print(PrintHandler_F8829, kLayout_F8829, Run{.instance = 'A'});
  EXPECT_EQ(Columns(OwnerLine(lines), 0, 11), "MARY PUBLIC");
  EXPECT_EQ(Columns(LineStarting(lines, " 3 Divide"), 68, 12), "     15.00 %");
  EXPECT_EQ(Columns(LineStarting(lines, "   All others, enter"), 68, 12), "     15.00 %");
  EXPECT_EQ(Columns(LineStarting(lines, "39 Depreciation percentage"), 68, 12), "     3.042 %");
  EXPECT_EQ(Amount(lines, "   line 32.  Enter here and on Schedule C"), Right("1,234 "));
}

// --- Form 2106 --------------------------------------------------------------

struct OffDutyCase {
  const char* name;
  char answer;
  const char* printed;
};

class Form2106AnswerTest : public SupportingFormPrintTest,
                           public ::testing::WithParamInterface<OffDutyCase> {};

TEST_P(Form2106AnswerTest, Line19ReadsNotApplicableWhenNotAnswered) {
  GetRec(&g_screenRecord, "2106AS");
  g_screenRecord.text[0] = 'S';
  g_screenRecord.text[10] = 'Y';
  g_screenRecord.text[11] = GetParam().answer;
  g_screenRecord.text[12] = 'N';
  PutRec(&g_screenRecord, 1);
  Lines lines = Print(PrintHandler_F2106P2, kLayout_F2106P2, Run{.instance = 'S'});
  EXPECT_EQ(Columns(OwnerLine(lines), 0, 11), "MARY PUBLIC");
  EXPECT_EQ(Columns(LineStarting(lines, "   purposes?"), 67, 3), "YES");
  EXPECT_EQ(Columns(LineStarting(lines, "   off-duty hours"), 67, 3), GetParam().printed);
  EXPECT_EQ(Columns(LineStarting(lines, "20 Do you have"), 67, 3), "NO ");
  EXPECT_EQ(Columns(LineStarting(lines, "21 If \"Yes,\""), 67, 3), "   ");
}

INSTANTIATE_TEST_SUITE_P(Answers, Form2106AnswerTest,
                         ::testing::Values(OffDutyCase{"Yes", 'Y', "YES"},
                                           OffDutyCase{"No", 'N', "NO "},
                                           OffDutyCase{"Blank", ' ', "N/A"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupportingFormPrintTest, Form2106PageOneColumnsAndBoxes) {
  GetRec(&g_screenRecord, "2106AT");
  RecordDescriptor& f = g_screenRecord;
  f.text[0] = 'T';
  f.text[3] = 'Y';
  // 1995 Form 2106: meals of 1,001 unreimbursed, line 9 column B = 50%,
  // rounded, 501; column A 2,000 less reimbursements of 3,000 is (1,000).
  f.values[4] = 2000;
  f.values[7] = 2000;
  f.values[13] = 3000;
  f.values[21] = -1000;
  f.values[5] = 1001;
  f.values[6] = 1001;
  f.values[25] = 1001;
  f.values[27] = 501;
  f.values[29] = 501;
  PutRec(&g_screenRecord, 1);
  Lines lines = Print(PrintHandler_F2106P1, kLayout_F2106P1, Run{.instance = 'T'});
  std::string line8 = LineStarting(lines, " 8 Subtract");
  EXPECT_EQ(Columns(line8, 52, 12), "     (1,000)");
  EXPECT_EQ(Columns(line8, 68, 12), Right("1,001 "));
  std::string line9 = LineStarting(lines, "   -0-).  In Column B");
  EXPECT_EQ(Columns(line9, 52, 12), std::string(12, ' '));
  EXPECT_EQ(Columns(line9, 68, 12), Right("501 "));
  EXPECT_EQ(Amount(lines, "   Also, enter the total"), Right("501 "));
  EXPECT_NE(LineStarting(lines, "   [X] Qualified performing artist").size(), 0u);
  EXPECT_NE(LineStarting(lines, "   [ ] Impairment-related").size(), 0u);
}

// --- Form 2119 --------------------------------------------------------------

TEST_F(SupportingFormPrintTest, Form2119BoxesFollowTheAnswers) {
  EXPECT_TRUE(Print(PrintHandler_F2119, kLayout_F2119).empty());
  GetRec(&g_screenRecord, "2119A");
  RecordDescriptor& f = g_screenRecord;
  f.text[0] = 'Y';  // 2
  f.text[1] = 'N';  // 3
  f.text[3] = 'S';  // 10: your spouse
  f.text[4] = 'Y';  // 11
  f.text[5] = 'B';  // 12: both
  f.values[12] = 150000;
  f.values[13] = 125000;  // the one-time exclusion of 1995
  PutRec(&g_screenRecord, 1);
  Lines lines = Print(PrintHandler_F2119, kLayout_F2119);
  EXPECT_EQ(Columns(LineStarting(lines, " 2 Have you bought"), 68, 12), "[X]Yes [ ]No");
  EXPECT_EQ(Columns(LineStarting(lines, "   business?"), 68, 12), "[ ]Yes [X]No");
  EXPECT_EQ(Columns(LineStarting(lines, "   replacement period"), 68, 12), "[ ]Yes [ ]No");
  std::vector<std::string> who;
  for (const std::string& l : lines)
    if (l.find("] Your spouse") != std::string::npos) who.push_back(l);
  ASSERT_EQ(who.size(), 2u);
  EXPECT_NE(who[0].find("[ ] You    [X] Your spouse    [ ] Both"), std::string::npos);
  EXPECT_NE(who[1].find("[ ] You    [ ] Your spouse    [X] Both"), std::string::npos);
  EXPECT_EQ(Columns(LineStarting(lines, "   sale?"), 68, 12), "[X]Yes [ ]No");
  EXPECT_EQ(Amount(lines, " 8 Gain on sale"), Right("150,000 "));
  EXPECT_EQ(Amount(lines, "   filing separate return"), Right("125,000 "));
}

// --- Form 3903, the invoice --------------------------------------------------

TEST_F(SupportingFormPrintTest, Form3903AndTheInvoicePrintOnlyWithTheirRecords) {
  EXPECT_TRUE(Print(PrintHandler_F3903, kLayout_F3903).empty());
  EXPECT_TRUE(Print(PrintHandler_INVOICE, kLayout_INVOICE).empty());
  Record("3903A", [](RecordDescriptor& f) {
    f.values[1] = 75;
    f.values[2] = 10;
    f.values[3] = 65;
    f.values[8] = 4200;
  });
  Record("W080", [](RecordDescriptor& f) {
    f.values[record_w080::kPreparationFee] = 150;
    Text(f, record_w080::kCharge1Description, "STATE RETURN");
    f.values[record_w080::kCharge1Amount] = 40;
    f.values[record_w080::kTotalDue] = 190;
    Text(f, record_w080::kNote1, "THANK YOU");
  });
  Lines moving = Print(PrintHandler_F3903, kLayout_F3903);
  EXPECT_EQ(Columns(LineStarting(moving, " 1 Number of miles"), 68, 12), "     75 mi. ");
  EXPECT_EQ(Columns(LineStarting(moving, "   zero"), 68, 12), "     65 mi. ");
  EXPECT_EQ(Amount(moving, "   line 24."), Right("4,200 "));
  Lines invoice = Print(PrintHandler_INVOICE, kLayout_INVOICE);
  EXPECT_EQ(Columns(LineStarting(invoice, "    JOHN Q PUBLIC"), 0, 17), "    JOHN Q PUBLIC");
  EXPECT_EQ(Amount(invoice, "    STATE RETURN"), Right("40 "));
  EXPECT_EQ(Amount(invoice, "Total amount due"), Right("190 "));
  EXPECT_EQ(CountContaining(invoice, "    THANK YOU"), 1);
}

// --- Form 4562 --------------------------------------------------------------

TEST_F(SupportingFormPrintTest, Form4562PageTwoNeedsTheFrontAndPlacesEachVehicleAnswer) {
  Record("4562BA", [](RecordDescriptor& f) { f.text[record_4562b::kLine22aEvidence] = 'Y'; });
  EXPECT_TRUE(Print(PrintHandler_F4562P2, kLayout_F4562P2, Run{.instance = 'A'}).empty());

  Record("4562AA", [](RecordDescriptor& f) {
    f.text[record_4562a::kFormLetter] = 'A';
    f.text[1] = 'Y';  // the general asset account election, no field of the screens
    f.values[record_4562a::kLine5DollarLimitation] = 7500;  // 17,500 less 210,000 - 200,000
  });
  Record("4562CA", [](RecordDescriptor& f) {
    // The printed page numbers these lines one more than the screens and
    // the record source do (the source's line 31 prints as line 32).
    f.text[record_4562c::kLine31Vehicle2OffDuty] = 'Y';   // vehicle (b), line 32
    f.text[record_4562c::kLine33Vehicle6OtherVehicle] = 'N';  // vehicle (f), line 34
    f.text[record_4562c::kLine34NoPersonalUsePolicy] = 'Y';  // line 35
    f.text[record_4562c::kLine38QualifiedDemonstration] = 'N';  // line 39
    f.values[record_4562c::kLine30Vehicle3TotalMiles] = 9000;  // vehicle (c), line 31
  });
  Lines page1 = Print(PrintHandler_F4562P1, kLayout_F4562P1, Run{.instance = 'A'});
  EXPECT_EQ(Columns(LineStarting(page1, "   accounts, check this box"), 74, 1), "X");
  EXPECT_EQ(Amount(page1, " 5 Dollar limitation"), Right("7,500 "));

  Lines page2 = Print(PrintHandler_F4562P2, kLayout_F4562P2, Run{.instance = 'A'});
  EXPECT_EQ(Columns(LineStarting(page2, "23a Do you have evidence"), 73, 3), "YES");
  EXPECT_EQ(Columns(LineStarting(page2, "  b If \"Yes,\""), 73, 3), "   ");
  // The answer rows follow their questions; vehicle k's answer starts at
  // 21 + 9k, its miles end at 25 + 9k.
  auto row = [&](const std::string& question) {
    for (size_t i = 0; i + 1 < page2.size(); ++i)
      if (page2[i].compare(0, question.size(), question) == 0) return page2[i + 1];
    return std::string();
  };
  EXPECT_EQ(Columns(row("32 Was the vehicle available"), 21, 57),
            "         YES" + std::string(45, ' '));
  EXPECT_EQ(Columns(row("34 Is another vehicle"), 21 + 45, 3), "NO ");
  EXPECT_EQ(Columns(row("31 Total miles"), 18, 26), std::string(18, ' ') + "   9,000");
  EXPECT_EQ(Columns(LineStarting(page2, "   of vehicles, including"), 72, 3), "YES");
  EXPECT_EQ(Columns(LineStarting(page2, "   demonstration use"), 72, 3), "NO ");
}

// --- Form 8606 --------------------------------------------------------------

TEST_F(SupportingFormPrintTest, Form8606SignatureLineIsDrawnWithoutAnUnderliningPrinter) {
  Record("8606AS", [](RecordDescriptor& f) {
    f.text[0] = 'S';
    // 1995 Form 8606: basis 10,000 against 30,000 and 10,000 distributed,
    // 25% nontaxable: 2,500; taxable 7,500.
    f.values[23] = 10000;
    f.values[25] = 25;
    f.values[16] = 2500;
    f.values[30] = 7500;
  });
  Lines lines = Print(PrintHandler_F8606, kLayout_F8606, Run{.instance = 'S'});
  EXPECT_EQ(Columns(OwnerLine(lines), 0, 11), "MARY PUBLIC");
  EXPECT_EQ(Columns(LineStarting(lines, "   not enter more than 100%"), 68, 12), "        25 %");
  EXPECT_EQ(Amount(lines, "   distributions for 1995"), Right("2,500 "));
  EXPECT_EQ(Amount(lines, "   here and on Form 1040, line 15b"), Right("7,500 "));
  EXPECT_EQ(LineStarting(lines, "Your signature"), "Your signature " + std::string(60, '_') + " Date");
}

// --- Worksheets -------------------------------------------------------------

TEST_F(SupportingFormPrintTest, PensionColumnsCarryTheirAnswers) {
  Record("W040", [](RecordDescriptor& f) {
    f.text[record_w040::kColABefore1987] = 'Y';
    f.text[record_w040::kColBBefore1987] = 'N';
    // Column (b): 12,000 received, age 56 uses 260 months (1995 worksheet
    // table); cost 26,000 / 260 = 100.00 a month.
    f.values[record_w040::kLine1ColBReceived] = 12000;
    f.values[record_w040::kColBMonths] = 260;
    f.values[record_w040::kLine4ColBPerMonth] = 10000;
    f.values[record_w040::kLine9ColBTaxable] = 10800;
  });
  Lines lines = Print(PrintHandler_PENSION, kLayout_PENSION);
  EXPECT_EQ(Columns(LineStarting(lines, "   Annuity starting date"), 47, 27),
            "YES         NO             ");
  EXPECT_EQ(Columns(LineStarting(lines, " 1 Total pension"), 57, 10), "   12,000 ");
  EXPECT_EQ(Columns(LineStarting(lines, "   Number of months"), 57, 10), "      260 ");
  EXPECT_EQ(Columns(LineStarting(lines, " 4 Divide line 2"), 57, 10), "   100.00 ");
  EXPECT_EQ(Columns(LineStarting(lines, " 9 Taxable amount"), 57, 10), "   10,800 ");
}

TEST_F(SupportingFormPrintTest, SocialSecurityWorksheetMarksLivingApart) {
  Record("W050", [](RecordDescriptor& f) {
    f.text[record_w050::kLivedApart] = 'Y';
    f.text[record_w050::kForm1040Line20aMarker] = 'D';
    f.values[record_w050::kLine8BaseAmount] = 25000;
    f.values[record_w050::kLine18TaxableBenefits] = 1700;
  });
  Lines lines = Print(PrintHandler_SOCSEC, kLayout_SOCSEC);
  std::string line8 = LineStarting(lines, "   married filing separately and you lived with");
  EXPECT_EQ(Columns(line8, 61, 1), "D");
  EXPECT_EQ(Columns(line8, kAmountAt, kAmountWidth), Right("25,000 "));
  EXPECT_EQ(Amount(lines, "   17 here and on Form 1040, line 20b"), Right("1,700 "));
}

struct IraCase {
  const char* name;
  int32_t worksheet;
  bool one, two;
};

class IraWorksheetTest : public SupportingFormPrintTest,
                         public ::testing::WithParamInterface<IraCase> {};

TEST_P(IraWorksheetTest, PrintsTheWorksheetOfTheCaseUsed) {
  const IraCase& c = GetParam();
  int32_t worksheet = c.worksheet;
  Record("W060", [&](RecordDescriptor& f) {
    f.text[record_w060::kCoveredByPlan] = 'Y';
    f.text[record_w060::kSpousalIra] = 'N';
    f.values[record_w060::kWorksheetUsed] = worksheet;
    f.values[record_w060::kDeduction] = 1500;
  });
  Lines lines = Print(PrintHandler_IRA, kLayout_IRA);
  EXPECT_EQ(Columns(LineStarting(lines, "Were you covered"), 73, 3), "YES");
  EXPECT_EQ(Columns(LineStarting(lines, "Spousal IRA"), 73, 3), "NO ");
  EXPECT_EQ(Columns(LineStarting(lines, "Married filing separately"), 73, 3), "   ");
  EXPECT_EQ(Columns(LineStarting(lines, "IRA deduction: Form 1040"), 56, 10), "    1,500 ");
  EXPECT_EQ(CountContaining(lines, "Worksheet 1 - Full deduction"), c.one ? 1 : 0);
  EXPECT_EQ(CountContaining(lines, "Worksheet 2 - Reduced deduction"), c.two ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, IraWorksheetTest,
                         ::testing::Values(IraCase{"NoDeduction", 0, false, false},
                                           IraCase{"Full", 1, true, false},
                                           IraCase{"Reduced", 2, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupportingFormPrintTest, WorksheetsNeedTheirRecords) {
  EXPECT_TRUE(Print(PrintHandler_PENSION, kLayout_PENSION).empty());
  EXPECT_TRUE(Print(PrintHandler_SOCSEC, kLayout_SOCSEC).empty());
  EXPECT_TRUE(Print(PrintHandler_IRA, kLayout_IRA).empty());
}

// --- Order blank ------------------------------------------------------------

TEST_F(SupportingFormPrintTest, OrderBlankMarksFromTheCurrentRecord) {
  std::memcpy(g_options.orderCode, "QF-12345", 8);
  std::memcpy(g_dateText, "12/25/95", 9);
  ClearRecord(&g_screenRecord);
  RecordDescriptor& f = g_screenRecord;
  std::memcpy(f.text + 10, "TX", 2);
  std::memcpy(f.text + 49, "JANE DOE", 8);
  f.text[1] = 'Y';      // the manual
  f.values[8] = 2;      // 5 1/4 inch
  f.values[9] = 3;      // MasterCard
  // One update diskette and one extra, shipped to Texas: 7.50 + 20.00 +
  // 2.00 = 29.50, tax 8.25% = 2.43, total 31.93.
  f.values[0] = 1;
  f.values[10] = 750;
  f.values[19] = 2000;
  f.values[26] = 200;
  f.values[27] = 2950;
  f.values[28] = 243;
  f.values[29] = 3193;
  Lines lines = Print(PrintHandler_ORDER, kLayout_ORDER);
  EXPECT_EQ(Columns(LineStarting(lines, "Order code"), 11, 10), "21QF-12345");
  EXPECT_EQ(Columns(LineStarting(lines, "Order code"), 68, 8), "12/25/95");
  EXPECT_EQ(Columns(LineStarting(lines, "  City"), 39, 2), "TX");
  EXPECT_EQ(Columns(LineStarting(lines, "  Name"), 12, 8), "JANE DOE");
  EXPECT_NE(LineStarting(lines, "     [ ] Backup diskette   [X] Manual   [ ] Guide").size(), 0u);
  EXPECT_EQ(Columns(LineStarting(lines, "  1  1996 Update"), 65, 12), "        7.50");
  EXPECT_EQ(Columns(LineStarting(lines, "     [ ] Backup"), 65, 12), "       20.00");
  EXPECT_EQ(Columns(LineStarting(lines, "     Subtotal"), 65, 12), "       29.50");
  EXPECT_EQ(Columns(LineStarting(lines, "     Total"), 65, 12), "       31.93");
  EXPECT_EQ(LineStarting(lines, "Diskettes:"), "Diskettes:  [ ] 3 1/2 inch   [X] 5 1/4 inch");
  EXPECT_NE(LineStarting(lines, "Payment:    [ ] Check   [ ] VISA   [X] MasterCard   [ ] American").size(), 0u);
  EXPECT_EQ(LineStarting(lines, "Signature"), "Signature " + std::string(47, '_'));
}

TEST_F(SupportingFormPrintTest, OrderBlankIgnoresChoicesOutOfRange) {
  ClearRecord(&g_screenRecord);
  g_screenRecord.values[8] = 40;
  g_screenRecord.values[9] = -3;
  Lines lines = Print(PrintHandler_ORDER, kLayout_ORDER);
  EXPECT_EQ(LineStarting(lines, "Diskettes:"), "Diskettes:  [ ] 3 1/2 inch   [ ] 5 1/4 inch");
  EXPECT_EQ(CountContaining(lines, "[X]"), 0);
  EXPECT_EQ(LineStarting(lines, "Signature"), "Signature " + std::string(47, '_'));
}

}  // namespace
