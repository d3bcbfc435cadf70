// The menu bar as a user drives it: every go-to item reached by its title's
// Alt-letter and its hot letter lands on its screen; F10, clicks, ESC, the
// wrap of the titles and the remembered item.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "e2e/harness.h"
#include "screen_definitions.h"

namespace {

struct GoTo {
  const char* alt;  // the title's Alt-letter
  char hot;         // the item's hot letter
  const char* id;   // the screen it reaches
};

const GoTo kGoTos[] = {
    {"a", 'S', "SIGN"},  {"a", 'D', "DISCL"}, {"a", 'W', "SHW"},   {"a", 'I', "LIC"},
    {"a", 'P', "SUPP"},  {"a", 'A', "ASP"},   {"1", 'E', "E"},     {"1", 'I', "I"},
    {"1", 'A', "A"},     {"1", 'T', "T"},     {"1", 'C', "C"},     {"1", 'O', "O"},
    {"1", 'P', "P"},     {"1", 'G', "G"},     {"1", 'V', "V"},     {"s", 'A', "AM"},
    {"s", 'B', "BI"},    {"s", 'C', "CN"},    {"s", 'D', "DS"},    {"s", 'E', "ER"},
    {"s", 'F', "FN"},    {"s", 'R', "RQ"},    {"s", 'S', "SE"},    {"r", 'E', "2106"},
    {"r", 'R', "2119"},  {"r", 'U', "2210"},  {"r", 'C', "2441"},  {"r", 'M', "3903"},
    {"r", 'T', "4137"},  {"r", 'D', "4562"},  {"r", 'A', "6251"},  {"r", 'I', "8606"},
    {"r", '4', "8615"},  {"r", 'H', "8829"},  {"w", 'W', "W2"},    {"w", 'O', "OI"},
    {"w", 'E', "EIC"},   {"w", 'P', "WP"},    {"w", 'S', "WS"},    {"w", 'I', "WI"},
    {"w", 'T', "EST"},   {"w", 'U', "SS"},    {"w", 'C', "INV"},   {"p", 'S', "PRSU"},
    {"o", 'C', "CALC"},  {"o", 'P', "PREP"},  {"o", 'S', "COLOR"}, {"o", 'O', "ORDER"},
};

// Row 1 of a screen's source, as painted (without the version text).
std::string SourceTitle(const char* id) {
  for (size_t i = 0; i < kScreenSourceCount; ++i)
    if (std::strcmp(kScreenSources[i].id, id) == 0) return std::string(kScreenSources[i].rows[1]).substr(0, 60);
  return "?";
}

TEST(Menu, EveryGoToItemReachesItsScreen) {
  std::string script;
  // Screens of the return open the return-file list (no return is selected):
  // ESC closes it and the error box after it; elsewhere ESC is ignored.
  for (const GoTo& g : kGoTos) script += std::string("<A-") + g.alt + ">" + g.hot + "<Esc><Esc><dump>";
  e2e::Result r = e2e::Run(script);
  ASSERT_EQ(r.screens.size(), std::size(kGoTos) + 1) << r.errors;
  for (size_t i = 0; i < std::size(kGoTos); ++i) {
    std::string title = SourceTitle(kGoTos[i].id);
    EXPECT_EQ(r.screens[i].Row(1).substr(0, title.size()), title) << kGoTos[i].id;
  }
}

TEST(Menu, TitlesOpenByF10AltLetterAndClick) {
  // F10 opens the bar on the current title; Right eight times reaches "Go",
  // one more wraps to "About"; Down opens its list.
  e2e::Result r = e2e::Run(
      "<F10><dump><Right><Right><Right><Right><Right><Right><Right><Right><dump><Right><Down><dump>"
      "<Esc><dump><click:10,0><dump><click:22,0><dump><click:60,15><dump>");
  ASSERT_GE(r.screens.size(), 7u);
  EXPECT_NE(r.screens[0].Row(23).find("MAKE A SELECTION."), std::string::npos);
  EXPECT_EQ(r.screens[0].Row(0)[1], '\xb3');   // marks around "About"
  EXPECT_EQ(r.screens[1].Row(0)[56], '\xb3');  // marks around "Go"
  EXPECT_NE(r.screens[2].Row(2).find("Sign On Screen"), std::string::npos);
  EXPECT_EQ(r.screens[3].Row(23).find("MAKE A SELECTION."), std::string::npos);  // ESC closed it
  EXPECT_NE(r.screens[4].Row(2).find("Access Return"), std::string::npos);       // click on File
  EXPECT_NE(r.screens[5].Row(2).find("Itemized Deductions"), std::string::npos);  // click on Sched
  EXPECT_EQ(r.screens[6].Row(23).find("MAKE A SELECTION."), std::string::npos);  // click outside
}

TEST(Menu, RememberedItemIsSelectedWhenTitleReopens) {
  // Choose "Disclaimer" (second item), then reopen About: the marker stands
  // on the second item's row.
  e2e::Result r = e2e::Run("<A-a>d<A-a><dump>");
  ASSERT_GE(r.screens.size(), 1u);
  const e2e::Screen& s = r.screens[0];
  EXPECT_NE(s.Row(3).find("\x10" "Disclaimer"), std::string::npos) << s.Row(3);
}

TEST(Menu, ArrowButtonsOnTheBarTurnPages) {
  e2e::Result r = e2e::Run("<click:72,0><dump><click:77,0><dump>");
  ASSERT_GE(r.screens.size(), 2u);
  EXPECT_EQ(r.screens[0].Row(1).substr(0, 10), SourceTitle("DISCL").substr(0, 10));
  EXPECT_EQ(r.screens[1].Row(1).substr(0, 6), "qfil95");
}

}  // namespace
