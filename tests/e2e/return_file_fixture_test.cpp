// The return file that a scripted session writes, kept as a committed copy:
// a new return with the taxpayer screen, a W-2, a Schedule C business, a
// Schedule F farm, the exemption box and the complete calculation, typed
// through the real program and saved by leaving it. Any change to what the
// program computes or how it stores a record shows up as a byte that differs.
//
// After a deliberate change of the file format, rewrite the copy with
//   QFIL_REWRITE_FIXTURES=1 test_e2e --gtest_filter='ReturnFileFixture.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/harness.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A new return SMITH, single, with the taxpayer screen filled in.
const std::string kTaxpayer =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";
// W-2 "A" of the taxpayer: wages, withholding, social security wages and tax.
const std::string kW2 =
    "<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>30000<Enter><Enter>4000<Enter>30000<Enter>1860<Enter>";
// Schedule C "A": the name page, receipts, returns, other income, two
// expenses, then the remaining pages walked.
const std::string kScheduleC =
    "<A-s>cA<Enter>T<Tab>Consulting<Tab>8742<Tab>Smith Consulting<Tab><Tab><Tab><Tab>X<Tab>"
    "<Tab><Tab><Tab><Tab><Tab>N<Tab>Y<Tab>"
    "<PgDn>25000<Enter><Enter>500<Enter>1200<Enter>"
    "<PgDn>800<Enter><Enter>300<Enter><PgDn><PgDn><PgDn>";
// Schedule F "A": the farm page, three income lines and two expenses.
const std::string kScheduleF =
    "<A-s>fA<Enter>T<Tab>Green Acres<Tab>Corn<Tab>120<Tab>Y<Tab>N<Tab><Tab>Y<Tab>"
    "<PgDn>2000<Enter>1500<Enter>18000<Enter>"
    "<PgDn>3000<Enter>700<Enter>";
// The exemption box, the complete calculation, then leaving the program.
const std::string kFinish = "<A-1>eY<Enter><A-o>c<dump><A-f>x";

TEST(ReturnFileFixture, ScriptedReturnWritesTheKeptBytes) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run(kTaxpayer + kW2 + kScheduleC + kScheduleF + kFinish, {}, dir);
  ASSERT_EQ(r.status, 0) << r.errors;
  ASSERT_EQ(r.screens.size(), 1u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("Complete Calculation"));

  std::string written = Bytes(fs::path(dir) / "SMITH.T95");
  fs::path kept = fs::path(QFIL_SOURCE_DIR) / "tests/e2e/fixtures/SMITH.T95";
  if (std::getenv("QFIL_REWRITE_FIXTURES")) {
    std::ofstream(kept, std::ios::binary) << written;
    GTEST_SKIP() << "rewrote " << kept;
  }
  std::string expected = Bytes(kept);
  ASSERT_FALSE(expected.empty()) << "missing " << kept;
  ASSERT_EQ(written.size(), expected.size());
  for (size_t i = 0; i < written.size(); ++i)
    ASSERT_EQ(written[i], expected[i]) << "first difference at byte " << i;
  fs::remove_all(dir);
}

}  // namespace
