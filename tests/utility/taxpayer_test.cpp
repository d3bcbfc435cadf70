// The taxpayer screen's handler on a real return file: the display name,
// the checks of filing status and preparer, the fields required before the
// screen may be left, saving, the whole-return delete, and the write-back of
// the taxpayer record when its summary part changed.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "forms/return_summary.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "storage/preparer.h"
#include "utility/return_files.h"
#include "utility_fixture.h"

namespace fs = std::filesystem;

namespace {

class TaxpayerTest : public ReturnsTest {
 protected:
  void SetUp() override {
    ReturnsTest::SetUp();
    std::string slots(20 * 192, '\0');
    Touch("TPREP.DAT", slots);
    OpenPrp();
    MakeReturn("SMITH", "");
    std::snprintf(g_returnName, sizeof g_returnName, "%-8s", "SMITH");
    ASSERT_TRUE(blkOpen("SMITH.T95", 0));
    s_indicator = 1;
    SetFieldTable(TaxpayerFields(), TaxpayerFieldCount());
    SetFieldHandler(TaxpayerScreen);
    ASSERT_EQ(TaxpayerScreen(0), 3);
    GetRec(g_currentRecord, "0010");
    TaxpayerScreen(2);
    TaxpayerScreen(3);
  }
  void TearDown() override {
    ClosePrp();
    ReturnsTest::TearDown();
  }
  static void Set(int pos, const char* text) {
    std::memcpy(g_taxpayerRecord.text + pos, text, std::strlen(text));
  }
  static std::string Text(int pos, int length) { return std::string(g_taxpayerRecord.text + pos, length); }
  static void FillSingle() {
    Set(tpr::kFirstName, "John");
    Set(tpr::kLastName, "Smith");
    Set(tpr::kSsn, "123-45-6789");
    Set(tpr::kAddress, "1 Main St");
    Set(tpr::kCityStateZip, "Springfield, IL 62701");
    Set(tpr::kFilingStatus, "1");
  }
  // Mode 5; the refusal text and the field the cursor is sent to.
  static std::string MayLeave(int* field = nullptr) {
    g_errorText = nullptr;
    g_currentField = 0;
    int r = TaxpayerScreen(5);
    if (field) *field = g_currentField;
    return r ? "" : (g_errorText ? g_errorText : "?");
  }
  // Types `input` into field n; the error boxes shown are dumped.
  static void Edit(int n, const std::string& script) {
    plat::headless::Feed(script);
    g_fieldCounter = n;
    EditField(kFieldTerminators);
  }
};

TEST_F(TaxpayerTest, DisplayNameFollowsFilingStatus) {
  const struct {
    const char* status;
    const char* spouseLast;
    const char* expected;
  } cases[] = {{"1", "Smith", "John Smith"},
               {"2", "Smith", "John & Mary Smith"},
               {"2", "Jones", "John Smith & Mary Jones"},
               {"3", "Jones", "John Smith"}};
  for (const auto& c : cases) {
    Set(tpr::kFirstName, "John");
    Set(tpr::kLastName, "Smith");
    Set(tpr::kSpouseFirstName, "Mary");
    Set(tpr::kSpouseLastName, c.spouseLast);
    Set(tpr::kFilingStatus, c.status);
    TaxpayerScreen(3);
    std::string expected = c.expected;
    expected.resize(tpr::kDisplayNameLength, ' ');
    EXPECT_EQ(Text(tpr::kDisplayName, tpr::kDisplayNameLength), expected) << c.expected;
    EXPECT_EQ(Summary(summary::kFilingStatus), c.status[0] - '0');
  }
  EXPECT_TRUE(g_separate);
  EXPECT_STREQ(g_eraseText, "DELETE ENTIRE TAX RETURN");
}

TEST_F(TaxpayerTest, RequiredFieldsBeforeLeaving) {
  int field = 0;
  EXPECT_EQ(MayLeave(&field), "FIELD MAY NOT BE BLANK");
  EXPECT_EQ(field, 1);
  FillSingle();
  Set(tpr::kCityStateZip, std::string(35, ' ').c_str());
  EXPECT_EQ(MayLeave(&field), "FIELD MAY NOT BE BLANK");
  EXPECT_EQ(field, 8);
  FillSingle();
  EXPECT_EQ(MayLeave(), "");
  // Joint and separate returns need the spouse's names and number.
  for (const char* status : {"2", "3"}) {
    Set(tpr::kFilingStatus, status);
    EXPECT_EQ(MayLeave(&field), "FIELD MAY NOT BE BLANK") << status;
    EXPECT_EQ(field, 4);
    Set(tpr::kSpouseFirstName, "Mary");
    Set(tpr::kSpouseLastName, "Smith");
    EXPECT_EQ(MayLeave(&field), "FIELD MAY NOT BE BLANK");
    EXPECT_EQ(field, 6);
    Set(tpr::kSpouseSsn, "987-65-4321");
    EXPECT_EQ(MayLeave(), "");
    Set(tpr::kSpouseFirstName, std::string(21, ' ').c_str());
    Set(tpr::kSpouseSsn, std::string(11, ' ').c_str());
  }
  Set(tpr::kFilingStatus, "4");
  EXPECT_EQ(MayLeave(), "");
}

TEST_F(TaxpayerTest, FilingStatusAndPreparerChecks) {
  Edit(13, "6<Enter><dump><Esc>2<Enter>");
  EXPECT_TRUE(DumpHas(0, "MUST BE 1 THRU 5"));
  EXPECT_EQ(g_taxpayerRecord.text[tpr::kFilingStatus], '2');

  // Slot 2 holds a preparer whose name is shown beside the field.
  int fd = open("TPREP.DAT", O_WRONLY);
  uint8_t slot[192] = {2};
  std::memcpy(slot + 16 + 114, "Jane Preparer", 13);
  ASSERT_EQ(pwrite(fd, slot, sizeof slot, 192), 192);
  close(fd);
  Edit(17, "21<Enter><dump><Esc>3<Enter><dump><Esc>2<Enter>");
  EXPECT_TRUE(DumpHas(1, "PREPARER NUMBER OUT OF RANGE"));
  EXPECT_TRUE(DumpHas(2, "PREPARER NOT FOUND"));
  EXPECT_EQ(g_taxpayerRecord.values[tpr::kPreparerAmount], 2);
  EXPECT_EQ(Row(19).substr(40, 13), "Jane Preparer");
  Edit(17, "0<Enter>");
  EXPECT_EQ(g_taxpayerRecord.values[tpr::kPreparerAmount], 0);
  EXPECT_EQ(Row(19).substr(40, 13), std::string(13, ' '));
}

TEST_F(TaxpayerTest, SavingAChangedRecordMarksItForCalculation) {
  FillSingle();
  g_taxpayerRecord.changed = true;
  EXPECT_EQ(TaxpayerScreen(9), 0);  // written here, not by the record screen
  ClrTpr();
  ASSERT_EQ(GetTpr(), 1);
  EXPECT_EQ(Text(tpr::kFirstName, 4), "John");
  EXPECT_EQ(g_taxpayerRecord.text[tpr::kCalcStatus], 'C');
  EXPECT_EQ(s_indicator, 1);
}

TEST_F(TaxpayerTest, NewReturnLeftUntouchedIsDeselected) {
  blkClose();
  fs::remove("SMITH.T95");
  ASSERT_TRUE(blkOpen("SMITH.T95", 1));
  GetRec(&g_taxpayerRecord, "0010");
  EXPECT_EQ(TaxpayerScreen(9), 0);
  EXPECT_EQ(s_indicator, 0);
}

TEST_F(TaxpayerTest, EraseDeletesTheWholeReturn) {
  EXPECT_EQ(TaxpayerScreen(10), 0);
  EXPECT_FALSE(fs::exists("SMITH.T95"));
  EXPECT_FALSE(blkIsOpen());
  EXPECT_EQ(s_indicator, 0);
}

TEST_F(TaxpayerTest, WriteBackOnlyWhenTheSummaryChanged) {
  FillSingle();
  PutTpr();
  std::string before = ReadAll("SMITH.T95");
  g_taxpayerRecord.text[tpr::kFirstName] = 'X';  // not part of the summary
  SyncTpr();
  EXPECT_EQ(ReadAll("SMITH.T95"), before);
  Summary(summary::kWages) = 1234;
  SyncTpr();
  EXPECT_NE(ReadAll("SMITH.T95"), before);
  before = ReadAll("SMITH.T95");
  g_taxpayerRecord.text[tpr::kCalcStatus] = 'C';  // a status character
  SyncTpr();
  EXPECT_NE(ReadAll("SMITH.T95"), before);
  // Without a selected return nothing is written.
  before = ReadAll("SMITH.T95");
  s_indicator = 0;
  Summary(summary::kWages) = 99;
  SyncTpr();
  EXPECT_EQ(ReadAll("SMITH.T95"), before);
}

TEST_F(TaxpayerTest, NeverCalculatedReturnNeedsCalculationWhenRead) {
  ClrTpr();
  GetTpr();
  EXPECT_EQ(g_taxpayerRecord.text[tpr::kCalcStatus], 'C');
  g_taxpayerRecord.text[tpr::kCalcStatus] = ' ';
  g_taxpayerRecord.text[tpr::kCalculatedOnce] = '1';
  PutTpr();
  GetTpr();
  EXPECT_EQ(g_taxpayerRecord.text[tpr::kCalcStatus], ' ');
}

}  // namespace
