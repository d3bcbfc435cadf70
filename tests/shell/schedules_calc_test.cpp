// The complete calculation's order with stand-in forms: instance loops
// (modes 11, 12, 13), the W-2 pass, taxpayer/spouse forms and their forced
// records, records written back only when changed, the diagnostics shown,
// stored in "CALC" and kept across a restart, and the calculation status.
#include <string>
#include <vector>

#include "forms/diagnostics.h"
#include "forms/return_operations.h"
#include "schedules_fixture.h"
#include "screens/screen_table.h"

namespace {

std::vector<std::string> g_calls;

std::string KeyNow() { return std::string(g_recordKey, 6); }

// A lettered form: records its modes and the instance it was given.
int LetteredStandIn(int mode) {
  if (mode == kModeCalcInstance) {
    g_calls.push_back("12:" + KeyNow() + ":" + std::to_string(RecordAmount(1)));
  } else {
    g_calls.push_back(std::to_string(mode));
  }
  return 1;
}

// The W-2 pass as the W-2 handler does it: sums box 2 (field 11) per owner.
int32_t g_withheld[2];
int W2StandIn(int mode) {
  if (mode == kModeCalcBegin) g_withheld[0] = g_withheld[1] = 0;
  if (mode == kModeCalcInstance) g_withheld[PersonIndex(RecordText(1))] += RecordAmount(11);
  if (mode == kModeCalcEnd) {
    Summary(summary::kW2FederalWithheld) = g_withheld[0];
    Summary(summary::kW2FederalWithheld + 1) = g_withheld[1];
  }
  g_calls.push_back("W2:" + std::to_string(mode));
  return 1;
}
int TipsStandIn(int mode) {
  if (mode == kModeCompute) {
    g_calls.push_back(std::string("4137:") + RecordText(0));
    PersonIndex(RecordText(0));
  }
  return 1;
}
int W2TotalsStandIn(int mode) {
  if (mode == kModeCompute) g_calls.push_back("W012");
  return 1;
}
// Schedule SE: tax for the taxpayer only; the record is not touched.
int SeStandIn(int mode) {
  if (mode == kModeCompute) {
    int p = PersonIndex(RecordText(0));
    Summary(summary::kSeTax + p) = p == 0 ? 1413 : 0;
  }
  return 1;
}
int g_2119Runs = 0;
int ResidenceStandIn(int mode) {
  if (mode == kModeCompute) ++g_2119Runs;
  return 1;
}
// Form 1040 page 1: AGI from the wages on the page (field 7) and the
// interest and dividends of Schedule B. Page 2: the deduction (field 34)
// is the larger of Schedule A and 3,900.
int Page1StandIn(int mode) {
  if (mode == kModeCompute) {
    RecordAmount(31) = RecordAmount(7) + Summary(summary::kTaxableInterest) +
                       Summary(summary::kOrdinaryDividends);
    Summary(summary::kAgi) = RecordAmount(31);
    g_calls.push_back("E");
  }
  return 1;
}
int Page2StandIn(int mode) {
  if (mode == kModeCompute) {
    RecordAmount(34) = std::max<int32_t>(Summary(summary::kSchATotal), 3900);
    g_calls.push_back("T");
  }
  return 1;
}

class CalcOrderTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    Isolate();
    g_calls.clear();
    g_2119Runs = 0;
  }
  bool Called(const std::string& what) {
    for (const auto& c : g_calls)
      if (c == what) return true;
    return false;
  }
};

TEST_F(CalcOrderTest, InstancesGetModes11To13WithEachRecordLoaded) {
  SetHandler("CN", LetteredStandIn);
  Store("C010 B", {{1, 200}});
  Store("C010 A", {{1, 100}});
  std::string before = FileBytes();
  Calculate();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"11", "12:C010 A:100", "12:C010 B:200", "13"}));
  EXPECT_EQ(Stored("C010 A", 1), 100);
}

TEST_F(CalcOrderTest, W2PassWithTipsBetweenInstancesAndTotals) {
  SetHandler("W2", W2StandIn);
  SetHandler("4137", TipsStandIn);
  SetHandler("W2T", W2TotalsStandIn);
  Summary(summary::kUnreportedTips) = 99;
  Store("W010 A", {{11, 5000}}, " T");
  Store("W010 B", {{11, 700}}, " S");
  EXPECT_EQ(Calculate(), 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"W2:11", "W2:12", "W2:12", "4137:T", "4137:S",
                                               "W2:13", "W012"}));
  EXPECT_EQ(Summary(summary::kUnreportedTips), 0);
  EXPECT_EQ(Summary(summary::kW2FederalWithheld), 5000);
  EXPECT_EQ(Summary(summary::kW2FederalWithheld + 1), 700);
  // The spouse's W-2 on a single return; the spouse's Form 4137 does not
  // exist, so it raises nothing.
  EXPECT_EQ(DiagnosticAt(0), kDiagSpouseW2NotJoint);
  EXPECT_EQ(Trimmed(3), "Not joint return, but \"S\" (spouse) selected on screen \"W2\"");
  EXPECT_FALSE(OnFile("4137AS"));

  // Stored, so that the list is still there after a restart.
  Reopen();
  EXPECT_EQ(Stored("CALC", 0), kDiagSpouseW2NotJoint);
  EXPECT_EQ(Stored("CALC", 1), 0);

  // On a joint return: no diagnostic, and a return without any leaves no
  // "CALC" record.
  SetStatus(2);
  g_calls.clear();
  EXPECT_EQ(Calculate(), 0);
  EXPECT_FALSE(OnFile("CALC"));
}

