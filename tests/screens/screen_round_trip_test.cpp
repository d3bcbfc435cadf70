// Every packed screen painted back equals its source file: the text with
// field marks as blanks, the version text on row 1, the menu bar on row 0;
// and the marks kept in the definition are the marks of the source.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "screen_definitions.h"
#include "screen_test_support.h"
#include "screens/painter.h"
#include "ui/menu.h"

namespace {

struct SourceFile {
  bool ok = false;
  std::string key;
  std::vector<std::string> rows = std::vector<std::string>(25, std::string(80, ' '));
  std::vector<FieldMark> marks;
};

// Reads data/screens/<id>.scr on its own terms: header to the "=" line,
// then rows from 1; "_" runs are fields and "^" starts a field that touches
// the one before. The fields of the rows of "panes: FIRST-LAST COLUMN" come
// left pane first, then right pane.
SourceFile ReadSource(const std::string& id) {
  SourceFile f;
  std::ifstream in(std::string(QFIL_SOURCE_DIR) + "/data/screens/" + id + ".scr");
  std::string line;
  bool body = false;
  int row = 1, paneFirst = 0, paneLast = -1, paneColumn = 0;
  while (std::getline(in, line)) {
    if (!body) {
      if (line.rfind("key:", 0) == 0) {
        f.key = line.substr(4);
        f.key.erase(0, f.key.find_first_not_of(' '));
        f.key.erase(f.key.find_last_not_of(' ') + 1);
        f.key.resize(6, ' ');
      }
      if (line.rfind("panes:", 0) == 0) std::sscanf(line.c_str() + 6, "%d-%d %d", &paneFirst, &paneLast, &paneColumn);
      body = !line.empty() && line[0] == '=';
      continue;
    }
    if (row > 24) break;
    for (size_t c = 0; c < line.size() && c < 80; ++c) {
      char ch = line[c];
      if (ch == '^' || (ch == '_' && (c == 0 || (line[c - 1] != '_' && line[c - 1] != '^'))))
        f.marks.push_back({uint8_t(c), uint8_t(row), 0});
      if (ch == '^' || ch == '_') {
        ++f.marks.back().cells;
        ch = ' ';
      }
      f.rows[row][c] = ch;
    }
    ++row;
  }
  auto part = [&](const FieldMark& m) {
    if (m.row < paneFirst) return 0;
    if (m.row > paneLast) return 3;
    return m.column < paneColumn ? 1 : 2;
  };
  std::stable_sort(f.marks.begin(), f.marks.end(),
                   [&](const FieldMark& a, const FieldMark& b) { return part(a) < part(b); });
  f.ok = body;
  return f;
}

class RoundTrip : public HeadlessScreen {};

TEST_F(RoundTrip, EveryScreenPaintsBackItsSource) {
  ClearScreen();
  DrawMenuBar();
  const std::string menuBar = Rows()[0];
  ASSERT_GT(kScreenSourceCount, 0);
  for (int i = 0; i < kScreenSourceCount; ++i) {
    const ScreenSource& s = kScreenSources[i];
    SCOPED_TRACE(s.id);
    SourceFile file = ReadSource(s.id);
    ASSERT_TRUE(file.ok);
    file.rows[1].replace(71, 9, "1995 v2.1");

    PaintScreen(s.definition->packed);
    auto rows = Rows();
    EXPECT_EQ(rows[0], menuBar);
    for (int r = 1; r < 25; ++r) {
      EXPECT_EQ(rows[r], file.rows[r]) << "row " << r;
      std::string listed = std::string(s.rows[r]) + std::string(80 - std::string(s.rows[r]).size(), ' ');
      if (r != 1) {
        EXPECT_EQ(listed, file.rows[r]) << "listed row " << r;
      }
    }
    EXPECT_EQ(std::string(s.definition->keyTemplate), file.key);
    ASSERT_EQ(s.definition->fieldCount, file.marks.size());
    for (size_t k = 0; k < file.marks.size(); ++k) {
      const FieldMark& m = s.definition->marks[k];
      EXPECT_EQ(m.column, file.marks[k].column) << "field " << k + 1;
      EXPECT_EQ(m.row, file.marks[k].row) << "field " << k + 1;
      EXPECT_EQ(m.cells, file.marks[k].cells) << "field " << k + 1;
    }
    // The padding lets the reader take three bytes at the last code.
    EXPECT_EQ(s.definition->packed[s.definition->packedSize], 0);
    EXPECT_EQ(s.definition->packed[s.definition->packedSize + 1], 0);
  }
}

}  // namespace
