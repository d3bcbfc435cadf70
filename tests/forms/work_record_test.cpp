// Reading another form's record into the work record, and writing the
// taxpayer record back only when its summary part changed.
#include "forms/work_record.h"

#include <cstring>

#include "forms/summary_copy.h"
#include "forms_fixture.h"

namespace {

class WorkRecordTest : public FileFormsTest {
 protected:
  // Stores a record with one amount and one text run through the screen record.
  static void Store(const char* key, int field, int32_t value, const char* text) {
    GetRec(&g_screenRecord, key);
    g_screenRecord.values[field] = value;
    std::memcpy(g_screenRecord.text + 119, text, std::strlen(text));
    g_screenRecord.changed = true;
    PutRec(&g_screenRecord, 0);
    ClearRecord(&g_screenRecord);
  }
};

TEST_F(WorkRecordTest, ReadsAnotherFormsFields) {
  Store("8829AB", 29, 1234, "HOME OFFICE");
  GetRec(&g_screenRecord, "C010 B");
  g_screenRecord.values[56] = 5;
  EXPECT_EQ(ReadWorkRecord("8829AB"), 1);
  EXPECT_EQ(WorkRecord(), &g_workRecord);
  EXPECT_EQ(WorkAmount(29), 1234);
  char name[12] = {};
  CopyWorkText(name, 119, 11);
  EXPECT_STREQ(name, "HOME OFFICE");
  // The record being computed is untouched.
  EXPECT_EQ(g_screenRecord.values[56], 5);
  EXPECT_EQ(std::string(g_screenRecord.key), "C010 B");
  // Out of range reads are blank or zero.
  EXPECT_EQ(WorkAmount(200), 0);
  EXPECT_EQ(WorkText(1000), ' ');
}

TEST_F(WorkRecordTest, MissingRecordReadsCleared) {
  Store("8829AA", 29, 1, "X");
  EXPECT_EQ(ReadWorkRecord("8829AA"), 1);
  EXPECT_EQ(ReadWorkRecord("8829AC"), 0);
  EXPECT_EQ(WorkAmount(29), 0);
  EXPECT_EQ(WorkText(119), ' ');
}

TEST_F(WorkRecordTest, PageHeldInTheWorkRecordIsNotOverwritten) {
  Store("E010 B", 5, 77, "RENTAL B");
  GetRec(&g_workRecord, "1040A");
  g_workRecord.values[1] = 40000;
  MakeCurrent(&g_workRecord);
  EXPECT_EQ(ReadWorkRecord("E010 B"), 1);
  EXPECT_EQ(WorkAmount(5), 77);
  EXPECT_EQ(g_workRecord.values[1], 40000);
  EXPECT_EQ(std::string(g_workRecord.key), "1040A ");
}

class SummaryCopyTest : public FileFormsTest {};

TEST_F(SummaryCopyTest, WritesBackOnlyWhenTheSummaryChanged) {
  GetRec(&g_taxpayerRecord, "0010");
  g_taxpayerRecord.values[0] = 5;  // a taxpayer-screen field, not the summary
  TakeSummaryCopy();
  EXPECT_FALSE(SummaryDiffersFromCopy());
  EXPECT_FALSE(WriteBackSummary());
  EXPECT_EQ(GetRec(&g_screenRecord, "0010"), 0);

  Summary(summary::kW2Wages) = 30000;
  EXPECT_TRUE(SummaryDiffersFromCopy());
  EXPECT_TRUE(WriteBackSummary());
  EXPECT_FALSE(SummaryDiffersFromCopy());

  // A shared character counts too.
  MarkNeedsCalculation();
  EXPECT_TRUE(WriteBackSummary());
  RecordDescriptor& t = g_taxpayerRecord;
  ClearRecord(&t);
  ASSERT_EQ(GetRec(&t, "0010"), 1);
  EXPECT_EQ(t.values[146], 30000);
  EXPECT_EQ(t.values[0], 5);
  EXPECT_EQ(t.text[412], 'C');
}

}  // namespace
