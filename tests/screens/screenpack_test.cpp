// The screen packer as a program: sources it must refuse, with the reason,
// and the stream lengths it reaches with the margin rule and column codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct PackResult {
  int status;
  std::string errors;
  std::string cpp;
};

class Screenpack : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("screenpack_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Packs one source file named id.scr with the given header and rows.
  PackResult Pack(const std::string& id, const std::string& header, const std::string& body) {
    fs::path src = dir_ / (id + ".scr");
    std::ofstream(src) << header << std::string(80, '=') << "\n" << body;
    std::string cmd = std::string(QFIL_BINARY_DIR) + "/screenpack " + (dir_ / "out.cpp").string() +
                      " " + (dir_ / "out.h").string() + " " + src.string() + " 2>" +
                      (dir_ / "err.txt").string();
    PackResult r;
    r.status = std::system(cmd.c_str());
    r.errors = Slurp(dir_ / "err.txt");
    r.cpp = Slurp(dir_ / "out.cpp");
    fs::remove(dir_ / "out.cpp");
    return r;
  }
  // The stream length the packer reports for a screen, -1 when absent.
  static int PackedBytes(const PackResult& r, const std::string& id) {
    std::string tag = "// " + id + ": ";
    size_t at = r.cpp.find(tag);
    return at == std::string::npos ? -1 : std::atoi(r.cpp.c_str() + at + tag.size());
  }

 private:
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir_;
};

struct BadSource {
  const char* name;
  const char* id;
  const char* header;
  const char* body;
  const char* reason;
};

const BadSource kBadSources[] = {
    {"RowTwoText", "X", "id: X\nkey: X010\n", "Title\nsomething\n", "row 2 must stay empty"},
    {"RowOneIntoVersion", "X", "id: X\nkey: X010\n", 
     "Title                                                             x\n",
     "row 1 text must end before column 66"},
    {"FieldOnRowOne", "X", "id: X\nkey: X010\n", "Title ___\n", "fields may only stand on rows 3 to 22"},
    {"TextOnMessageLine", "X", "id: X\nkey: X010\n", "T\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nmsg\n",
     "rows 23 and 24 must stay empty"},
    {"Tab", "X", "id: X\nkey: X010\n", "T\tab\n", "only printable ASCII"},
    {"LongLine", "X", "id: X\nkey: X010\n",
     "T\n\n123456789012345678901234567890123456789012345678901234567890123456789012345678901\n",
     "longer than 80"},
    {"IdNotFileName", "X", "id: Y\nkey: X010\n", "T\n", "differs from the file name"},
    {"KeyTooLong", "X", "id: X\nkey: X01000\n", "T\n", "at most 5 characters"},
    {"NoKey", "X", "id: X\n", "T\n", "missing 'key:'"},
    {"PanesOffTheRows", "X", "id: X\nkey: X010\npanes: 2-5 10\n", "T\n", "panes must be"},
    {"PanesWithoutColumn", "X", "id: X\nkey: X010\npanes: 3-5\n", "T\n", "panes must be"},
    {"PanesWithMore", "X", "id: X\nkey: X010\npanes: 3-5 10 junk\n", "T\n", "panes must be"},
    {"FieldAcrossPanes", "X", "id: X\nkey: X010\npanes: 3-4 10\n", "T\n\n        ____\n",
     "crosses the panes' column"},
};

TEST_F(Screenpack, RefusesBadSourcesWithTheReason) {
  for (const BadSource& b : kBadSources) {
    SCOPED_TRACE(b.name);
    PackResult r = Pack(b.id, b.header, b.body);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.errors.find(b.reason), std::string::npos) << r.errors;
  }
}

TEST_F(Screenpack, MarksBecomeFieldsInReadingOrderWithCaretForTouchingFields) {
  PackResult r = Pack("X", "id: X\nkey: X010\n", "T\n\nA ___ B __^_\n  ^\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  std::ifstream in(fs::temp_directory_path() / ("screenpack_test_" + std::to_string(::getpid())) / "out.h");
  std::stringstream h;
  h << in.rdbuf();
  EXPECT_NE(h.str().find("std::array<FieldMark, 4> kScreenMarks_X{{{2, 3, 3}, {8, 3, 2}, {10, 3, 2}, {2, 4, 1}}}"),
            std::string::npos)
      << h.str();
  EXPECT_NE(r.cpp.find("kScreen_X = {4, \"X010  \""), std::string::npos);
}

// Panes: rows 3 and 4 read left column first; row 5 after both.
TEST_F(Screenpack, PaneRowsListTheLeftPaneThenTheRight) {
  PackResult r = Pack("X", "id: X\nkey: X010\npanes: 3-4 10\n", "T\n\n_ _       __\n__        _\n___ _\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  std::ifstream in(fs::temp_directory_path() / ("screenpack_test_" + std::to_string(::getpid())) / "out.h");
  std::stringstream h;
  h << in.rdbuf();
  EXPECT_NE(h.str().find("kScreenMarks_X{{{0, 3, 1}, {2, 3, 1}, {0, 4, 2}, {10, 3, 2}, {10, 4, 1}, "
                         "{0, 5, 3}, {4, 5, 1}}}"),
            std::string::npos)
      << h.str();
}

// Bits: 7 per character, 9 per extended code, 7 for the end code.
int Bytes(int bits) { return (bits + 7) / 8; }

TEST_F(Screenpack, UsesMarginAndColumnCodesWhereTheySave) {
  struct Case {
    const char* name;
    std::string body;
    int bits;
  };
  const Case cases[] = {
      // Three lines at column 4: one column code sets the margin, then row codes only.
      {"AlignedLines", "T\n\nab\n    cd\n    ef\n    gh\n",
       7 + 9 + 14 + 9 + 9 + 14 + 9 + 14 + 9 + 14 + 7},
      // A gap of one blank stays a blank; a wider one becomes a column code.
      {"Gaps", "T\n\na b     c\n", 7 + 9 + 7 * 3 + 9 + 7 + 7},
      // 30 dots: one code of 24, one of 6.
      {"DotRun", "T\n\nx" + std::string(30, '.') + "\n", 7 + 9 + 7 + 9 + 9 + 7},
      // Row 1 starting at column 0 needs no row code.
      {"FirstRow", "Title\n", 35 + 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PackResult r = Pack("X", "id: X\nkey: X010\n", c.body);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(PackedBytes(r, "X"), Bytes(c.bits));
  }
}

}  // namespace