TEST_F(CalcOrderTest, SelfEmploymentTaxGetsItsScheduleSEWritten) {
  SetHandler("SE", SeStandIn);
  Calculate();
  EXPECT_TRUE(OnFile("S010 T"));
  EXPECT_FALSE(OnFile("S010 S"));
  EXPECT_EQ(DiagnosticCount(), 0);
  // The spouse's Schedule SE on a return that is not joint, with an amount
  // the user typed (other nonfarm profit), stays and is pointed out.
  Store("S010 S", {{24, 10}}, "S");
  Calculate();
  EXPECT_EQ(DiagnosticAt(0), kDiagSpouseScheduleSENotJoint);
  EXPECT_TRUE(OnFile("S010 S"));
}

TEST_F(CalcOrderTest, ValuesReadByEarlierFormsConvergeAndASecondRunChangesNothing) {
  SetHandler("E", Page1StandIn);
  SetHandler("T", Page2StandIn);
  Store("1040A", {{7, 60000}});
  Store("B020", {{1, 2000}});  // dividends, read by page 1
  // Schedule A: real estate tax 8,000, 1,000 of medical expenses under the
  // floor; page 2 reads line 28, which depends on page 1's AGI.
  Store("A010", {{1, 1000}, {9, 8000}});
  Calculate();
  EXPECT_EQ(Summary(summary::kAgi), 62000);
  EXPECT_EQ(Stored("A010", 0), 62000);
  EXPECT_EQ(Stored("A010", 7), 0);
  EXPECT_EQ(Stored("1040B", 34), 8000);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"E", "E", "E", "T", "T", "T", "T", "T"}));

  std::string once = FileBytes();
  CalcTraffic first = LastCalcTraffic();
  Calculate();
  EXPECT_EQ(FileBytes(), once) << "the second calculation changed the return";
  CalcTraffic second = LastCalcTraffic();
  EXPECT_EQ(second.reads, first.reads);
  EXPECT_LT(second.writes, first.writes);
}

TEST_F(CalcOrderTest, UnchangedRecordsAreNotWrittenAndAbsentOnesNotCreated) {
  Store("B020", {{1, 300}, {20, 300}, {24, 300}});
  Calculate();
  CalcTraffic t = LastCalcTraffic();
  // The two Form 1040 pages, the taxpayer record and "CALC" (forced);
  // nothing else changed.
  EXPECT_EQ(t.writes, 4);
  EXPECT_FALSE(OnFile("A010"));
  EXPECT_FALSE(OnFile("B030"));
  EXPECT_EQ(Summary(summary::kOrdinaryDividends), 300);
}

TEST_F(CalcOrderTest, StatusClearedAndForm2119OnlyWhenTheFilingStatusChanged) {
  SetHandler("2119", ResidenceStandIn);
  EXPECT_EQ(SharedText(shared_text::kCalcStatus), 'C') << "a return never calculated";
  Calculate();
  EXPECT_EQ(SharedText(shared_text::kCalcStatus), ' ');
  EXPECT_EQ(SharedText(shared_text::kCalculatedOnce), '1');
  EXPECT_EQ(SharedText(shared_text::kPrevCalcFilingStatus), '1');
  EXPECT_EQ(g_2119Runs, 1);
  Calculate();
  EXPECT_EQ(g_2119Runs, 1);
  SetStatus(3);
  Calculate();
  EXPECT_EQ(g_2119Runs, 2);
  EXPECT_EQ(SharedText(shared_text::kCalcFilingStatus), '3');

  // The status is stored: a restart keeps the return calculated.
  Reopen();
  EXPECT_EQ(SharedText(shared_text::kCalcStatus), ' ');
  EXPECT_EQ(SharedText(shared_text::kCalculatedOnce), '1');
  // Typing into a field needs a new calculation.
  EXPECT_TRUE(Run("AT", "500<Enter><PgDn>"));
  EXPECT_EQ(SharedText(shared_text::kCalcStatus), 'C');
}

TEST_F(CalcOrderTest, SpouseAmountsOnAReturnThatIsNotJoint) {
  Summary(summary::kSchCGross + 1) = 10;
  Summary(summary::kSchFNet + 1) = -5;
  Summary(summary::k2106ScheduleA + 1) = 40;
  EXPECT_EQ(Calculate(), 3);
  EXPECT_EQ(DiagnosticAt(0), kDiagSpouseScheduleCNotJoint);
  EXPECT_EQ(DiagnosticAt(1), kDiagSpouseScheduleFNotJoint);
  EXPECT_EQ(DiagnosticAt(2), kDiagSpouse2106NotJoint);
  EXPECT_EQ(Trimmed(5), "Not joint return, but \"S\" (spouse) selected on Form 2106");
  SetStatus(2);
  EXPECT_EQ(Calculate(), 0);
}

}  // namespace
