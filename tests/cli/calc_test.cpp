// qf95 calc on a return imported from JSON gives the Form 1040 lines, the
// diagnostics and the stored records that the calculation gives when the
// same return is typed through the screens and calculated from the menu.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "cli/record_layout.h"
#include "cli_fixture.h"
#include "forms/complete_calculation.h"
#include "forms/diagnostics.h"
#include "forms/schedule_ab_screens.h"
#include "platform/headless.h"
#include "screens/painter.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "storage/block_file.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "utility/taxpayer.h"

namespace {

// Fields of "1040B" that qf95 calc prints, by their JSON names.
const std::pair<const char*, int> kLines[] = {
    {"adjusted_gross_income", 0}, {"taxable_income", 6}, {"tax", 7},      {"total_tax", 39},
    {"total_payments", 51},       {"refund", 53},        {"amount_owed", 55},
};

class CalcTest : public CliTest {
 protected:
  void Type(const char* id, const std::string& script) {
    ASSERT_EQ(GotoScreenById(id, &g_screenIndex), 1) << id;
    RecentFieldsReset();
    plat::headless::Feed(script);
    try {
      RunScreen();
    } catch (const ProgramEnded& e) {
      std::string screen;
      for (const std::string& row : plat::headless::Screen()) screen += row + "\n";
      FAIL() << id << ": " << e.text << "\n" << screen;
    }
  }
  void Select(const char* name) {
    ASSERT_EQ(OpenRet(name), 1);
    GetTpr();
    g_returnSelected = 1;
  }
  void Deselect() {
    CloseRet();
    g_returnSelected = 0;
  }
};

TEST_F(CalcTest, ImportedAndCalculatedMatchesTypedAndCalculatedFromTheMenu) {
  ASSERT_TRUE(blkOpen("TYPED.T95", 1));
  blkClose();
  Select("TYPED");
  Type("TPI", "JOHN Q<Enter>PUBLIC<Enter>123-45-6789<Enter><Enter><Enter><Enter>1 MAIN ST<Enter>"
              "ANYTOWN ST 12345<Enter>N<Enter><Enter>CLERK<Enter><Enter>1<Enter><PgDn>");
  Type("E", "Y<Enter><PgDn>");
  Type("W2", "A<Enter>T<Enter><Enter><Enter>ACME TOOLS<Enter><Enter>30000<Enter><Enter>3000<Enter><PgDn>");
  Type("AM", "DOCTOR<Enter>1200<Enter><PgDn>");
  Deselect();

  cli::Run exported = Qf95({"export", "TYPED"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  cli::WriteFileBytes(Path("typed.json"), exported.out);
  ASSERT_EQ(Qf95({"import", "typed.json", "IMPORTED"}).status, 0);

  // The menu's calculation: the screen "CALC" painted, then the calculation.
  Select("TYPED");
  ASSERT_EQ(GotoScreenById("CALC", &g_screenIndex), 1);
  ClearScreen();
  PaintScreen(g_screens[g_screenIndex].definition->packed);
  RunCalculationScreen();
  std::vector<int> diagnostics;
  for (int i = 0; i < DiagnosticCount(); ++i) diagnostics.push_back(DiagnosticAt(i));
  GetRec(&g_workRecord2, "1040B");
  std::vector<int32_t> page2(g_workRecord2.values, g_workRecord2.values + g_workRecord2.n);
  Deselect();

  cli::Run calc = Qf95({"calc", "IMPORTED", "--json"});
  ASSERT_EQ(calc.status, 0) << calc.err;
  auto result = nlohmann::json::parse(calc.out);
  for (auto [name, field] : kLines) EXPECT_EQ(result["form1040"][name], page2[size_t(field)]) << name;
  std::vector<int> reported;
  for (const auto& d : result["diagnostics"]) {
    reported.push_back(d["code"]);
    EXPECT_EQ(d["message"], DiagnosticMessage(d["code"]));
  }
  EXPECT_EQ(reported, diagnostics);
  EXPECT_EQ(Differences(ReadReturn("IMPORTED"), ReadReturn("TYPED")), "") << "the calculation stored the same records";
  EXPECT_GT(page2[0], 0) << "the typed wages reached the adjusted gross income";

  cli::Run text = Qf95({"calc", "IMPORTED"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Complete calculation of IMPORTED.T95"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Line 32  Adjusted gross income"), std::string::npos) << text.out;
  EXPECT_EQ(text.err, "") << "the calculation draws nothing on the terminal";
}

// Form 2210 compares the balance-due date with today, which qf95 calc takes
// from the clock (QFIL95_CLOCK here) as the program's start-up does: wages
// of 30,000 with nothing withheld leave a balance due, paid 04/15/96.
TEST_F(CalcTest, TheBalanceDueDateIsComparedWithToday) {
  const char* json = R"({"records": [
      {"form": "W010", "instance": "A", "texts": [{"position": 1, "text": "T"}],
       "amounts": [{"field": 12, "value": "30000"}]},
      {"form": "2210A", "texts": [{"position": 84, "text": "041596"}]}]})";
  ASSERT_EQ(Qf95({"import", "-", "LATE"}, json).status, 0);
  struct Case {
    const char* clock;
    bool paidLate;  // diagnostic 21: the date lies before today
  } cases[] = {{"1996-04-10 09:30", false}, {"1996-04-15 23:59", false}, {"1996-05-01 08:00", true}};
  for (const Case& c : cases) {
    setenv("QFIL95_CLOCK", c.clock, 1);
    cli::Run calc = Qf95({"calc", "LATE", "--json"});
    unsetenv("QFIL95_CLOCK");
    ASSERT_EQ(calc.status, 0) << calc.err;
    bool late = false;
    const auto result = nlohmann::json::parse(calc.out);
    for (const auto& d : result["diagnostics"]) late = late || d["code"] == 21;
    EXPECT_EQ(late, c.paidLate) << c.clock << ": " << calc.out;
  }
}

