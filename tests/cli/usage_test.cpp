// The command line of qf95: usage texts, and the status and message of
// every wrong command line; none of them touches a file.
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace {

struct UsageCase {
  std::vector<std::string> args;
  int status;
  const char* out;  // expected in standard output ("" none)
  const char* err;  // expected in standard error ("" none)
};

const UsageCase kCases[] = {
    {{"--help"}, 0, "Usage: qf95 COMMAND", ""},
    {{"export", "--help"}, 0, "Usage: qf95 export NAME", ""},
    {{"import", "--help"}, 0, "Usage: qf95 import FILE NAME", ""},
    {{"calc", "--help"}, 0, "Usage: qf95 calc NAME [--json]", ""},
    {{"check", "--help"}, 0, "Usage: qf95 check NAME", ""},
    {{}, 2, "", "no command given"},
    {{"frobnicate"}, 2, "", "unknown command \"frobnicate\""},
    {{"export"}, 2, "", "give one return name"},
    {{"export", "A", "B"}, 2, "", "give one return name"},
    {{"import", "x.json"}, 2, "", "give a JSON file and a return name"},
    {{"calc", "SMITH", "--fast"}, 2, "", "unknown option \"--fast\""},
    {{"export", "../SMITH"}, 2, "", "is not a return name"},
    {{"check", "TOOLONGNAME"}, 2, "", "is not a return name"},
    {{"import", "x.json", "A/B"}, 2, "", "is not a return name"},
    {{"calc", "SM.T95"}, 2, "", "is not a return name"},
    {{"export", "NOBODY"}, 2, "", "no return file NOBODY.T95"},
    {{"check", "NOBODY"}, 2, "", "no return file NOBODY.T95"},
    {{"calc", "NOBODY"}, 2, "", "no return file NOBODY.T95"},
};

class UsageTest : public CliTest {};

TEST_F(UsageTest, HelpAndWrongCommandLines) {
  for (const UsageCase& c : kCases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    cli::Run run = Qf95(c.args);
    EXPECT_EQ(run.status, c.status) << shown << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << shown << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << shown << run.err;
    if (c.status == 2) {
      EXPECT_NE(run.err.find("qf95: "), std::string::npos) << shown;
    }
  }
  EXPECT_TRUE(cli::DirectoryNames(dir_).empty()) << "no command line of these creates a file";
}

}  // namespace
