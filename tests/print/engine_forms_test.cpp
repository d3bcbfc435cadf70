// The table of printable forms and the print lists: every screen that
// offers printing has its forms, every form is reachable, the flags that
// drive a run stand where they must.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "print/print_forms.h"
#include "screens/screen_table.h"

namespace {

std::string Names(PrintList list) {
  std::string s;
  for (int i = 0; list[i]; ++i) s += (i ? " " : "") + std::string(PrintFormName(list[i]));
  return s;
}

TEST(PrintForms, EachScreenWithAPrintListHasItsForms) {
  for (const ScreenEntry& e : g_screens) {
    PrintList list = ScreenPrintList(e.id);
    EXPECT_EQ(list != nullptr, e.hasPrintList) << e.id;
  }
}

TEST(PrintForms, ScreensPrintTheirOwnForms) {
  struct Case {
    const char* screen;
    const char* forms;
  } cases[] = {
      {"TPI  ", "F1040G1 F1040G2"}, {"P    ", "F1040G1 F1040G2"}, {"V    ", "F1040V"},
      {"CO   ", "SCHC1 SCHC2"},     {"ES   ", "SCHE1 SCHE2"},     {"DW   ", "SCHD SCHDC"},
      {"2210F", "F2210P1 F2210P2"}, {"4562F", "F4562P1 F4562P2"}, {"8829D", "F8829"},
      {"W2X  ", "W2STMT"},          {"SS   ", "SUPP"},             {"EST2 ", "EST96"},
      {"ORD2 ", "ORDER"},           {"CALC ", "CALCDIAG"},
  };
  for (const Case& c : cases) {
    PrintList list = ScreenPrintList(c.screen);
    ASSERT_NE(list, nullptr) << c.screen;
    EXPECT_EQ(Names(list), c.forms) << c.screen;
  }
  EXPECT_EQ(ScreenPrintList("PRSU "), nullptr);
}

TEST(PrintForms, EveryFormPrintsFromSomeList) {
  std::set<const PrintForm*> reached;
  auto add = [&](PrintList list) {
    for (int i = 0; list[i]; ++i) reached.insert(list[i]);
  };
  add(kFullReturnList);
  add(kFileable1040List);
  for (const ScreenEntry& e : g_screens)
    if (PrintList list = ScreenPrintList(e.id)) add(list);
  EXPECT_EQ(reached.size(), static_cast<size_t>(kPrintFormCount));
  EXPECT_EQ(Names(kFullReturnList).find("F1040T"), std::string::npos);
  EXPECT_EQ(Names(kFullReturnList).find("EST96"), std::string::npos);
}

TEST(PrintForms, FlagsAndInstanceListsDriveTheRun) {
  for (const PrintForm& f : kPrintForms) {
    std::string name = PrintFormName(&f);
    bool graphicPage = name == "F1040G1" || name == "F1040G2";
    EXPECT_EQ((f.flags & kForm1040Page) != 0, graphicPage) << name;
    EXPECT_EQ((f.flags & kFormNeedsCalculation) != 0, name != "ORDER") << name;
    EXPECT_NE(f.layout, nullptr) << name;
  }
  EXPECT_EQ(TextPageOf(&kPrintForms[kForm_F1040G2]), &kPrintForms[kForm_F1040T2]);
  EXPECT_EQ(TextPageOf(&kPrintForms[kForm_SCHA]), &kPrintForms[kForm_SCHA]);
  // Pages of one form share their list, which is what keeps them together.
  EXPECT_EQ(kPrintForms[kForm_SCHC1].instances, kPrintForms[kForm_SCHC2].instances);
  EXPECT_EQ(kPrintForms[kForm_SCHE1].instances->flags, kInstancesGroupsOfThree);
  EXPECT_EQ(kPrintForms[kForm_SCHE2].instances, nullptr);
  EXPECT_EQ(kPrintForms[kForm_F8606].instances->flags, kInstancesTaxpayerSpouse);
}

}  // namespace
