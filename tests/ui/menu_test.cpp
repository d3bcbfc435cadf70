// The menu engine driven by a small test table laid out like the real bar:
// the bar, the menu loop with keys and clicks, the pull-downs and the mouse
// rule.
#include <string>
#include <vector>

#include "ui/menu.h"
#include "ui_fixture.h"

namespace {

std::string g_chosen;  // argument of the last action run

int Choose(const char* argument) {
  g_chosen = argument;
  return 7;
}

const char* const kHelp[] = {"Help for this item.", nullptr};

MenuItem Item(const char* argument, const char* text) { return {argument, Choose, kHelp, text, 0, 0}; }
constexpr MenuItem kEnd = {nullptr, nullptr, nullptr, nullptr, 0, 0};

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    about_ = {Item("SIGN", "|Sign On Screen"), Item("DISCL", "|Disclaimer"),
              Item("SHW", "|What is Shareware?"), kEnd};
    file_ = {Item("TPI", "|Access Return"), Item("COPY", "|Copy Return"),
             Item("DELETE", "|Delete Return"), Item("EXIT", "E|xit"), kEnd};
    f1040_ = {Item("TPI", "Taxpayer |Name/address"), Item("E", "|Exemptions"), kEnd};
    sched_ = {Item("AM", "Sch |A - Itemized Deductions"), Item("BI", "Sch |B - Interest & Dividend Income"),
              Item("CN", "Sch |C - Profit or Loss from Business"), kEnd};
    forms_ = {Item("2106", "2106 - |Employee Business Expense"), kEnd};
    worksh_ = {Item("W2", "|W-2 Forms"), kEnd};
    print_ = {Item("PRINT", "|Current Form Only      F4"), kEnd};
    other_ = {Item("CALC", "|Complete Calculation"), kEnd};
    go_ = {Item("INDEX", "|Subject Index             F8"), Item("F2", "|Another Instance of Form  F2"),
           Item("PGDN", "|Next Screen             PGDN"), Item("PGUP", "|Previous Screen         PGUP"),
           Item("F9", "|Back                      F9"), kEnd};
    std::vector<MenuItem>* lists[] = {&about_, &file_, &f1040_, &sched_, &forms_,
                                      &worksh_, &print_, &other_, &go_};
    const char* names[] = {"|About", "|File", "|1040", "|Sched", "fo|Rms",
                           "|Worksh", "|Print", "|Other", "|Go"};
    titles_.clear();
    for (int i = 0; i < 9; ++i) titles_.push_back({lists[i]->data(), names[i], 0, 0, 0, 0, 0});
    titles_.push_back({nullptr, nullptr, 0, 0, 0, 0, 0});
    SetMenuTitles(nullptr);
    SetMenuTitles(titles_.data());
    g_chosen.clear();
    for (int r = 1; r < 23; ++r) {
      GotoXY(0, r);
      PutString(std::string(80, static_cast<char>('a' + r)).c_str());
    }
    before_ = plat::headless::Screen();
  }

  int Run(const std::string& script) {
    SCOPED_TRACE(script);
    plat::headless::Feed(script);
    int result = RunMenu();
    EXPECT_TRUE(plat::headless::ScriptDone());
    EXPECT_FALSE(g_menuActive);
    for (int r = 1; r < 23; ++r) EXPECT_EQ(Row(r), before_[r]) << "row " << r;
    return result;
  }

  static std::string Click(int column, int row) {
    return "<click:" + std::to_string(column) + "," + std::to_string(row) + ">";
  }

  std::vector<MenuItem> about_, file_, f1040_, sched_, forms_, worksh_, print_, other_, go_;
  std::vector<MenuTitle> titles_;
  std::vector<std::string> before_;
};

TEST_F(MenuTest, BarPlacesTheTitlesAndTheArrowButtons) {
  DrawMenuBar();
  const int columns[] = {2, 9, 15, 21, 28, 35, 43, 50, 57};
  const char hot[] = "AF1SRWPOG";
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(titles_[i].column, columns[i]) << i;
    EXPECT_EQ(titles_[i].hot, hot[i]) << i;
  }
  EXPECT_EQ(Row(0).substr(0, 64), "  About  File  1040  Sched  foRms  Worksh  Print  Other  Go     ");
  EXPECT_EQ(Text(70, 0, 10), "  \x1f\x1f  \x1e\x1e  ");
  EXPECT_EQ(Attr(2, 0), g_colourTable[kSlotHot]);
  EXPECT_EQ(Attr(3, 0), g_colourTable[kSlotMenu]);
  EXPECT_EQ(Attr(30, 0), g_colourTable[kSlotHot]);  // the R of foRms
  EXPECT_EQ(Attr(0, 0), g_colourTable[kSlotMenu]);
  EXPECT_EQ(Attr(79, 0), g_colourTable[kSlotMenu]);
}

