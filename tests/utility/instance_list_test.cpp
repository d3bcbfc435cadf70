// The selector list of a form with instances: names read from each
// instance's record, an existing instance picked, a new letter typed.
#include <gtest/gtest.h>

#include <cstring>

#include "screens/record_state.h"
#include "utility/instance_list.h"
#include "utility_fixture.h"

namespace {

class InstanceListTest : public ReturnsTest {
 protected:
  void SetUp() override {
    ReturnsTest::SetUp();
    ASSERT_TRUE(blkOpen("SMITH.T95", 1));
    for (const char* entry : {"AAcme Tools", "CCity Bakery"}) {
      char key[7] = "W010  ";
      key[5] = entry[0];
      GetRec(&g_screenRecord, key);
      std::memcpy(g_screenRecord.text + 70, entry + 1, std::strlen(entry + 1));
      PutRec(&g_screenRecord, 1);
    }
    UseDescriptor(&g_screenRecord);
    std::memcpy(g_recordKey, "W010  ", 7);
    g_instanceNameIndex = 71;
    g_instanceNameLength = 35;
  }
};

TEST_F(InstanceListTest, ShowsNamesAndPicksTheCurrentLine) {
  plat::headless::Feed("<dump><Down><Enter>");
  SelList();
  EXPECT_EQ(DumpRow(0, 8).substr(6, 16), "->A  Acme Tools ");
  EXPECT_EQ(DumpRow(0, 9).substr(6, 17), "  C  City Bakery ");
  EXPECT_EQ(g_lastKey, kKeyEnter);
  EXPECT_EQ(g_recordKey[5], 'C');
  EXPECT_STREQ(g_inputBuffer, "C");
  EXPECT_EQ(std::string(g_currentRecord->text + 70, 11), "City Bakery");
}

TEST_F(InstanceListTest, TypedLetterSelectsANewInstance) {
  plat::headless::Feed("b<Enter>");
  SelList();
  EXPECT_EQ(g_recordKey[5], 'B');
  EXPECT_FALSE(g_currentRecord->onFile);
}

TEST_F(InstanceListTest, EmptyListWaitsForALetterOrEsc) {
  std::memcpy(g_recordKey, "X010  ", 7);
  plat::headless::Feed("<dump><Enter><Esc>");
  SelList();
  EXPECT_TRUE(DumpHas(0, "*** No Instances of this Screen on File ***"));
  EXPECT_EQ(g_lastKey, kKeyEsc);
  EXPECT_EQ(g_recordKey[5], ' ');
}

}  // namespace
