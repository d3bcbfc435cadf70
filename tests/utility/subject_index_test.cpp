// The subject index: the built-in table against the table of screens, the
// keyword lines and their order, the rotated row text, the search, and the
// index window as the user types, moves, chooses and leaves.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "screen_definitions.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "utility/manual.h"
#include "utility/pick_list.h"
#include "utility/subject_index.h"
#include "utility_fixture.h"

namespace {

std::string Keyword(uint16_t word) {
  const char* p = kSubjects[KeywordSubject(word)].subject + KeywordOffset(word);
  std::string k;
  while (*p && std::isalnum(static_cast<unsigned char>(*p))) k += static_cast<char>(std::toupper(*p++));
  return k;
}

const ScreenSource* SourceOf(const std::string& id) {
  for (int i = 0; i < kScreenSourceCount; ++i)
    if (id == kScreenSources[i].id) return &kScreenSources[i];
  return nullptr;
}

TEST(SubjectTable, EveryEntryNamesAScreenAndAFieldOfIt) {
  InstallHelp({nullptr, g_screens, kScreenCount});
  std::set<std::string> awaitingFields;
  for (int e = 0; e < kSubjectCount; ++e) {
    const SubjectEntry& s = kSubjects[e];
    const ScreenSource* source = SourceOf(s.screenId);
    ASSERT_NE(source, nullptr) << e << " " << s.screenId;
    EXPECT_GE(SubjectScreenIndex(s.screenId), 0) << e << " " << s.screenId;
    EXPECT_LT(s.formCode, kFormCodeCount) << e;
    int fields = source->definition->fieldCount;
    // A screen whose source marks no more than one field is still a
    // placeholder; its field requests are checked once its fields exist.
    if (fields <= 1) {
      if (s.fieldByte > 0) awaitingFields.insert(s.screenId);
      continue;
    }
    // The byte names the field before the target, which must exist.
    EXPECT_LT(s.fieldByte, fields) << "entry " << e << " \"" << s.subject << "\" on " << s.screenId;
  }
  for (const std::string& id : awaitingFields)
    std::printf("field requests wait for the fields of screen %s\n", id.c_str());
}

TEST(SubjectTable, KeywordLinesAreEveryKeywordStartInKeywordOrder) {
  ASSERT_EQ(kKeywordLineCount, 623);
  std::multiset<std::pair<int, int>> expected, found;
  for (int e = 0; e < kSubjectCount; ++e) {
    const SubjectEntry& s = kSubjects[e];
    ASSERT_GE(s.keywordCount, 1) << e;
    for (int k = 0; k < s.keywordCount; ++k) {
      int offset = s.keywordStarts[k];
      ASSERT_LT(offset, static_cast<int>(std::strlen(s.subject))) << e;
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(s.subject[offset]))) << e << " at " << offset;
      expected.insert({e, offset});
    }
  }
  EXPECT_EQ(expected.size(), 623u);
  for (int a = 0; a < kKeywordLineCount; ++a) {
    uint16_t w = KeywordLine(a);
    found.insert({KeywordSubject(w), KeywordOffset(w)});
    if (a > 0) {
      EXPECT_LE(Keyword(KeywordLine(a - 1)), Keyword(w)) << a;
    }
  }
  EXPECT_EQ(found, expected);
}

int LineOf(const char* subject, int offset) {
  for (int a = 0; a < kKeywordLineCount; ++a) {
    uint16_t w = KeywordLine(a);
    if (std::strcmp(kSubjects[KeywordSubject(w)].subject, subject) == 0 && KeywordOffset(w) == offset) return a;
  }
  return -1;
}

TEST(SubjectTable, RowTextRotatesTheSubjectAroundItsKeyword) {
  struct Case {
    const char* subject;
    int offset, width;
    const char* text;
  } cases[] = {
      {"Employee Depreciation of Vehicles", 9, 60,
       "                Employee Depreciation of Vehicles           "},
      // The head cut at the left goes to the right end, whole or behind "..".
      {"Short-term installment sale gain - Form 6252", 35, 60,
       " installment sale gain - Form 6252                Short-term"},
      {"Short-term installment sale gain - Form 6252", 35, 30, "le gain - Form 6252  ..ment sa"},
      {"Short-term installment sale gain - Form 6252", 23, 30, "stallment sale gain - Form 625"},
      // The tail beyond the right edge goes to the left end, before "..".
      {"Earned Income Credit - Self-Employment Income Worksheet", 0, 60,
       "ent Income Worksheet     Earned Income Credit - Self-Employm"},
      {"Earned Income Credit - Self-Employment Income Worksheet", 7, 40,
       "oyme..  Earned Income Credit - Self-Empl"},
  };
  for (const Case& c : cases) {
    int a = LineOf(c.subject, c.offset);
    ASSERT_GE(a, 0) << c.subject;
    char text[81];
    KeywordLineText(a, c.width, text);
    EXPECT_EQ(std::string(text), c.text) << c.subject << " @" << c.offset << " w" << c.width;
  }
}

