// The order blank's computation (mode 3, amounts in cents) and its checks
// (mode 4), on the screen record.
#include <gtest/gtest.h>

#include <cstring>

#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "storage/record.h"
#include "utility/setup_screens.h"

namespace {

class OrderBlankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDescriptor(&g_screenRecord);
    ClearRecord(&g_screenRecord);
  }
  static int32_t* F() { return g_screenRecord.values; }
  static void Text(int pos, const char* s) { std::memcpy(g_screenRecord.text + pos, s, std::strlen(s)); }
};

TEST_F(OrderBlankTest, OneUpdateAndOneExtraWithAndWithoutTexasTax) {
  F()[0] = 1;
  Text(1, "Y");
  OrderBlankHandler(kModeCompute);
  EXPECT_EQ(F()[10], 750);
  EXPECT_EQ(F()[19], 2000);
  EXPECT_EQ(F()[26], 200);
  EXPECT_EQ(F()[27], 2950);
  EXPECT_EQ(F()[28], 0);
  EXPECT_EQ(F()[29], 2950);
  Text(10, "TX");
  OrderBlankHandler(kModeCompute);
  EXPECT_EQ(F()[28], 243);  // 8.25% of 29.50, rounded
  EXPECT_EQ(F()[29], 3193);
}

TEST_F(OrderBlankTest, EveryProductAtItsPriceAndNothingOrderedIsFree) {
  OrderBlankHandler(kModeCompute);
  EXPECT_EQ(F()[26], 0);
  EXPECT_EQ(F()[29], 0);
  F()[0] = 2, F()[1] = 1, F()[2] = 3, F()[3] = 1;
  F()[19] = 999;  // stale values are recomputed
  OrderBlankHandler(kModeCompute);
  EXPECT_EQ(F()[10], 1500);
  EXPECT_EQ(F()[11], 1900);
  EXPECT_EQ(F()[12], 6900);
  EXPECT_EQ(F()[13], 3500);
  EXPECT_EQ(F()[19], 0);
  EXPECT_EQ(F()[27], 1500 + 1900 + 6900 + 3500 + 200);
}

TEST_F(OrderBlankTest, ChecksOfTheMarkedChoices) {
  struct Case {
    int check;
    int32_t number;
    const char* error;
  };
  const Case cases[] = {{2, 1, nullptr}, {2, 2, nullptr}, {2, 0, "MUST BE 1 or 2"}, {2, 3, "MUST BE 1 or 2"},
                        {4, 4, nullptr}, {4, 1, nullptr}, {4, 5, "MUST BE 1 thru 4"}, {4, 0, "MUST BE 1 thru 4"}};
  for (const Case& c : cases) {
    g_field.check = c.check;
    g_enteredNumber = c.number;
    g_errorText = nullptr;
    OrderBlankHandler(kModeCheckField);
    if (c.error) {
      EXPECT_STREQ(g_errorText, c.error) << c.check << " " << c.number;
    } else {
      EXPECT_EQ(g_errorText, nullptr) << c.check << " " << c.number;
    }
  }
  g_errorText = nullptr;
}

}  // namespace
