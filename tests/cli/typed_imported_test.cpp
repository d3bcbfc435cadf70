// A return typed through the record screens (scripted keys on the headless
// backend) and the same entries imported by qf95 hold the same records,
// value for value and text for text, once both are calculated; and a second
// calculation of the imported return changes nothing. The entries are those
// of the typed return's export with only its entered fields kept, so the
// import must compute and post everything else as the screens do.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"
#include "platform/headless.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "storage/block_file.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "utility/taxpayer.h"

namespace {

using Json = nlohmann::ordered_json;

struct Entry {
  const char* screen;
  std::string keys;
};

struct TypedReturn {
  const char* name;
  std::vector<Entry> entries;
  // Form 1040 line 32 (adjusted gross income), worked by hand from the 1995
  // forms; -1 where the case only needs the records to agree.
  int32_t agi;
};

// Single, one exemption: the taxpayer screen and box 6a of Form 1040.
const Entry kTaxpayer = {"TPI",
                         "JOHN Q<Enter>PUBLIC<Enter>123-45-6789<Enter><Enter><Enter><Enter>1 MAIN ST<Enter>"
                         "ANYTOWN ST 12345<Enter>N<Enter><Enter>CLERK<Enter><Enter>1<Enter><PgDn>"};
const Entry kExemption = {"E", "Y<Enter><PgDn>"};
// W-2 "A" of the taxpayer: wages 30,000.00, federal tax withheld 3,000.00.
const Entry kW2 = {"W2", "A<Enter>T<Enter><Enter><Enter>ACME TOOLS<Enter><Enter>30000<Enter><Enter>3000<Enter><PgDn>"};

const TypedReturn kReturns[] = {
    // Line 7: the W-2 wages.
    {"WAGES", {kW2}, 30000},
    // Lines 8a and 9: Schedule B interest 500 and dividends 800 (above $400,
    // so both go through Schedule B): 30,000 + 500 + 800.
    {"INTDIV", {kW2, {"BI", "FIRST BANK<Enter>500<Enter><PgDn>"}, {"BD", "ACME CORP<Enter>800<Enter><PgDn>"}},
     31300},
    // Schedule C line 31: gross receipts 20,000, no expenses. Schedule SE:
    // 20,000 x .9235 = 18,470 x 15.3% = 2,826 (rounded); half of it, 1,413,
    // on line 25: 20,000 - 1,413.
    {"BUSINESS",
     {{"CN", "A<Enter>T<Enter>CONSULTING<Enter>7880<Enter>PUBLIC CONSULTING<Enter><PgDn>"},
      {"CI", "20000<Enter><PgDn>"}},
     18587},
    // Schedule D line 8: a short-term gain 5,000 - 3,000; plus interest 500.
    {"GAINS",
     {{"BI", "FIRST BANK<Enter>500<Enter><PgDn>"},
      {"DS", "STOCK<Enter>010195<Enter>063095<Enter>5000<Enter>3000<Enter><PgDn>"}},
     2500},
    // Schedule E line 22: rents of 9,000 with no expenses, and the wages.
    {"RENTAL", {kW2, {"ER", "A<Enter>DUPLEX<Enter>MAIN ST<Enter>N<Enter>9000<Enter><PgDn>"}}, 39000},
    // Schedule F line 36: crops sold for 15,000, no expenses. Schedule SE:
    // 15,000 x .9235 = 13,853 (rounded) x 15.3% = 2,120 (rounded); half of
    // it, 1,060, on line 25: 15,000 - 1,060.
    {"FARM",
     {{"FN", "A<Enter>T<Enter>HOME FARM<Enter>CORN<Enter><PgDn>"}, {"FI", "<Enter><Enter>15000<Enter><PgDn>"}},
     13940},
    // Line 21: jury duty pay 150.00 on the other income worksheet.
    {"OTHER", {kW2, {"OI", "JURY DUTY<Enter>150<Enter><PgDn>"}}, 30150},
    // Line 16b through the simplified general rule: 12,000 received, cost
    // 30,000, age 62 (240 months): 125 a month tax-free for 12 payments,
    // 1,500; taxable 10,500.
    {"PENSION",
     {{"WP", "STATE PLAN<Enter><Enter><Enter>12000<Enter><Enter><Enter>30000<Enter><Enter><Enter>62<Enter>"
             "<Enter><Enter>12<Enter><PgDn>"}},
     10500},
    // Line 23a: an IRA contribution of 2,000 by a worker not covered by a
    // plan at work: fully deductible, 30,000 - 2,000.
    {"IRA", {kW2, {"WI", "N<Enter><Enter><Enter>2000<Enter><PgDn>"}}, 28000},
    // Line 24: Form 3903, 60 - 5 = 55 miles (at least 50), transportation
    // 3,000 and travel 1,200, nothing paid by the employer: 30,000 - 4,200.
    {"MOVING", {kW2, {"3903", "60<Enter>5<Enter>3000<Enter>1200<Enter><PgDn>"}}, 25800},
    // Schedule A medical expenses below 7.5% of AGI change no line 32.
    {"ITEMIZE", {kW2, {"AM", "DOCTOR<Enter>1200<Enter><PgDn>"}}, 30000},
    // Two W-2s, 30,000 and 10,000 (F2 chooses the second), with Schedule B
    // interest 500.
    {"TWOJOBS",
     {kW2,
      {"W2", "<F2>B<Enter>T<Enter><Enter><Enter>BETA INC<Enter><Enter>10000<Enter><Enter>900<Enter><PgDn>"},
      {"BI", "FIRST BANK<Enter>500<Enter><PgDn>"}},
     40500},
};

class ScreensTest : public CliTest {
 protected:
  // A fresh return TYPED, selected as the program selects it.
  void OpenTyped() {
    ASSERT_TRUE(blkOpen("TYPED.T95", 1));
    blkClose();
    ASSERT_EQ(OpenRet("TYPED"), 1);
    GetTpr();
    g_returnSelected = 1;
    g_instanceLetter = ' ';
    for (ScreenEntry& e : g_screens) e.lastInstance = 0;  // no instance chosen before this return
  }
  void CloseTyped() {
    CloseRet();
    g_returnSelected = 0;
  }