TEST_F(MenuTest, DrawHotTextPadsToTheWidth) {
  GotoXY(0, 5);
  PutString("##########");
  EXPECT_EQ(DrawHotText("a|bc", 2, 5, 6), 3);
  EXPECT_EQ(Text(0, 5, 10), "# abc   ##");
  EXPECT_EQ(Attr(3, 5), g_colourTable[kSlotHot]);
}

TEST_F(MenuTest, EscOnTheBarCancels) {
  EXPECT_EQ(Run("<Esc>"), 0);
  EXPECT_TRUE(g_chosen.empty());
  EXPECT_NE(Row(23).find("MAKE A SELECTION.   F1=HELP"), std::string::npos);
  EXPECT_EQ(Char(1, 0), ' ');  // the title marks are gone
}

TEST_F(MenuTest, RightEightTimesReachesGoAndOnceMoreWrapsToAbout) {
  EXPECT_EQ(Run("<Right><Right><Right><Right><Right><Right><Right><Right><Enter><Enter>"), 7);
  EXPECT_EQ(g_chosen, "INDEX");
  EXPECT_EQ(Run("<Right><Down><Enter>"), 7);  // the menu reopens on Go
  EXPECT_EQ(g_chosen, "SIGN");
  EXPECT_EQ(Run("<Left><Enter><Up><Enter>"), 7);
  EXPECT_EQ(g_chosen, "F9");  // Up from the first item wraps to the last
}

TEST_F(MenuTest, AltLettersAndHotLetters) {
  PushKey('S');  // as the key loop translates Alt-S before the menu starts
  EXPECT_EQ(Run("C"), 7);
  EXPECT_EQ(g_chosen, "CN");
  EXPECT_EQ(Run("<A-f><A-x>"), 7);
  EXPECT_EQ(g_chosen, "EXIT");
  EXPECT_EQ(Run("1e"), 7);
  EXPECT_EQ(g_chosen, "E");
}

TEST_F(MenuTest, UnknownLettersBeep) {
  int bells = plat::BellCount();
  EXPECT_EQ(Run("<A-q>z<Enter>q<Esc>"), 0);  // two on the bar, one in About's list
  EXPECT_EQ(plat::BellCount(), bells + 3);
}

TEST_F(MenuTest, PullDownRemembersTheSelectedItem) {
  EXPECT_EQ(Run("<Right><Enter><Down><Down><Enter>"), 7);
  EXPECT_EQ(g_chosen, "DELETE");
  EXPECT_EQ(Run("<Enter><Enter>"), 7);
  EXPECT_EQ(g_chosen, "DELETE");
  EXPECT_EQ(Run("<Enter><Down><Down><Enter>"), 7);  // Down on the last wraps
  EXPECT_EQ(g_chosen, "TPI");
}

TEST_F(MenuTest, PullDownKeysReturnToTheBarOrLeave) {
  EXPECT_EQ(Run("<Enter><F10><Esc>"), 0);
  EXPECT_EQ(Run("<Down><Esc>"), 0);
  EXPECT_EQ(Run("<Enter><Right><Enter>"), 7);  // the open list moves along
  EXPECT_EQ(g_chosen, "TPI");
  EXPECT_EQ(Run("<Left><Up><Left><Enter>"), 7);
  EXPECT_EQ(g_chosen, "INDEX");  // About's list, then wrapped to Go
}

TEST_F(MenuTest, ClicksOpenTitlesAndChooseItems) {
  // File's items start at column 9; item i is on row 2 + i.
  EXPECT_EQ(Run(Click(10, 0) + Click(12, 3)), 7);
  EXPECT_EQ(g_chosen, "COPY");
  // Clicking File while Sched is open switches to the File list.
  EXPECT_EQ(Run("<A-s>" + Click(9, 0) + Click(9, 5)), 7);
  EXPECT_EQ(g_chosen, "EXIT");
  // Inside File's box (columns 7 to 22) off the texts is ignored; outside
  // it is ESC.
  EXPECT_EQ(Run("<Enter>" + Click(7, 1) + Click(22, 3) + Click(40, 20)), 0);
  // With no list open, a click below the bar cancels the menu.
  EXPECT_EQ(Run(Click(40, 10)), 0);
  // The words of the message line are keys.
  EXPECT_EQ(Run(Click(62, 23)), 0);  // ESC=CANCEL
}

