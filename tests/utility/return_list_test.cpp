// Return names and the return-file list: which names are accepted, which
// files are listed, creating a return by typing its name, picking one from
// a long list, and refusing names that could reach another file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "storage/block_file.h"
#include "utility/return_files.h"
#include "utility_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST(ReturnNames, OnlyOneToEightLettersDigitsOrUnderscore) {
  const struct {
    const char* name;
    bool ok;
  } cases[] = {{"SMITH", true}, {"a_1", true},  {"12345678", true}, {"", false},
               {"A.B", false},  {"../X", false}, {"TOOLONGNAME", false}, {"A B", false},
               {"A-B", false},  {"X/Y", false}, {"\xe9T", false}};
  for (const auto& c : cases) EXPECT_EQ(ValidReturnName(c.name), c.ok) << c.name;
}

TEST(ReturnNames, FileNameAddsExtensionUnlessDotted) {
  EXPECT_EQ(RetFile("SMITH   "), "SMITH.T95");
  EXPECT_EQ(RetFile("A\t"), "A.T95");
  EXPECT_EQ(RetFile("X.DAT"), "X.DAT");
}

using ReturnListTest = ReturnsTest;

TEST_F(ReturnListTest, ListsOnlyRegularFilesWithValidNamesSorted) {
  for (const char* f : {"ZED.T95", "ADAMS.T95", "b_2.T95", "bad-name.T95", "TOOLONGNAME.T95", "LOW.t95",
                        ".T95", "NOTE.TXT"})
    Touch(f);
  fs::create_directory("DIR.T95");
  fs::create_symlink("ZED.T95", "LINK.T95");
  bool tooMany = true;
  std::vector<std::string> names = ListReturnNames(&tooMany);
  EXPECT_FALSE(tooMany);
  EXPECT_EQ(names, (std::vector<std::string>{"ADAMS   ", "ZED     ", "b_2     "}));
}

TEST_F(ReturnListTest, MoreThanTwoHundredAreCut) {
  for (int i = 0; i < 201; ++i) Touch(std::string("R").append(std::to_string(i)).append(".T95"));
  bool tooMany = false;
  EXPECT_EQ(ListReturnNames(&tooMany).size(), 200u);
  EXPECT_TRUE(tooMany);
}

TEST_F(ReturnListTest, EmptyDirectoryTypedNameCreatesUpperCaseReturn) {
  // Enter with nothing typed does nothing; "smith" is offered for creation.
  plat::headless::Feed("<dump><Enter><dump>smith<Enter><dump>y");
  EXPECT_EQ(RetList(), 1);
  EXPECT_TRUE(DumpHas(0, "*** No Tax Returns on File ***"));
  EXPECT_TRUE(DumpHas(0, "  Tax return file name"));
  EXPECT_TRUE(DumpHas(1, "*** No Tax Returns on File ***"));
  EXPECT_TRUE(DumpHas(2, "Tax return file \"SMITH.T95\" not found, create it"));
  EXPECT_EQ(s_indicator, 1);
  EXPECT_STREQ(g_returnName, "SMITH   ");
  ASSERT_TRUE(fs::exists("SMITH.T95"));
  EXPECT_EQ(fs::status("SMITH.T95").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // A new return leads to the taxpayer screen; the header line shows it.
  EXPECT_EQ(s_wentTo, std::vector<std::string>{"TPI"});
  EXPECT_EQ(Row(2).substr(0, 8), "SMITH   ");
}

TEST_F(ReturnListTest, DecliningCreationKeepsTheListOpen) {
  plat::headless::Feed("NEW<Enter>n<Esc>");
  EXPECT_EQ(RetList(), 0);
  EXPECT_EQ(s_indicator, 0);
  EXPECT_FALSE(fs::exists("NEW.T95"));
}

TEST_F(ReturnListTest, BadNamesAreRefusedAndNothingIsCreated) {
  fs::create_directory("sub");
  // Each refusal shows the message until ESC; the list stays open.
  plat::headless::Feed("A.B<Enter><dump><Esc>../X<Enter><Esc>A B<Enter><Esc>A-B<Enter><dump><Esc><Esc>");
  EXPECT_EQ(RetList(), 0);
  EXPECT_TRUE(DumpHas(0, "ONLY LETTERS, NUMERALS and _ ALLOWED IN NAME"));
  EXPECT_TRUE(DumpHas(1, "ONLY LETTERS, NUMERALS and _ ALLOWED IN NAME"));
  EXPECT_TRUE(fs::is_empty("sub"));
  EXPECT_TRUE(fs::is_empty(fs::current_path() / "sub"));
  int files = 0;
  for (auto& e : fs::directory_iterator(".")) files += e.is_regular_file();
  EXPECT_EQ(files, 0);
}

TEST_F(ReturnListTest, TypingStopsAtEightCharacters) {
  plat::headless::Feed("TOOLONGNAME<Enter>n<Esc>");
  EXPECT_EQ(RetList(), 0);
  for (auto& e : fs::directory_iterator(".")) ADD_FAILURE() << e.path();
}

TEST_F(ReturnListTest, ThirtyReturnsScrollInOrderAndPickTheChosenOne) {
  for (int i = 0; i < 30; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "R%02d", 29 - i);
    MakeReturn(name, std::string("Person") + name);
  }
  // End shows the last five; PgUp twice and Down once land on R20.
  plat::headless::Feed("<dump><End><dump><PgUp><PgUp><Down><Enter>");
  EXPECT_EQ(RetList(), 1);
  EXPECT_EQ(DumpRow(0, 9).substr(13, 10), "->R00     ");
  EXPECT_EQ(DumpRow(0, 13).substr(13, 10), "  R04     ");
  EXPECT_EQ(DumpRow(1, 9).substr(13, 10), "  R25     ");
  EXPECT_EQ(DumpRow(1, 13).substr(13, 10), "->R29     ");
  EXPECT_STREQ(g_returnName, "R20     ");
  EXPECT_STREQ(g_blockFile.name, "R20.T95");
  // An existing return's taxpayer record is loaded; no jump to TPI.
  EXPECT_EQ(std::string(g_taxpayerRecord.text + tpr::kFirstName, 9), "PersonR20");
  EXPECT_TRUE(s_wentTo.empty());
  EXPECT_EQ(Row(2).substr(0, 20), "R20       PersonR20 ");
}

TEST_F(ReturnListTest, EscClearsTheTaxpayerRecord) {
  MakeReturn("ONE", "Ann");
  plat::headless::Feed("<Enter>");
  ASSERT_EQ(RetList(), 1);
  plat::headless::Feed("<Esc>");
  EXPECT_EQ(RetList(), 0);
  EXPECT_EQ(s_indicator, 0);
  EXPECT_EQ(g_taxpayerRecord.text[tpr::kFirstName], ' ');
}

}  // namespace