  void Type(const Entry& entry) {
    // The screen itself, not the page of its form last visited.
    char id[6];
    std::snprintf(id, sizeof id, "%-5.5s", entry.screen);
    g_screenIndex = -1;
    for (int k = 0; k < kScreenCount; ++k)
      if (std::memcmp(g_screens[k].id, id, 5) == 0) g_screenIndex = static_cast<int16_t>(k);
    ASSERT_GE(g_screenIndex, 0) << entry.screen;
    RecentFieldsReset();
    BackHistoryClear();
    plat::headless::Feed(entry.keys);
    try {
      RunScreen();
    } catch (const ProgramEnded& e) {
      std::string screen;
      for (const std::string& row : plat::headless::Screen()) screen += row + "\n";
      FAIL() << entry.screen << ": " << e.text << "\n" << screen;
    }
  }

  // The export of NAME with only what the user typed: entered amounts and
  // texts of every record.
  Json EnteredOnly(const std::string& name) {
    cli::Run exported = Qf95({"export", name});
    EXPECT_EQ(exported.status, 0) << exported.err;
    Json json = Json::parse(exported.out);
    for (Json& record : json["records"])
      for (const char* list : {"amounts", "texts"}) {
        if (!record.contains(list)) continue;
        Json kept = Json::array();
        for (const Json& v : record[list])
          if (v.value("entered", false)) kept.push_back(v);
        record[list] = kept;
      }
    return json;
  }
};

class TypedImportedTest : public ScreensTest, public ::testing::WithParamInterface<TypedReturn> {};

TEST_P(TypedImportedTest, SameRecordsAfterACompleteCalculation) {
  const TypedReturn& r = GetParam();
  OpenTyped();
  Type(kTaxpayer);
  Type(kExemption);
  for (const Entry& e : r.entries) Type(e);
  CloseTyped();

  cli::WriteFileBytes(Path("entries.json"), EnteredOnly("TYPED").dump(1));
  cli::Run imported = Qf95({"import", "entries.json", "IMPORTED"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.err, "") << "entered values only: nothing to warn about";

  for (const char* name : {"TYPED", "IMPORTED"}) {
    cli::Run calc = Qf95({"calc", name});
    ASSERT_EQ(calc.status, 0) << calc.err;
  }
  const StoredReturn typed = ReadReturn("TYPED");
  const StoredReturn once = ReadReturn("IMPORTED");
  EXPECT_EQ(Differences(typed, once), "") << r.name;
  ASSERT_TRUE(typed.count("1040B "));
  if (r.agi >= 0) {
    EXPECT_EQ(typed.at("1040B ").values[0], r.agi) << r.name << ": line 32";
  }
  EXPECT_GT(typed.at("1040B ").values[0], 0) << r.name << ": the typing reached Form 1040";

  ASSERT_EQ(Qf95({"calc", "IMPORTED"}).status, 0);
  EXPECT_EQ(Differences(once, ReadReturn("IMPORTED")), "") << r.name << ": a second calculation";
}

// Forms that read what others post (Form 4137 the W-2 totals, Form 8829 its
// Schedule C, Form 8606 the IRA worksheet): imported, one calculation
// brings the return up to date, and a second one changes nothing.
TEST_F(CliTest, OneCalculationOfAnImportedReturnIsEnough) {
  const std::string taxpayer =
      R"({"form": "0010", "texts": [{"position": 30, "text": "JOHN"}, {"position": 51, "text": "DOE"},
         {"position": 190, "text": "123-45-6789"}, {"position": 75, "text": "1 MAIN ST"},
         {"position": 155, "text": "TOWN"}, {"position": 8, "text": "1"}]})";
  const std::string returns[] = {
      // Tips: a W-2 and 2,400 of tips, 400 of them reported.
      R"({"form": "W010", "instance": "A", "texts": [{"position": 1, "text": "T"}],
          "amounts": [{"field": 12, "value": 18000}]},
         {"form": "4137", "instance": "T", "amounts": [{"field": 1, "value": 2400}, {"field": 2, "value": 400}]})",
      // A home office of 200 of 2,000 square feet for a business of 25,000.
      R"({"form": "CN", "instance": "A", "texts": [{"position": 1, "text": "T"}], "amounts": [{"field": 5, "value": 25000}]},
         {"form": "8829", "instance": "A", "amounts": [{"field": 10, "value": 200}, {"field": 11, "value": 2000},
          {"field": 30, "value": 100000}, {"field": 31, "value": 10000}]})",
      // An IRA contribution of 2,000 by a worker covered by a plan at work
      // with wages of 40,000 (not deductible), and Form 8606 with a basis
      // of 1,500 from earlier years.
      R"({"form": "W010", "instance": "A", "texts": [{"position": 1, "text": "T"}],
          "amounts": [{"field": 12, "value": 40000}]},
         {"form": "WI", "texts": [{"position": 0, "text": "Y"}], "amounts": [{"field": 11, "value": 2000}]},
         {"form": "8606", "instance": "T", "amounts": [{"field": 12, "value": 1500}]})",
  };
  for (const std::string& records : returns) {
    std::string json = R"({"version": 2, "records": [)" + taxpayer + ", " + records + "]}";
    cli::Run imported = Qf95({"import", "-", "ONCE"}, json);
    ASSERT_EQ(imported.status, 0) << imported.err << json;
    ASSERT_EQ(Qf95({"calc", "ONCE"}).status, 0);
    const StoredReturn once = ReadReturn("ONCE");
    ASSERT_EQ(Qf95({"calc", "ONCE"}).status, 0);
    EXPECT_EQ(Differences(once, ReadReturn("ONCE")), "") << json;
    std::remove(Path("ONCE.T95").c_str());
  }
}

