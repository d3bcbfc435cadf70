// RaiseDiagnostic: silent outside the complete calculation; while collecting,
// each code once, at most twenty stored, each new one shown on its row.
#include "forms/diagnostics.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "ui/terminal.h"

namespace {

class DiagnosticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::Start([] { FAIL() << "no key expected"; });
    InitScreen();
    ClearScreen();
  }
  void TearDown() override { EndCollectingDiagnostics(); }
  static std::string Row(int row) { return plat::headless::Screen()[row]; }
  static std::string Start(int row, size_t n) { return Row(row).substr(0, n); }
  static std::string Padded(std::string text) { return text + std::string(80 - text.size(), ' '); }
};

TEST_F(DiagnosticsTest, NothingHappensOutsideTheCompleteCalculation) {
  BeginCollectingDiagnostics();
  RaiseDiagnostic(kDiagMayOwePenalty);
  EndCollectingDiagnostics();
  ClearScreen();
  RaiseDiagnostic(kDiagNeed8606);
  EXPECT_EQ(DiagnosticCount(), 1);
  EXPECT_EQ(DiagnosticAt(0), kDiagMayOwePenalty);
  for (int row = 0; row < 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
}

TEST_F(DiagnosticsTest, EachCodeOnceInOrderOnItsRow) {
  BeginCollectingDiagnostics();
  RaiseDiagnostic(kDiagNeed6251For2441);
  RaiseDiagnostic(kDiagSpouseW2NotJoint);
  RaiseDiagnostic(kDiagNeed6251For2441);  // Form 2441 computed a second time
  EXPECT_EQ(DiagnosticCount(), 2);
  EXPECT_EQ(DiagnosticAt(0), 8);
  EXPECT_EQ(DiagnosticAt(1), 12);
  EXPECT_EQ(DiagnosticAt(2), 0);
  EXPECT_EQ(Row(3), Padded("You need to complete Form 6251 for Form 2441 Worksheet."));
  EXPECT_EQ(Row(4), Padded("Not joint return, but \"S\" (spouse) selected on screen \"W2\""));
  EXPECT_EQ(Row(5), std::string(80, ' '));
}

TEST_F(DiagnosticsTest, TwentyStoredAndLaterOnesOnlyShownOnRow22) {
  BeginCollectingDiagnostics();
  for (int code = 1; code <= 22; ++code) RaiseDiagnostic(code);
  EXPECT_EQ(DiagnosticCount(), kMaxStoredDiagnostics);
  EXPECT_EQ(DiagnosticAt(19), 20);
  EXPECT_EQ(Start(22, 46), "Must enter PARENT's filing status on Form 8615");
  RaiseDiagnostic(21);  // not stored, so shown again
  EXPECT_EQ(Start(22, 30), "On Form 2210, date amount due ");
  // Codes outside the table are ignored; a new calculation starts empty.
  RaiseDiagnostic(0);
  RaiseDiagnostic(30);
  BeginCollectingDiagnostics();
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(DiagnosticsTest, UnpaintedTheListStillFills) {
  SetDiagnosticsPainted(false);
  BeginCollectingDiagnostics();
  RaiseDiagnostic(kDiagNeed6251For2441);
  RaiseDiagnostic(kDiagSpouseW2NotJoint);
  SetDiagnosticsPainted(true);
  EXPECT_EQ(DiagnosticCount(), 2);
  EXPECT_EQ(DiagnosticAt(1), kDiagSpouseW2NotJoint);
  for (int row = 0; row < 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
  RaiseDiagnostic(kDiagMayOwePenalty);  // painted again once switched back
  EXPECT_EQ(Start(5, 10), "You may ow");
}

TEST(DiagnosticMessageTest, Table) {
  EXPECT_STREQ(DiagnosticMessage(2), "");
  EXPECT_STREQ(DiagnosticMessage(4), "");
  EXPECT_STREQ(DiagnosticMessage(0), "");
  EXPECT_STREQ(DiagnosticMessage(30), "");
  EXPECT_STREQ(DiagnosticMessage(1), "You may qualify for Earned Income Credit.  Go to screen EIC.");
  EXPECT_STREQ(DiagnosticMessage(27), "Form 1040: Neither line 6a or line 33b checked");
  EXPECT_STREQ(DiagnosticMessage(28), "On Form 2210, dated payments differ from Form 1040 line 56 estimates");
  EXPECT_STREQ(DiagnosticMessage(29), "Form 1040: Dependents listed on line 6c differ from number entered");
}

}  // namespace
