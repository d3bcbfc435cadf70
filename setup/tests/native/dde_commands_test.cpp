// The Program Manager command strings for SETUP.INI files: order, quoting of
// parameters that could end a command, refusal of double quotes, and the cut
// into transactions that fit 4098 bytes with the terminating zero.
#include <gtest/gtest.h>

#include "dde_commands.h"
#include "setup_ini.h"

namespace setup {
namespace {

std::vector<std::string> CommandsFor(const std::string& ini, const std::string& install) {
  ProfileText profile(ini);
  SetupConfig config;
  std::string error;
  EXPECT_TRUE(ReadSetupIni(profile.Source(), config, error)) << error;
  std::vector<std::string> transactions;
  EXPECT_TRUE(BuildDdeCommands(config.group, DdeItemsFor(config, install), transactions, error))
      << error;
  return transactions;
}

TEST(DdeCommands, ForSetupIniFiles) {
  struct Case { const char* ini; const char* install; const char* want; };
  const Case cases[] = {
      {"", "C:", "[CreateGroup(Setup)]"},
      {"[Application]\nName=QuickFile\n[Icons]\nQFIL95.EXE=QuickFile 1995\n", "C:\\QFIL95",
       "[CreateGroup(QuickFile)][AddItem(C:\\QFIL95\\QFIL95.EXE,QuickFile 1995,C:\\QFIL95\\QFIL95.EXE)]"},
      {"[Application]\nName=Q\nGroup Description=Tax Programs\n"
       "[Icons]\nA.EXE=First,A.ICO\nB.EXE=Second\n",
       "D:\\TAX",
       "[CreateGroup(Tax Programs)][AddItem(D:\\TAX\\A.EXE,First,D:\\TAX\\A.ICO)]"
       "[AddItem(D:\\TAX\\B.EXE,Second,D:\\TAX\\B.EXE)]"},
      // Commas, parentheses and brackets in a name or path are quoted.
      {"[Application]\nGroup Description=Tax (1995)\n[Icons]\nQ.EXE=Forms [all],Q.ICO\n",
       "C:\\TAX,95",
       "[CreateGroup(\"Tax (1995)\")][AddItem(\"C:\\TAX,95\\Q.EXE\",\"Forms [all]\","
       "\"C:\\TAX,95\\Q.ICO\")]"},
      {"[Icons]\nQ.EXE=Evil)][ExitProgman(1)\n", "C:\\Q",
       "[CreateGroup(Setup)][AddItem(C:\\Q\\Q.EXE,\"Evil)][ExitProgman(1)\",C:\\Q\\Q.EXE)]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    std::vector<std::string> transactions = CommandsFor(c.ini, c.install);
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0], c.want);
  }
}

TEST(DdeCommands, DoubleQuoteRefused) {
  std::string out;
  EXPECT_FALSE(QuoteDdeParameter("a\"b", out));
  std::vector<std::string> transactions;
  std::string error;
  EXPECT_FALSE(BuildDdeCommands("G", {{"C:\\Q\"\\A.EXE", "A", "C:\\A.EXE"}}, transactions, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(BuildDdeCommands("G\"", {}, transactions, error));
}

TEST(DdeCommands, SplitIntoTransactionsThatFit) {
  // 60 items of about 125 bytes each: more than one 4098-byte buffer.
  std::vector<DdeItem> items;
  std::string joined = "[CreateGroup(Big Group)]";
  for (int i = 0; i < 60; ++i) {
    std::string n = std::to_string(100 + i);
    DdeItem item{"C:\\A-LONGER-DIRECTORY-NAME\\PROGRAM" + n + ".EXE", "Program number " + n,
                 "C:\\A-LONGER-DIRECTORY-NAME\\ICON" + n + ".ICO"};
    items.push_back(item);
    joined += "[AddItem(" + item.command + "," + item.title + "," + item.icon + ")]";
  }
  ASSERT_GT(joined.size() + 1, kDdeCommandBytes);
  std::vector<std::string> transactions;
  std::string error;
  ASSERT_TRUE(BuildDdeCommands("Big Group", items, transactions, error)) << error;
  ASSERT_EQ(transactions.size(), 2u);
  EXPECT_EQ(transactions[0].rfind("[CreateGroup(Big Group)][AddItem(", 0), 0u);
  std::string rejoined;
  for (const std::string& t : transactions) {
    EXPECT_LE(t.size() + 1, kDdeCommandBytes);
    EXPECT_EQ(t.rfind("[", 0), 0u);
    EXPECT_EQ(t.back(), ']');
    rejoined += t;
  }
  EXPECT_EQ(rejoined, joined);  // nothing lost, nothing repeated, order kept
}

TEST(DdeCommands, ExactFitStaysOneTransaction) {
  // A small limit shows the boundary: the string may use every byte but the zero.
  const std::string one = "[CreateGroup(G)][AddItem(A,B,C)]";  // 32 bytes
  std::vector<std::string> transactions;
  std::string error;
  ASSERT_TRUE(BuildDdeCommands("G", {{"A", "B", "C"}}, transactions, error, one.size() + 1));
  EXPECT_EQ(transactions, std::vector<std::string>{one});
  ASSERT_TRUE(BuildDdeCommands("G", {{"A", "B", "C"}}, transactions, error, one.size()));
  EXPECT_EQ(transactions, (std::vector<std::string>{"[CreateGroup(G)]", "[AddItem(A,B,C)]"}));
}

}  // namespace
}  // namespace setup