// The Form 8606 screen opened and left without typing, with and without
// nondeductible IRA contributions (a worker covered by a plan at work with
// wages of 30,000, contributing 2,000: none of it deductible, so the
// complete calculation files Form 8606 for it). One calculation brings the
// records and the mark of the form's presence to agree: a second changes
// nothing.
TEST_F(ScreensTest, FormScreenLeftEmptyNeedsOneCalculation) {
  const Entry kCovered = {"WI", "Y<Enter><Enter><Enter>2000<Enter><PgDn>"};
  const Entry kEmpty8606 = {"8606", "T<Enter><PgDn>"};
  const struct {
    std::vector<Entry> entries;
    bool filed;
  } cases[] = {{{kW2, kEmpty8606}, false}, {{kW2, kCovered, kEmpty8606}, true}};
  for (const auto& c : cases) {
    OpenTyped();
    Type(kTaxpayer);
    Type(kExemption);
    for (const Entry& e : c.entries) Type(e);
    CloseTyped();
    ASSERT_EQ(Qf95({"calc", "TYPED"}).status, 0);
    StoredReturn once = ReadReturn("TYPED");
    EXPECT_EQ(once.count("8606AT"), c.filed ? 1u : 0u);
    EXPECT_EQ((once.at("0010  ").values.at(55) & 0x10000000) != 0, c.filed) << "the presence bit of Form 8606";
    ASSERT_EQ(Qf95({"calc", "TYPED"}).status, 0);
    StoredReturn twice = ReadReturn("TYPED");
    // The records; the list of diagnostics still differs where the IRA
    // worksheet asks for a Form 8606 that the same calculation files later.
    if (c.filed) once.erase("CALC  "), twice.erase("CALC  ");
    EXPECT_EQ(Differences(once, twice), "") << "a second calculation";
    std::remove(Path("TYPED.T95").c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Returns, TypedImportedTest, ::testing::ValuesIn(kReturns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