TEST_F(MenuTest, MenuClickRule) {
  DrawMenuBar();
  EXPECT_EQ(MenuClick(0, 71), kKeyPgDn);
  EXPECT_EQ(MenuClick(0, 74), kKeyPgDn);
  EXPECT_EQ(MenuClick(0, 75), kKeyPgUp);
  EXPECT_EQ(MenuClick(0, 79), kKeyPgUp);
  EXPECT_EQ(MenuClick(0, 70), 0);
  EXPECT_EQ(MenuClick(0, 1), 0);
  EXPECT_EQ(MenuClick(0, 8), 0);  // between About and File
  EXPECT_EQ(MenuClick(5, 5), 0);  // no menu: the click goes on to the fields
  // From a key loop: the bar gives F10 and leaves the title for the menu.
  plat::headless::Feed(Click(72, 0) + Click(77, 0) + Click(16, 0));
  EXPECT_EQ(GetEvent(), kKeyPgDn);
  EXPECT_EQ(GetEvent(), kKeyPgUp);
  EXPECT_EQ(GetEvent(), kKeyF10);
  EXPECT_EQ(Run("<Enter>"), 7);
  EXPECT_EQ(g_chosen, "TPI");  // 1040's first item
}

std::vector<std::string> g_snapshot;
uint16_t Snapshot(int, int) {
  g_snapshot = plat::headless::Screen();
  return kKeyEsc;
}

TEST_F(MenuTest, GoListIsMovedLeftToFitTheScreen) {
  SetClickRoutine(Snapshot);
  EXPECT_EQ(Run("<A-g>" + Click(0, 22)), 0);
  SetClickRoutine(nullptr);
  ASSERT_EQ(g_snapshot.size(), 25u);
  // Longest item 28 characters: items at 78 - 28 = 50, the box 48 to 79.
  EXPECT_EQ(titles_[8].itemColumn, 50);
  auto at = [](int column, int row) { return static_cast<uint8_t>(g_snapshot[row][column]); };
  EXPECT_EQ(at(48, 1), 218);
  EXPECT_EQ(at(79, 1), 191);
  EXPECT_EQ(at(79, 7), 217);
  EXPECT_EQ(g_snapshot[2].substr(50, 28), "Subject Index             F8");
  EXPECT_EQ(at(49, 2), 16);  // the marker on the selected item
  EXPECT_EQ(at(56, 0), 179);  // the title joined to the box
  EXPECT_EQ(at(59, 0), 179);
  EXPECT_EQ(at(56, 1), 193);
  EXPECT_EQ(at(59, 1), 193);
}

TEST_F(MenuTest, TheMarkerFollowsTheSelection) {
  SetClickRoutine(Snapshot);
  EXPECT_EQ(Run("<Enter><Down><Down><Up>" + Click(0, 22)), 0);
  SetClickRoutine(nullptr);
  // About's items start at column 2: the marker is in column 1.
  EXPECT_EQ(static_cast<uint8_t>(g_snapshot[2][1]), ' ');
  EXPECT_EQ(static_cast<uint8_t>(g_snapshot[3][1]), 16);
  EXPECT_EQ(static_cast<uint8_t>(g_snapshot[4][1]), ' ');
}

int g_activeDuringAction = -1;

TEST_F(MenuTest, TheActionRunsWithTheMenuClosed) {
  about_[0].action = [](const char*) {
    g_activeDuringAction = g_menuActive;
    return 3;
  };
  EXPECT_EQ(Run("<Enter><Enter>"), 3);
  EXPECT_EQ(g_activeDuringAction, 0);
}

TEST_F(MenuTest, F1ShowsHelpUntilTheNextKey) {
  SetClickRoutine(Snapshot);
  EXPECT_EQ(Run("<F1>" + Click(0, 22)), 0);
  EXPECT_NE(g_snapshot[18].find("To make your selection"), std::string::npos);
  EXPECT_FALSE(HelpWindowOpen());
  EXPECT_EQ(Run("<Enter><F1>" + Click(0, 22)), 0);
  EXPECT_NE(g_snapshot[18].find("Help for this item."), std::string::npos);
  SetClickRoutine(nullptr);
  EXPECT_EQ(Run("<F1><Enter><F1><Down><Enter>"), 7);
  EXPECT_EQ(g_chosen, "DISCL");
  EXPECT_FALSE(HelpWindowOpen());
}

TEST_F(MenuTest, AltKeyTable) {
  struct Case {
    uint16_t key;
    char ch;
  };
  for (Case c : {Case{0x7800, '1'}, Case{0x8000, '9'}, Case{0x8100, '0'}, Case{0x1000, 'Q'},
                 Case{0x1900, 'P'}, Case{0x1E00, 'A'}, Case{0x2600, 'L'}, Case{0x2C00, 'Z'},
                 Case{0x3200, 'M'}, Case{0x1E61, 0}, Case{0x2700, 0}, Case{0x3B00, 0},
                 Case{0x0F00, 0}, Case{0x8200, 0}}) {
    EXPECT_EQ(AltKeyToMenu(c.key), c.ch) << std::hex << c.key;
  }
}

}  // namespace
