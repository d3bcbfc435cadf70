// The marks that print handlers write into the work area: check marks and
// words from Y/N answers, blank-fill, plain text, amount fields and the
// owner's header.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "print/print_layout.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "storage/record.h"

namespace {

class PrintMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_printRun = PrintRunState{};
    std::memset(g_printWork.s, '?', sizeof g_printWork.s);
    std::memset(g_printWork.n, 0, sizeof g_printWork.n);
    ClearRecord(&g_screenRecord);
    ClearRecord(&g_taxpayerRecord);
  }
  void TearDown() override { g_printRun = PrintRunState{}; }

  static std::string Work(int at, int count) { return std::string(g_printWork.s + at, count); }
  static void Answer(int k, char c) { g_screenRecord.text[k] = c; }
};

struct AnswerCase {
  char answer;
  const char* x;
  const char* yn;
  const char* yes;
};

TEST_F(PrintMarksTest, AnswerMarksForEveryKindOfAnswer) {
  const AnswerCase cases[] = {
      {'Y', "X", "X ", "YES"},
      {'N', " ", " X", "NO "},
      {' ', " ", "  ", "   "},
      {'S', " ", "  ", "   "},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(std::string("answer '") + c.answer + "'");
    Answer(7, c.answer);
    MarkX(0, 7);
    MarkYN(10, 7);
    MarkYES(20, 7);
    EXPECT_EQ(Work(0, 1), c.x);
    EXPECT_EQ(Work(10, 2), c.yn);
    EXPECT_EQ(Work(20, 3), c.yes);
  }
}

TEST_F(PrintMarksTest, MarksReadTheRecordTheyAreGiven) {
  g_workRecord.text[3] = 'Y';
  g_screenRecord.text[3] = 'N';
  MarkYES(0, g_workRecord, 3);
  EXPECT_EQ(Work(0, 3), "YES");
}

TEST_F(PrintMarksTest, NonZeroMarksOnlyAValueThatIsNotZero) {
  g_printWork.s[0] = g_printWork.s[1] = ' ';
  g_screenRecord.values[5] = -3;
  MarkNZ(0, 5);
  MarkNZ(1, 6);
  EXPECT_EQ(Work(0, 2), "X ");
}

TEST_F(PrintMarksTest, BlankFillIsDotsInFullTextAndSpacesInDataOnly) {
  FillBlank(0, 3);
  EXPECT_EQ(Work(0, 3), std::string(3, char(kBlankFillDots)));
  g_printRun.dataOnly = true;
  FillBlank(0, 3);
  EXPECT_EQ(Work(0, 3), "   ");
}

TEST_F(PrintMarksTest, PlainTextSetsBitSeven) {
  PutPlain(0, "27 ");
  EXPECT_EQ(uint8_t(g_printWork.s[0]), uint8_t('2' | 0x80));
  EXPECT_EQ(uint8_t(g_printWork.s[2]), kPlainSpace);
  EXPECT_EQ(g_printWork.s[3], '?');
}

TEST_F(PrintMarksTest, AmountFieldsStandRightAlignedWithSpacesShortened) {
  const char fill = char(kBlankFillDots);
  AmountField(0, 9, "###,###", 1234);
  EXPECT_EQ(Work(0, 9), std::string(3, fill) + " 1,234");
  // The Form 2441 picture: the floating "$" and the inner blanks close up.
  AmountField(20, 17, " PYE $###,###. ", 48);
  EXPECT_EQ(Work(20, 17), std::string(7, fill) + " PYE $48. ");
  AmountField(40, 6, "###,###", 0);
  EXPECT_EQ(Work(40, 6), std::string(6, fill));
  EXPECT_EQ(Work(46, 1), "?");
}

TEST_F(PrintMarksTest, OwnerHeaderForTaxpayerOrSpouse) {
  std::memcpy(g_taxpayerRecord.text + 30, "JOHN", 4);
  std::memcpy(g_taxpayerRecord.text + 51, "PUBLIC", 6);
  std::memcpy(g_taxpayerRecord.text + 190, "111-11-1111", 11);
  std::memcpy(g_taxpayerRecord.text + 326, "DOE", 3);  // spouse without a first name
  std::memcpy(g_taxpayerRecord.text + 201, "222-22-2222", 11);
  std::memset(g_printHeader, '*', kPrintHeaderSize);

  Answer(1, 'T');
  SetOwner(1);
  EXPECT_EQ(std::string(g_printHeader + kHeaderSsnAt, kHeaderSsnLength), "111-11-1111");
  EXPECT_EQ(std::string(g_printHeader + kHeaderNameAt, kHeaderNameLength),
            "JOHN PUBLIC" + std::string(kHeaderNameLength - 11, ' '));

  Answer(1, 'S');
  SetOwner(1);
  EXPECT_EQ(std::string(g_printHeader + kHeaderSsnAt, kHeaderSsnLength), "222-22-2222");
  EXPECT_EQ(std::string(g_printHeader + kHeaderNameAt, 4), "DOE ");
  EXPECT_EQ(g_printHeader[0], '*');  // the rest of the header is left alone
}

}  // namespace
