// Copying and deleting the selected return: the refusals, the overwrite
// question, a copy that leaves the source alone and selects the new file, a
// failed copy that leaves no damaged target, and the typed confirmation of
// a delete.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "storage/block_file.h"
#include "utility/return_files.h"
#include "utility_fixture.h"

namespace fs = std::filesystem;

namespace {

class CopyDeleteTest : public ReturnsTest {
 protected:
  void Select(const std::string& name) {
    std::snprintf(g_returnName, sizeof g_returnName, "%-8s", name.c_str());
    ASSERT_TRUE(blkOpen(RetFile(name.c_str()).c_str(), 0));
    GetTpr();
    s_indicator = 1;
  }
  static int Files() {
    int n = 0;
    for (auto& e : fs::directory_iterator(".")) n += e.is_regular_file();
    return n;
  }
};

TEST_F(CopyDeleteTest, NothingSelected) {
  plat::headless::Feed("<dump><Esc><dump><Esc>");
  EXPECT_EQ(CopyRet("TPI"), 0);
  EXPECT_EQ(DelRet("TPI"), 0);
  EXPECT_TRUE(DumpHas(0, "NO TAX RETURN FILE SELECTED"));
  EXPECT_TRUE(DumpHas(1, "NO TAX RETURN FILE SELECTED"));
}

TEST_F(CopyDeleteTest, CopyToItselfIsRefusedWithTheNote) {
  MakeReturn("SMITH", "John");
  Select("SMITH");
  plat::headless::Feed("<dump>smith<Enter><dump><Esc>");
  EXPECT_EQ(CopyRet("TPI"), 0);
  EXPECT_TRUE(DumpHas(0, "Name for new tax return file: "));
  EXPECT_TRUE(DumpHas(1, "CAN'T COPY A TAX RETURN FILE TO ITSELF"));
  EXPECT_TRUE(DumpHas(1, "NOTE:  \"Copy Return\" is for the purpose of copying a return to a new"));
  EXPECT_EQ(s_indicator, 1);
  EXPECT_TRUE(blkIsOpen());
}

TEST_F(CopyDeleteTest, BadNameIsAskedAgainAndEmptyEnds) {
  MakeReturn("SMITH", "John");
  Select("SMITH");
  plat::headless::Feed("A.B<Enter><dump><Esc><Enter>");
  EXPECT_EQ(CopyRet("TPI"), 0);
  EXPECT_TRUE(DumpHas(0, "ONLY LETTERS, NUMERALS and _ ALLOWED IN NAME"));
  EXPECT_EQ(Files(), 1);
  EXPECT_EQ(s_indicator, 1);
}

TEST_F(CopyDeleteTest, CopySelectsTheNewFileAndKeepsTheOld) {
  MakeReturn("SMITH", "John");
  std::string original = ReadAll("SMITH.T95");
  Select("SMITH");
  plat::headless::Feed("jones<Enter>");
  EXPECT_EQ(CopyRet("TPI"), 1);
  EXPECT_EQ(ReadAll("JONES.T95"), original);
  EXPECT_EQ(ReadAll("SMITH.T95"), original);
  EXPECT_EQ(fs::status("JONES.T95").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_STREQ(g_returnName, "JONES   ");
  EXPECT_STREQ(g_blockFile.name, "JONES.T95");
  EXPECT_EQ(s_indicator, 1);
  EXPECT_EQ(std::string(g_taxpayerRecord.text + tpr::kFirstName, 4), "John");
  EXPECT_EQ(s_wentTo, std::vector<std::string>{"TPI"});
  EXPECT_EQ(Files(), 2);  // no temporary file left behind
}

TEST_F(CopyDeleteTest, OverwriteOnlyAfterYes) {
  MakeReturn("SMITH", "John");
  MakeReturn("JONES", "Old");
  std::string smith = ReadAll("SMITH.T95"), jones = ReadAll("JONES.T95");
  Select("SMITH");
  plat::headless::Feed("JONES<Enter><dump>n");
  EXPECT_EQ(CopyRet("TPI"), 0);
  EXPECT_TRUE(DumpHas(0, "TAX RETURN FILE \"JONES.T95\" EXISTS, OVERWRITE IT"));
  EXPECT_EQ(ReadAll("JONES.T95"), jones);
  EXPECT_EQ(s_indicator, 1);
  plat::headless::Feed("JONES<Enter>y");
  EXPECT_EQ(CopyRet("TPI"), 1);
  EXPECT_EQ(ReadAll("JONES.T95"), smith);
}

TEST_F(CopyDeleteTest, FailedCopyLeavesTargetAndSourceAlone) {
  MakeReturn("SMITH", "John");
  MakeReturn("JONES", "Old");
  // A source that is not a whole number of blocks cannot be copied.
  { std::ofstream(RetFile("SMITH"), std::ios::app | std::ios::binary) << "xyz"; }
  std::string smith = ReadAll("SMITH.T95"), jones = ReadAll("JONES.T95");
  Select("SMITH");
  plat::headless::Feed("JONES<Enter>y<dump><Esc>");
  EXPECT_EQ(CopyRet("TPI"), 1);
  EXPECT_TRUE(DumpHas(0, "ERROR COPYING TO \"JONES\", FILE DELETED"));
  EXPECT_EQ(ReadAll("JONES.T95"), jones);
  EXPECT_EQ(ReadAll("SMITH.T95"), smith);
  EXPECT_EQ(s_indicator, 0);
  EXPECT_FALSE(blkIsOpen());
  EXPECT_EQ(Files(), 2);
}

TEST_F(CopyDeleteTest, DeleteNeedsTypedYes) {
  MakeReturn("SMITH", "John");
  Select("SMITH");
  plat::headless::Feed("<dump>no<Enter><dump><Esc>");
  EXPECT_EQ(DelRet("TPI"), 0);
  EXPECT_TRUE(DumpHas(0, "DELETE ENTIRE TAX RETURN?  IF SURE TYPE \"YES\":"));
  EXPECT_TRUE(DumpHas(1, "3-LETTER \"YES\" NOT TYPED, NOT ERASED"));
  EXPECT_TRUE(fs::exists("SMITH.T95"));
  plat::headless::Feed("<Esc>");  // ESC: no message
  EXPECT_EQ(DelRet("TPI"), 0);
  plat::headless::Feed("yes<Enter>");
  EXPECT_EQ(DelRet("TPI"), 1);
  EXPECT_FALSE(fs::exists("SMITH.T95"));
  EXPECT_EQ(s_indicator, 0);
  EXPECT_EQ(s_wentTo, std::vector<std::string>{"TPI"});
}

}  // namespace
