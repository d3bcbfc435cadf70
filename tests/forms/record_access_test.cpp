// The bounded accessors of the current record and the edges of the summary
// copy: a number outside a record reads as zero or blank and a write there
// leaves the record as it was; the copy sees a change at each end of the
// summary part and none beside it.
#include <cstring>
#include <vector>

#include "forms/current_record.h"
#include "forms/summary_copy.h"
#include "forms_fixture.h"

namespace {

class RecordAccessTest : public FileFormsTest {};

TEST_F(RecordAccessTest, OutsideTheCurrentRecordNothingIsReadOrWritten) {
  MakeCurrent(&g_workRecord);
  RecordDescriptor& d = g_workRecord;
  for (int i = 0; i < d.n; ++i) d.values[i] = i + 1;
  std::memset(d.text, 'x', size_t(d.t - 1));
  const std::vector<int32_t> values(d.values, d.values + d.n);
  const std::string text(d.text, size_t(d.t));
  for (int i : {-1, -70000, int(d.n), int(d.n) + 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RecordAmount(i), 0);
    RecordAmount(i) = 99;
  }
  for (int p : {-1, int(d.t) - 1, int(d.t), 70000}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(RecordText(p), ' ');
    RecordText(p) = 'Q';
  }
  EXPECT_EQ(std::vector<int32_t>(d.values, d.values + d.n), values);
  EXPECT_EQ(std::string(d.text, size_t(d.t)), text) << "the terminating zero stays";
  EXPECT_EQ(RecordAmount(d.n - 1), d.n);
  EXPECT_EQ(RecordText(d.t - 2), 'x');
  MakeCurrent(nullptr);
  EXPECT_EQ(CurrentRecord(), &g_screenRecord);
}

TEST_F(RecordAccessTest, TextBlankAsRecordTextReadsEachPosition) {
  MakeCurrent(&g_workRecord);
  RecordDescriptor& d = g_workRecord;
  std::memset(d.text, ' ', size_t(d.t - 1));
  const int last = d.t - 2;
  d.text[20] = 'A';
  d.text[last] = 'Z';
  struct Case {
    int pos, length;
    bool blank;
  };
  const Case cases[] = {
      {0, 20, true},     {0, 21, false},       {20, 1, false},      {21, 30, true},
      {13, 8, false},    {21, last - 21, true}, {21, last - 20, false},
      {-10, 10, true},   {-10, 31, false},     {last + 1, 50, true},  // the zero and beyond read as blank
      {5, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pos << " " << c.length);
    bool byPosition = true;
    for (int k = 0; k < c.length; ++k) byPosition = byPosition && RecordText(c.pos + k) == ' ';
    EXPECT_EQ(byPosition, c.blank) << "the case itself";
    EXPECT_EQ(RecordTextBlank(c.pos, c.length), c.blank);
  }
  d.text[30] = 0;  // a zero inside the text is no blank
  EXPECT_FALSE(RecordTextBlank(24, 8));
  MakeCurrent(nullptr);
}

TEST_F(RecordAccessTest, SummaryCopySeesBothEndsOfTheSummaryOnly) {
  GetRec(&g_taxpayerRecord, "0010");
  struct Case {
    bool amount;
    int index;
    bool differs;
  };
  const Case cases[] = {
      {true, summary::kFirst - 1, false}, {true, summary::kFirst, true}, {true, summary::kLast, true},
      {false, shared_text::kFirst - 1, false}, {false, shared_text::kFirst, true},
      {false, shared_text::kLast, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    TakeSummaryCopy();
    if (c.amount) g_taxpayerRecord.values[c.index] += 1;
    else g_taxpayerRecord.text[c.index] = g_taxpayerRecord.text[c.index] == 'Z' ? 'Y' : 'Z';
    EXPECT_EQ(SummaryDiffersFromCopy(), c.differs);
  }
}

}  // namespace