// calc --json lists every line of Form 1040 and the computed lines of the
// other forms, each with its form, line and label. Wages 30,000 and
// Schedule B interest 500, no taxpayer record (no exemption): line 37 is
// 30,500 - 3,900 = 26,600, whose tax in the 1995 Tax Table (single,
// 26,600-26,650) is 4,420.
TEST_F(CalcTest, JsonGivesEveryLineWithFormLineAndLabel) {
  const char* json = R"({"version": 2, "records": [
      {"form": "W2", "instance": "A", "texts": [{"position": 1, "text": "T"}], "amounts": [{"field": 12, "value": 30000}]},
      {"form": "BI", "amounts": [{"field": 2, "value": 500}]}]})";
  ASSERT_EQ(Qf95({"import", "-", "LINES"}, json).status, 0);
  cli::Run calc = Qf95({"calc", "LINES", "--json"});
  ASSERT_EQ(calc.status, 0) << calc.err;
  const auto result = nlohmann::json::parse(calc.out);
  size_t form1040 = 0;
  auto value = [&](const char* form, const char* record, const char* line) {
    for (const auto& l : result["lines"])
      if (l["form"] == form && l["record"] == record && l["line"] == line) return l["value"].get<int>();
    return -1;
  };
  for (const auto& l : result["lines"]) {
    EXPECT_FALSE(l["label"].get<std::string>().empty()) << l.dump();
    form1040 += l["form"] == "1040";
  }
  size_t declared = 0;
  for (const char* code : {"1040A", "1040B"})
    for (int i = 0; i < FindRecordSource(code)->fieldCount; ++i) declared += FindRecordSource(code)->fields[i].amount;
  EXPECT_EQ(form1040, declared) << "every amount of both pages, zero or not";
  EXPECT_EQ(value("1040", "1040A", "8a"), 500);
  EXPECT_EQ(value("1040", "1040B", "32"), 30500);
  EXPECT_EQ(value("1040", "1040B", "37"), 26600);
  EXPECT_EQ(value("1040", "1040B", "38"), 4420);
  EXPECT_EQ(value("Schedule B", "B010", "4"), 500);
}

}  // namespace
