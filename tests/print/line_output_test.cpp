// Line output byte for byte: small layouts printed to a file with the
// generic printer (no control sequences) and with the LaserJet's sequences,
// checking each pass that EmitLine sends.
#include <gtest/gtest.h>

#include <string>

#include "layout_print_fixture.h"

namespace {

const std::string kMargin = "     ";
std::string Blanks(int n) { return std::string(size_t(n), ' '); }

class LineOutput : public PrintToFile {};

TEST_F(LineOutput, PlainLinesPrintOncePrecededByLineFeedAfterTheFirst) {
  LayoutStream s;
  s.Text("Wages").EndLine().Run(6, '.').Text(" 7").EndLine().Text("8").EndLine().EndSection();
  const std::string lines = kMargin + "Wages\r" + "\n" + kMargin + "...... 7\r" + "\n" + kMargin +
                            "8\r" + "\n";  // a blank line is its LF alone
  EXPECT_EQ(Print(s), lines);
  // The first line of a later section of the same form starts with LF too.
  EXPECT_EQ(Print(s), "\n" + lines);
}

TEST_F(LineOutput, BoldWithoutSequencePrintsTwice) {
  g_printRun.useUnderline = false;
  SetWork(0, "AB");
  LayoutStream s;
  s.Text("Name ").Str(2, 'W', 0).EndSection();
  EXPECT_EQ(Print(s), kMargin + "Name AB\r" + kMargin + Blanks(5) + "AB\r");
}

TEST_F(LineOutput, UnderlineWithoutSequenceIsUnderscoresStruckOver) {
  g_printRun.useBold = false;
  SetWork(0, "AB");
  LayoutStream s;
  s.Text("Name ").Str(2, 'W', 0).EndSection();
  EXPECT_EQ(Print(s), kMargin + "Name __\r" + kMargin + Blanks(5) + "AB\r");
}

TEST_F(LineOutput, BoldAndUnderlineWithoutSequencesTakeThreePasses) {
  SetWork(0, "AB");
  LayoutStream s;
  s.Text("Name ").Str(2, 'W', 0).EndSection();
  EXPECT_EQ(Print(s), kMargin + "Name AB\r" +            // bold pass
                          kMargin + Blanks(5) + "__\r" +  // underline pass
                          kMargin + Blanks(5) + "AB\r");  // overstrike pass
}

TEST_F(LineOutput, LaserJetSequencesWrapEachRun) {
  UseSequences("^[&dD", "^[&d@", "^[(s3B", "^[(s0B");
  SetWork(0, "ABCD");
  LayoutStream s;
  s.Text("Name ").Str(2, 'W', 0).Text(" ").Str(2, 'W', 2).EndSection();
  const std::string bOn = "\033(s3B", bOff = "\033(s0B", uOn = "\033&dD", uOff = "\033&d@";
  EXPECT_EQ(Print(s), kMargin + "Name " + bOn + "AB" + bOff + " " + bOn + "CD" + bOff + "\r" +
                          kMargin + Blanks(5) + uOn + "  " + uOff + " " + uOn + "  " + uOff + "\r");
}

TEST_F(LineOutput, SwitchesOffDropBoldAndUnderline) {
  UseSequences("^[&dD", "^[&d@", "^[(s3B", "^[(s0B");
  g_printRun.useBold = g_printRun.useUnderline = false;
  SetWork(0, "AB");
  LayoutStream s;
  s.Text("Name ").Str(2, 'W', 0).EndSection();
  EXPECT_EQ(Print(s), kMargin + "Name AB\r");
}

TEST_F(LineOutput, ZeroAmountIsUnderlinedBlanksButTheLastColumn) {
  g_printWork.n[3] = 0;
  LayoutStream hidden;
  hidden.Text("Line 7 ").Picture("##,##0").Num('W', 3).EndSection();
  EXPECT_EQ(Print(hidden), kMargin + "Line 7 _____\r");

  LayoutStream shown;
  g_printRun.firstLine = true;
  shown.Text("Line 7 ").Picture("##,##0").Num('W', 3, true).EndSection();
  EXPECT_EQ(Print(shown), kMargin + "Line 7      0\r" +      // bold pass
                              kMargin + Blanks(7) + "_____0\r");  // underline pass
}

TEST_F(LineOutput, AmountsFollowTheirPictureNegativesInParentheses) {
  g_printRun.useBold = g_printRun.useUnderline = false;
  struct Case {
    int32_t value;
    const char* printed;
  } cases[] = {
      {-1234, "(1,234)"},
      {1234, " 1,234"},  // the sign column stays blank and is dropped at the end
      {-5, "    (5)"},
      {1234567, "*******"},  // too long for the picture: never its last digits
      {-123456, "*******"},
  };
  for (const Case& c : cases) {
    g_printWork.n[4] = c.value;
    LayoutStream s;
    s.Text("Line 8 ").Picture("##,###-").Num('W', 4).EndSection();
    g_printRun.firstLine = true;
    EXPECT_EQ(Print(s), kMargin + "Line 8 " + c.printed + "\r") << c.value;
  }
}

TEST_F(LineOutput, DataOnlyFormPrintsOnlyItsVariables) {
  g_printRun.dataOnly = true;
  SetWork(0, "AB");
  g_printWork.n[5] = 42;
  LayoutStream s;
  s.Underline(0, 4).Text("Name ").Str(2, 'W', 0).Run(5, '.').Text(" 7 ").Picture("###").Num('W', 5)
      .EndSection();
  // Bold without a sequence strikes twice; no literal text, no underline.
  std::string line = kMargin + Blanks(5) + "AB" + Blanks(8) + " 42\r";
  EXPECT_EQ(Print(s), line + line);
}

TEST_F(LineOutput, RulePassDrawsItsColumnsFirst) {
  LayoutStream s;
  s.Rule(2, 4).Text("Total").EndSection();
  EXPECT_EQ(Print(s), kMargin + "  ____\r" + kMargin + "Total\r");
}

TEST_F(LineOutput, PlainDataBytesPrintOnceWithoutAttributes) {
  g_printWork.s[0] = char(kBlankFillDots);
  g_printWork.s[1] = char(kPlainSpace);
  g_printWork.s[2] = 'X';
  LayoutStream s;
  s.Str(3, 'W', 0).EndSection();
  EXPECT_EQ(Print(s), kMargin + ". X\r" + kMargin + "  _\r" + kMargin + "  X\r");
}

TEST_F(LineOutput, PlainMarkClearsAttributesUpToTheNextStringVariable) {
  SetWork(0, "AB");
  LayoutStream ranged;
  ranged.Underline(0, 4).Text("Name").EndSection();
  EXPECT_EQ(Print(ranged), kMargin + "____\r" + kMargin + "Name\r");

  LayoutStream plain;
  g_printRun.firstLine = true;
  plain.Plain().Underline(0, 4).Text("Name ").Str(2, 'W', 0).Text(" ").Str(2, 'W', 0).EndSection();
  // Only the second variable is data again.
  EXPECT_EQ(Print(plain), kMargin + "Name AB AB\r" + kMargin + Blanks(8) + "__\r" + kMargin +
                              Blanks(8) + "AB\r");
}

}  // namespace