TEST(SubjectTable, SearchFindsTheFirstMatchOrTheNearestSmallerKeyword) {
  int dep = KeywordSearch("DEP");
  EXPECT_EQ(Keyword(KeywordLine(dep)).substr(0, 3), "DEP");
  EXPECT_LT(Keyword(KeywordLine(dep - 1)).substr(0, 3), "DEP");
  EXPECT_EQ(KeywordSearch("dep"), dep);
  // No match: the line before the first greater one; before all: 0; after
  // all: the last line.
  int nomatch = KeywordSearch("DEPZ");
  EXPECT_LT(Keyword(KeywordLine(nomatch)), "DEPZ");
  EXPECT_GT(Keyword(KeywordLine(nomatch + 1)), "DEPZ");
  EXPECT_EQ(KeywordSearch("0"), 0);
  EXPECT_EQ(KeywordSearch("ZZZZZZ"), kKeywordLineCount - 1);
}

class SubjectIndexTest : public ReturnsTest {
 protected:
  void SetUp() override {
    ReturnsTest::SetUp();
    InstallHelp({&s_screenIndex, g_screens, kScreenCount});
    g_subjectIndex = SubjectIndexState{};
    g_fieldRequest = 0;
  }
  void TearDown() override {
    if (g_pick.list) plClose();
    ReturnsTest::TearDown();
  }
  // The index rows are screen rows 7 to 16.
  static int CurrentRow(size_t dump) {
    for (int r = 7; r <= 16; ++r)
      if (DumpRow(dump, r).substr(5, 2) == "->") return r - 7;
    return -1;
  }
  static std::string SearchKey(size_t dump) { return DumpRow(dump, 18).substr(37, 6); }
};

TEST_F(SubjectIndexTest, TypingSearchesAndTheCurrentLineSitsThreeRowsDown) {
  plat::headless::Feed("<dump>dep<dump>ende<dump>x<dump><BS><dump><Down><dump>s<dump><Esc>");
  EXPECT_EQ(SubjectIndex(), 0);
  EXPECT_TRUE(DumpHas(0, "  Form                            Subject Index"));
  EXPECT_TRUE(DumpHas(0, "  Search key and/or Enter key:  "));
  EXPECT_EQ(CurrentRow(0), 0);
  EXPECT_EQ(SearchKey(1), "DEP   ");
  EXPECT_EQ(CurrentRow(1), 3);
  std::string row = DumpRow(1, 10);
  EXPECT_EQ(row.substr(5 + 2 + 6 + 1 + 25, 3), "Dep") << row;
  // Six characters; a seventh is not added but searches again.
  EXPECT_EQ(SearchKey(2), "DEPEND");
  EXPECT_EQ(SearchKey(3), "DEPEND");
  EXPECT_EQ(DumpRow(3, 10), DumpRow(2, 10));
  EXPECT_EQ(DumpRow(3, 10).substr(5 + 2 + 6 + 1 + 25, 6), "Depend");
  // Backspace takes one back without a new search; an arrow empties it.
  EXPECT_EQ(SearchKey(4), "DEPEN ");
  EXPECT_EQ(SearchKey(5), "      ");
  EXPECT_EQ(CurrentRow(5), 4);
  // The next letter starts a new search.
  EXPECT_EQ(SearchKey(6), "S     ");
  EXPECT_EQ(DumpRow(6, 10).substr(5 + 2 + 6 + 1 + 25, 1), "S");
}

TEST_F(SubjectIndexTest, EnterGoesToTheSubjectsScreenAndField) {
  s_screenIndex = 0;
  plat::headless::Feed("prepar<dump><Enter>");
  EXPECT_EQ(SubjectIndex(), 1);
  EXPECT_NE(DumpRow(0, 7 + 3).find("->1040   "), std::string::npos) << DumpRow(0, 10);
  EXPECT_NE(DumpRow(0, 7 + 3).find("Preparer selection"), std::string::npos) << DumpRow(0, 10);
  EXPECT_EQ(std::string(g_screens[s_screenIndex].id), "TPI  ");
  EXPECT_EQ(TakeFieldRequest(s_screenIndex), 16);
  EXPECT_EQ(TakeFieldRequest(s_screenIndex), 0);
  EXPECT_EQ(g_pick.list, nullptr);
}

TEST_F(SubjectIndexTest, AnotherScreenDropsTheRequestWithoutTakingIt) {
  plat::headless::Feed("prepar<Enter>");
  ASSERT_EQ(SubjectIndex(), 1);
  int tpi = s_screenIndex;
  EXPECT_EQ(TakeFieldRequest(tpi + 1), 0);
  EXPECT_EQ(TakeFieldRequest(tpi), 0);
}

TEST_F(SubjectIndexTest, EscLeavesEverythingAndTheNextOpeningStartsThere) {
  s_screenIndex = 5;
  std::string before = Row(10);
  plat::headless::Feed("<End><Up><Esc>");
  EXPECT_EQ(SubjectIndex(), 0);
  EXPECT_EQ(s_screenIndex, 5);
  EXPECT_EQ(g_fieldRequest, 0);
  EXPECT_EQ(Row(10), before);
  plat::headless::Feed("<dump><Esc>");
  SubjectIndex();
  EXPECT_EQ(CurrentRow(0), 8);
  EXPECT_EQ(g_subjectIndex.current, kKeywordLineCount - 2);
  EXPECT_EQ(g_subjectIndex.first, kKeywordLineCount - 10);
}

TEST_F(SubjectIndexTest, ASearchNearTheEndKeepsTheWindowFull) {
  plat::headless::Feed("zz<dump><Esc>");
  SubjectIndex();
  EXPECT_EQ(g_subjectIndex.current, kKeywordLineCount - 1);
  EXPECT_EQ(g_subjectIndex.first, kKeywordLineCount - 10);
  EXPECT_EQ(CurrentRow(0), 9);
}

}  // namespace
