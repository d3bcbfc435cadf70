// Other income, supplemental schedules, the client invoice and the
// estimated tax worksheet: totals in dollars from cents, the line 21
// description, and the read-only worksheet.
#include <cstring>
#include <string>

#include "forms/return_summary.h"
#include "forms/wage_screens.h"
#include "forms_fixture.h"
#include "records/W020.h"
#include "records/W080.h"
#include "records/W090.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

class OtherIncomeTest : public FormsTest {
 protected:
  static void Line(int i, const char* text, int32_t cents) {
    const int stride = record_w020::kIncome2Description - record_w020::kIncome1Description;
    std::memcpy(g_screenRecord.text + record_w020::kIncome1Description + stride * i, text,
                std::strlen(text));
    g_screenRecord.values[record_w020::kIncome1Amount + i] = cents;
  }
  static std::string Line21() { return std::string(&SharedText(481), 21); }
};

TEST_F(OtherIncomeTest, OneShortLineIsShownOnForm1040) {
  Line(0, "JURY DUTY PAY 1995 AB", 12050);  // 21 characters
  EXPECT_EQ(OtherIncomeHandler(kModeCompute), 0);
  EXPECT_EQ(Line21(), "JURY DUTY PAY 1995 AB");
  EXPECT_EQ(g_screenRecord.values[record_w020::kTotalToLine21], 121);
  EXPECT_EQ(Summary(summary::kOtherIncome), 121);
}

TEST_F(OtherIncomeTest, LongOrSeveralLinesGiveScheduleAttached) {
  Line(0, "JURY DUTY PAY 1995 ABC", 100);  // 22 characters
  EXPECT_EQ(OtherIncomeHandler(kModeCompute), 1);
  EXPECT_EQ(Line21(), "SCHEDULE ATTACHED    ");
  ClearRecord(&g_screenRecord);
  Line(0, "PRIZE", 10000);
  Line(7, "", 49);
  EXPECT_EQ(OtherIncomeHandler(kModeCompute), 1);
  EXPECT_EQ(Summary(summary::kOtherIncome), 100);  // 100.49
  Line(7, "", -49);
  Line(3, "GAMBLING LOSS", -5050);
  EXPECT_EQ(OtherIncomeHandler(kModeCompute), 1);
  EXPECT_EQ(Summary(summary::kOtherIncome), 49);  // 49.01
  ClearRecord(&g_screenRecord);
  EXPECT_EQ(OtherIncomeHandler(kModeCompute), 0);
  EXPECT_EQ(Line21(), std::string(21, ' '));
  EXPECT_EQ(Summary(summary::kOtherIncome), 0);
}

TEST_F(FormsTest, SupplementalScheduleAndInvoiceTotals) {
  for (int i = 0; i < 18; ++i) g_screenRecord.values[record_w090::kItem1Amount + i] = 2525;  // 18 x 25.25
  SupplementalScheduleHandler(kModeCompute);
  EXPECT_EQ(g_screenRecord.values[record_w090::kTotal], 455);  // 454.50
  ClearRecord(&g_screenRecord);
  g_screenRecord.values[record_w080::kPreparationFee] = 150;
  g_screenRecord.values[record_w080::kCharge4Amount] = 35;
  g_screenRecord.values[record_w080::kCharge4Amount + 1] = 1000;  // outside the charges
  InvoiceHandler(kModeCompute);
  EXPECT_EQ(g_screenRecord.values[record_w080::kTotalDue], 185);
}

TEST_F(FormsTest, EstimatedTaxWorksheetIsReadOnly) {
  g_readOnlyFlag = false;
  EXPECT_EQ(EstimatedTaxHandler(kModeOpen), 1);
  EXPECT_TRUE(g_readOnlyFlag);
  ASSERT_NE(g_hintList, nullptr);
  EXPECT_NE(std::string(g_hintList[0]).find("last year's form"), std::string::npos);
  g_readOnlyFlag = false;
  g_hintList = nullptr;
}

}  // namespace
