// The print queue built from the print lists against a return file holding
// the instances: pages per instance, taxpayer before spouse, Schedule E by
// groups of three with the totals of all properties, the run's own letter,
// and a queue longer than one part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forms/forms_fixture.h"
#include "print/print_forms.h"
#include "print/print_queue.h"
#include "print/print_state.h"

namespace {

class PrintQueueTest : public FileFormsTest {
 protected:
  // A record with one value, so that it is kept on file.
  void Store(const char* key, std::initializer_list<std::pair<int, int32_t>> amounts = {{0, 1}}) {
    GetRec(&g_workRecord2, key);
    for (auto [field, value] : amounts) g_workRecord2.values[field] = value;
    PutRec(&g_workRecord2, 1);
  }
  static std::string Queue() {
    std::string s;
    for (const PrintQueueEntry* e = g_printQueue; e->form; ++e) {
      if (!s.empty()) s += ' ';
      s += PrintFormName(e->form);
      if (e->letter != ' ') s += std::string(":") + e->letter;
    }
    return s;
  }
  static PrintQueueFacts Build(PrintList list, char letter = ' ', bool textPages = false, int skip = 0) {
    StartPrintQueue();
    return BuildPrintQueue(list, letter, textPages, skip);
  }
};

TEST_F(PrintQueueTest, EveryPageOfAFormPrintsForOneInstanceBeforeTheNext) {
  Store("C010 A");
  Store("C010 B");
  Store("S010 S");
  Store("S010 T");
  PrintList schedules[] = {ScreenPrintList("CN"), ScreenPrintList("SE")};
  Build(schedules[0]);
  EXPECT_EQ(Queue(), "SCHC1:A SCHC2:A SCHC1:B SCHC2:B");
  Build(schedules[1]);
  EXPECT_EQ(Queue(), "SCHSE:T SCHSE:S") << "the taxpayer's copy first";
}

TEST_F(PrintQueueTest, FullReturnKeepsTheListOrderAndSkipsFormsWithoutInstances) {
  Store("C010 A");
  Store("C010 B");
  Store("S010 T");
  PrintQueueFacts facts = Build(kFullReturnList);
  EXPECT_EQ(Queue(),
            "F1040V F1040G1 F1040G2 F2210P1 F2210P2 SCHA SCHB SCHC1:A SCHC2:A SCHC1:B SCHC2:B SCHD SCHDC "
            "SCHE2 SCHR1 SCHR2 SCHSE:T F2119 F2441P1 F2441P2 F6251 F8615 EICW F3903 W2STMT OTHINC "
            "PENSION SOCSEC IRA INVOICE CALCDIAG");
  EXPECT_TRUE(facts.needsCalculation);
  EXPECT_TRUE(facts.has1040Page);
  EXPECT_EQ(facts.total, 31);
}

TEST_F(PrintQueueTest, TextPagesStandForTheGraphicForm1040Pages) {
  Build(kGraphic1040List, ' ', true);
  EXPECT_EQ(Queue(), "F1040T1 F1040T2");
  PrintQueueFacts facts = Build(kGraphic1040List);
  EXPECT_EQ(Queue(), "F1040G1 F1040G2");
  EXPECT_TRUE(facts.has1040Page);
  EXPECT_FALSE(Build(kFileable1040List).has1040Page);
}

TEST_F(PrintQueueTest, ScheduleEPrintsOneCopyPerGroupOfThreeWithTheTotalsOfAll) {
  Store("E010 A", {{1, 100}, {2, 20}, {10, 3}, {21, 4000}, {22, 5}});
  Store("E010 B", {{1, 200}, {22, -7}});
  Store("E010 G", {{2, 1}, {21, 10}});
  Build(ScreenPrintList("ER"));
  EXPECT_EQ(Queue(), "SCHE1:A SCHE1:G SCHE2");
  const int32_t expected[5] = {300, 21, 3, 4010, -2};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(g_printRun.scheduleETotals[k], expected[k]) << k;
  Build(ScreenPrintList("ER"), 'G');
  EXPECT_EQ(Queue(), "SCHE1:A SCHE1:G SCHE2:G") << "groups of three ignore the run's letter";
}

TEST_F(PrintQueueTest, ARunForOneInstancePrintsOnlyThatInstance) {
  Store("C010 A");
  Store("C010 B");
  Build(ScreenPrintList("CI"), 'B');
  EXPECT_EQ(Queue(), "SCHC1:B SCHC2:B");
  Build(ScreenPrintList("W2T"), 'A');
  EXPECT_EQ(Queue(), "W2STMT:A") << "a form without instances takes the run's letter as it is";
}

// 26 businesses with two pages each, 26 farms with two, 26 depreciation
// forms with two and 26 home offices: more than one queue can hold.
TEST_F(PrintQueueTest, ALongRunIsHeldInPartsAndLosesNothing) {
  for (char l = 'A'; l <= 'Z'; ++l)
    for (const char* form : {"C010 ", "F010 ", "4562A", "8829A"}) {
      char key[7];
      std::snprintf(key, sizeof key, "%s%c", form, l);
      Store(key);
    }
  PrintQueueFacts facts = Build(kFullReturnList);
  ASSERT_GT(facts.total, kPrintQueueSize);
  std::string whole = Queue();
  EXPECT_EQ(std::count(whole.begin(), whole.end(), ' ') + 1, kPrintQueueSize);
  BuildPrintQueue(kFullReturnList, ' ', false, kPrintQueueSize);
  whole += " " + Queue();

  // Both parts together: every entry once, in the order of one long queue.
  std::map<std::string, int> seen;
  std::istringstream words(whole);
  std::vector<std::string> order;
  for (std::string w; words >> w;) {
    ++seen[w];
    order.push_back(w);
  }
  EXPECT_EQ(static_cast<int>(order.size()), facts.total);
  for (const auto& [entry, times] : seen) EXPECT_EQ(times, 1) << entry;
  for (char l = 'A'; l <= 'Z'; ++l)
    for (const char* name : {"SCHC1", "SCHC2", "SCHF1", "SCHF2", "F4562P1", "F4562P2", "F8829"})
      EXPECT_EQ(seen.count(std::string(name) + ":" + l), 1u) << name << l;
  EXPECT_EQ(order.back(), "CALCDIAG");
  EXPECT_EQ(order[kPrintQueueSize - 1], "F4562P2:Y") << "the first part ends where the second begins";
  EXPECT_EQ(order[kPrintQueueSize], "F4562P1:Z");
}

}  // namespace
