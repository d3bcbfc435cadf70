// Every printed page fits one sheet of a plain printer: 11 inches at 6
// lines per inch, 66 lines. A page is counted the way its handler prints a
// full form: every section once, except where the handler prints one of two
// headings, or repeats a section (W-2 statements, supplemental lines,
// diagnostic messages), where the fullest page it can print is counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "forms/messages.h"
#include "layout_print_fixture.h"
#include "print_layouts.h"

namespace {

constexpr int kSheetLines = 66;

// Sections printed in order; a page start comes before the first.
using Page = std::vector<int>;

std::vector<int> Repeat(int section, int times) { return std::vector<int>(times, section); }

Page Join(std::initializer_list<std::vector<int>> parts) {
  Page page;
  for (const auto& p : parts) page.insert(page.end(), p.begin(), p.end());
  return page;
}

// The layouts whose handler does not print each section once per page.
const std::map<std::string, std::vector<Page>>& FullPages() {
  static const std::map<std::string, std::vector<Page>> pages = {
      // The first copy has the form's heading (0) and its closing lines (6),
      // a later copy its own heading (1); lines 24-26 (3) are on the last.
      {"SCHE1", {{0, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}}},
      // The first page 2 ends with the form's footer (5); a later copy has
      // its own heading (1).
      {"SCHE2", {{0, 2, 3, 4, 5}, {1, 2, 3, 4}}},
      // Two W-2s to a page; the page with the totals holds at most one.
      {"W2STMT", {{0, 1, 1, 3}, {0, 1, 2, 3}}},
      // A supplemental schedule prints each of its 18 lines.
      {"SUPP", {Join({{0}, Repeat(1, 18), {2}})}},
      // Every diagnostic message once.
      {"CALCDIAG", {Join({{0}, Repeat(1, kMessageCount), {2}})}},
  };
  return pages;
}

class PageLength : public PrintToFile {
 protected:
  // The lines the sections print: each line after the first of a form
  // begins with LF, so with the first line already behind, one LF a line.
  int Lines(const PrintLayout& layout, const Page& page) {
    g_capturedBytes.clear();
    g_printRun.layout = &layout;
    g_printRun.firstLine = false;
    PrintSection(-1);
    for (int n : page) PrintSection(n);
    return int(std::count(g_capturedBytes.begin(), g_capturedBytes.end(), '\n'));
  }
};

TEST_F(PageLength, EveryLayoutsFullPageFitsASheet) {
  for (int i = 0; kAllLayouts[i]; ++i) {
    const PrintLayout& layout = *kAllLayouts[i];
    std::vector<Page> pages;
    auto special = FullPages().find(layout.name);
    if (special != FullPages().end()) {
      pages = special->second;
    } else {
      Page every(layout.sectionCount);
      std::iota(every.begin(), every.end(), 0);
      pages.push_back(every);
    }
    for (const Page& page : pages) {
      for (int n : page) ASSERT_LT(n, layout.sectionCount) << layout.name;
      EXPECT_LE(Lines(layout, page), kSheetLines) << layout.name << ", a page of sections starting "
                                                  << page.front();
    }
  }
}

TEST_F(PageLength, CountsEachPrintedLine) {
  // Three lines, the middle one empty: a blank line takes its place too.
  LayoutStream stream;
  stream.Text("A").EndLine().EndLine().Text("B").EndLine().EndLayout();
  EXPECT_EQ(Lines(stream.Layout(), {0}), 3);
}

TEST_F(PageLength, NamesOnlyLayoutsThatExist) {
  for (const auto& [name, pages] : FullPages()) {
    bool found = false;
    for (int i = 0; kAllLayouts[i]; ++i) found = found || name == kAllLayouts[i]->name;
    EXPECT_TRUE(found) << name;
  }
}

}  // namespace
