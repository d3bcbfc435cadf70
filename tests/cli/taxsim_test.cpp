// qf95 taxsim: the research calculator's CSV columns for 1995. Over the
// committed file of 300 generated rows (tests/cli/data/taxsim_1995.csv: a
// fixed-seed mix of filing statuses, ages, dependents, wages,
// self-employment, interest, dividends, gains and losses, other income,
// pensions, benefits and itemized deductions), its answers are those of
// qf95 batch on the same returns written as JSON; its refusals; and every
// input column is documented.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path kSource = fs::path(__FILE__).parent_path();

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string l; std::getline(s, l);) lines.push_back(l);
  return lines;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream s(line);
  for (std::string c; std::getline(s, c, ',');) cells.push_back(c);
  return cells;
}

int Value(const Json& answer, const std::string& record, const std::string& label) {
  for (const Json& l : answer["lines"])
    if (l["record"] == record && l["label"] == label) return l["value"];
  return 0;
}

class TaxsimTest : public CliTest {};

TEST_F(TaxsimTest, SameFiguresAsBatchOnTheSameReturns) {
  const std::string rows = cli::FileBytes((kSource / "data/taxsim_1995.csv").string());
  ASSERT_FALSE(rows.empty());
  cli::WriteFileBytes(Path("rows.csv"), rows);
  cli::Run taxsim = Qf95({"taxsim", "rows.csv"});
  ASSERT_EQ(taxsim.status, 0) << taxsim.err;
  cli::Run returns = Qf95({"taxsim", "--json", "rows.csv"});
  ASSERT_EQ(returns.status, 0) << returns.err;
  cli::Run batch = Qf95({"batch"}, returns.out);
  ASSERT_EQ(batch.status, 0) << batch.err;

  std::vector<std::string> out = Lines(taxsim.out), answers = Lines(batch.out);
  ASSERT_EQ(out.size(), Lines(rows).size()) << "a header and one row per input row";
  ASSERT_EQ(answers.size(), out.size() - 1);
  std::vector<std::string> header = Cells(out[0]);
  auto column = [&](const std::string& name) {
    for (size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return size_t(0);
  };
  const std::string b = "1040B";
  for (size_t r = 1; r < out.size(); ++r) {
    std::vector<std::string> cells = Cells(out[r]);
    Json answer = Json::parse(answers[r - 1]);
    ASSERT_EQ(answer["name"], "T" + cells[column("taxsimid")]);
    auto expect = [&](const char* name, int value) {
      EXPECT_EQ(cells[column(name)], std::to_string(value)) << "row " << r << ", " << name;
    };
    expect("v10", Value(answer, b, "Amount from line 31 (adjusted gross income)"));
    expect("v13", Value(answer, b, "Standard deduction (chart or worksheet)"));
    expect("v14", Value(answer, b, "Exemptions: $2,500 x line 6e (worksheet if line 32 > $86,025)"));
    expect("v18", Value(answer, b, "Taxable income. Line 35 minus line 36 (not less than 0)"));
    expect("v19", Value(answer, b, "Tax"));
    expect("fiitax", Value(answer, b, "Total tax. Add lines 46 through 53 and the dotted line") -
                         Value(answer, b, "Self-employment tax (Schedule SE)") -
                         Value(answer, b, "Earned income credit (EIC Worksheets)"));
  }
}

// Single, wages 30,000.00, interest 500: taxable income 30,500 - 3,900 -
// 2,500 = 24,100, tax from the 1995 Tax Table (24,100-24,150) 3,720; the
// next 100 dollars of wages are taxed at 28%; wages below the social
// security base pay 7.65% twice: 4,590.00.
TEST_F(TaxsimTest, OneRowWorkedByHand) {
  cli::Run run = Qf95({"taxsim"}, "taxsimid,year,mstat,page,pwages,intrec,idtl\n7,1995,1,40,30000,500,2\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> out = Lines(run.out);
  ASSERT_EQ(out.size(), 2u) << run.out;
  EXPECT_EQ(out[1], "7,1995,0,3720,0,4590.00,28.00,0,15.30,30500,0,0,3900,2500,0,24100,3720,0,0,0,3720");
}

// Qualifying children and child care, worked from the 1995 Form 1040,
// Schedule EIC, the EIC table and Form 2441.
// Row 8: head of household, one child (dep18, dep13), wages 11,000, care
// 1,000. Taxable income 11,000 - 5,750 - 2 x 2,500 = 250, Tax Table
// (250-275) 39. Form 2441: AGI 11,000 is over 10,000, not over 12,000, so
// 29% of 1,000 = 290 on line 41, more than line 40, so line 45 is 0. EIC
// table, one child, 11,000: the maximum 2,094 (AGI below 11,290); income
// tax less the credit -2,094. The next 100 dollars leave line 45 at 0 and
// the credit at its maximum: rate 0.
// Row 9: joint, two children under 13 not taken for the EIC, wages 25,000
// and 15,000, care 6,000. Taxable income 40,000 - 6,550 - 4 x 2,500 =
// 23,450, Tax Table (23,450-23,500) 3,521. Form 2441: expenses limited to
// 4,800 for two, AGI over 28,000: 20%, 960; 3,521 - 960 = 2,561. Income
// over the EIC limit. The next 100 dollars: 3,536 - 3,521 = 15%.
TEST_F(TaxsimTest, ChildrenAndChildCareWorkedByHand) {
  cli::Run run = Qf95({"taxsim"},
                      "taxsimid,year,mstat,page,sage,depx,dep13,dep17,dep18,pwages,swages,childcare,idtl\n"
                      "8,1995,1,30,0,1,1,1,1,11000,0,1000,2\n"
                      "9,1995,2,40,38,2,2,2,0,25000,15000,6000,2\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> out = Lines(run.out);
  ASSERT_EQ(out.size(), 3u) << run.out;
  EXPECT_EQ(out[1], "8,1995,0,-2094,0,1683.00,0.00,0,15.30,11000,0,0,5750,5000,0,250,39,290,2094,0,39");
  EXPECT_EQ(out[2], "9,1995,0,2561,0,6120.00,15.00,0,15.30,40000,0,0,6550,10000,0,23450,3521,960,0,0,3521");
}

// Social security benefits, worked from the 1995 Social Security Benefits
// Worksheet: single, 70, wages 30,000, benefits 10,000. Half the benefits
// and the wages 35,000; over the 25,000 base by 10,000 and over 34,000 by
// 1,000: 85% of 1,000 = 850 plus the smaller of half the benefits and half
// of 9,000 (4,500) = 5,350, less than 85% of the benefits: v12 5,350, AGI
// 35,350. Standard deduction single and 65: 3,900 + 950 = 4,850; taxable
// 35,350 - 4,850 - 2,500 = 28,000, Tax Table (28,000-28,050) 4,812. The
// next 100 dollars of wages add 85 of benefits: 28% of 185 = 42%.
TEST_F(TaxsimTest, SocialSecurityBenefitsWorkedByHand) {
  cli::Run run = Qf95({"taxsim"}, "taxsimid,year,mstat,page,pwages,gssi,idtl\n3,1995,1,70,30000,10000,2\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> out = Lines(run.out);
  ASSERT_EQ(out.size(), 2u) << run.out;
  EXPECT_EQ(out[1], "3,1995,0,4812,0,4590.00,42.00,0,15.30,35350,0,5350,4850,2500,0,28000,4812,0,0,0,4812");
}

// Rows asking for different detail: every row has the header's columns.
TEST_F(TaxsimTest, EveryRowHasTheColumnsOfTheHeader) {
  for (const char* rows : {"1,1995,1,30000,0\n2,1995,1,30000,2\n", "1,1995,1,30000,2\n2,1995,1,30000,0\n"}) {
    cli::Run run = Qf95({"taxsim"}, std::string("taxsimid,year,mstat,pwages,idtl\n") + rows);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> out = Lines(run.out);
    ASSERT_EQ(out.size(), 3u) << run.out;
    auto cells = [](const std::string& line) { return std::count(line.begin(), line.end(), ',') + 1; };
    EXPECT_EQ(cells(out[1]), cells(out[0])) << run.out;
    EXPECT_EQ(cells(out[2]), cells(out[0])) << run.out;
  }
}

// A taxsimid too long for a return name leaves the return to be named by
// its line.
TEST_F(TaxsimTest, JsonNamesOnlyWhatMakesAReturnName) {
  cli::Run run = Qf95({"taxsim", "--json"}, "taxsimid,year,mstat,pwages\n7,1995,1,100\n123456789,1995,1,100\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> out = Lines(run.out);
  ASSERT_EQ(out.size(), 2u) << run.out;
  EXPECT_NE(out[0].find("\"name\":\"T7\""), std::string::npos) << out[0];
  EXPECT_EQ(out[1].find("\"name\""), std::string::npos) << out[1];
  EXPECT_EQ(Qf95({"batch"}, run.out).status, 0);
}

TEST_F(TaxsimTest, RefusesWhatItCannotCalculate) {
  cli::Run unknown = Qf95({"taxsim"}, "taxsimid,year,state,pwages\n1,1995,5,100\n");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown column \"state\"; the columns are taxsimid year"), std::string::npos)
      << unknown.err;
  EXPECT_EQ(unknown.out, "");
  cli::Run year = Qf95({"taxsim"}, "taxsimid,year,mstat,pwages\n1,1994,1,100\n2,1995,1,100\n");
  EXPECT_EQ(year.status, 2);
  EXPECT_NE(year.err.find("line 2: year 1994: this calculator is for 1995 only"), std::string::npos) << year.err;
  EXPECT_EQ(Lines(year.out).size(), 2u) << "the 1995 row is still answered";
}

TEST_F(TaxsimTest, EveryColumnIsDocumented) {
  std::string readme = cli::FileBytes((kSource / "../../cli/README.md").string());
  size_t start = readme.find("## Research calculator columns");
  ASSERT_NE(start, std::string::npos);
  std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
  for (std::string c : Cells(Lines(cli::FileBytes((kSource / "data/taxsim_1995.csv").string()))[0]))
    EXPECT_NE(section.find("`" + c + "`"), std::string::npos) << c;
  for (const char* c : {"fiitax", "fica", "frate", "ficar", "v10", "v18", "v19", "v25", "v28"})
    EXPECT_NE(section.find(std::string("`") + c + "`"), std::string::npos) << c;
}

}  // namespace
