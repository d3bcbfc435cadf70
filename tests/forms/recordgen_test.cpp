// The record source generator on small sources: a good source gives the
// named constants and the table; each kind of mistake in a source stops the
// build with the source's line and what is wrong.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct GenRun {
  int status = -1;
  std::string errors;
};

class RecordGen : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qfil_recordgen_XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }

  GenRun Run(const std::string& key, const std::string& body) {
    fs::path source = fs::path(dir_) / (key + ".rec");
    std::ofstream(source) << "# a test record\nrecord: " << key << "\nvalues: 20\ntext: 41\n====\n" << body;
    std::string command = std::string(QFIL_BINARY_DIR) + "/recordgen " + dir_ + "/out " + source.string() +
                          " 2> " + dir_ + "/errors";
    GenRun r;
    int w = std::system(command.c_str());
    r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    r.errors = Read(fs::path(dir_) / "errors");
    return r;
  }
  std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string dir_;
};

TEST_F(RecordGen, GoodSourceGivesNamesAndTable) {
  GenRun r = Run("X010", "amount line1_receipts = 5 entered line=1 \"Gross receipts\"\n"
                         "amount line2_rate = 6 computed decimals=2 digits=6 \"Rate\"\n"
                         "text business_name @ 10 [30] role=instance_name \"Say \\\"hi\\\"\"\n"
                         "text owner @ 1 [1] kind=taxpayer_spouse \"Owner\"\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  std::string header = Read(fs::path(dir_) / "out/records/X010.h");
  EXPECT_NE(header.find("namespace record_x010 {"), std::string::npos);
  EXPECT_NE(header.find("inline constexpr char kKey[] = \"X010 \";"), std::string::npos);
  EXPECT_NE(header.find("inline constexpr int kLine1Receipts = 5;"), std::string::npos);
  EXPECT_NE(header.find("inline constexpr int kBusinessName = 10, kBusinessNameLength = 30;"), std::string::npos);
  // Kinds as the field engine numbers them: 1 amount, 12 two decimals, 9 T/S.
  EXPECT_NE(header.find("{true, 5, 9, 1, true, \"line1_receipts\", \"Gross receipts\", \"1\"}"), std::string::npos);
  EXPECT_NE(header.find("{true, 6, 6, 12, false, \"line2_rate\""), std::string::npos);
  EXPECT_NE(header.find("{false, 10, 30, 0, true, \"business_name\", \"Say \\\"hi\\\"\", \"\"}"), std::string::npos);
  EXPECT_NE(header.find("{false, 1, 1, 9, true, \"owner\""), std::string::npos);
  std::string table = Read(fs::path(dir_) / "out/record_sources.cpp");
  EXPECT_NE(table.find("#include \"records/X010.h\""), std::string::npos);
  EXPECT_NE(table.find("const int kRecordSourceCount = 1;"), std::string::npos);
}

TEST_F(RecordGen, MistakesStopWithTheirLine) {
  struct Case {
    const char* body;
    const char* error;
  };
  const Case cases[] = {
      {"amount line1 = 20 entered \"x\"\n", "X010.rec:6: error: amount index beyond the record's values"},
      {"amount a = 1 entered \"x\"\namount b = 1 entered \"y\"\n", ":7: error: amount index named twice"},
      {"amount a = 1 entered \"x\"\ntext a @ 2 [3] \"y\"\n", ":7: error: name used twice: a"},
      {"amount Line1 = 1 entered \"x\"\n", "a name is lower_snake_case: Line1"},
      {"amount a = 1 typed \"x\"\n", "an amount is entered or computed"},
      {"amount a = 1 entered\n", "ends with its label in double quotes"},
      {"amount a = 1 entered \"x\" more\n", "text after the label"},
      {"text a @ 30 [11] \"x\"\n", "text beyond the record's text area"},
      {"text a @ 3 [ 4 ] \"x\"\n", "a text's length is written [n]"},
      {"text a @ 3 [4] kind=money \"x\"\n", "unknown text kind \"money\""},
      {"amount a = 1 entered kind=whole decimals=2 \"x\"\n", "a whole amount has no decimals"},
      {"amount a = 1 entered colour=red \"x\"\n", "unknown attribute colour"},
      {"field a = 1 \"x\"\n", "expected \"amount NAME"},
  };
  for (const Case& c : cases) {
    GenRun r = Run("X010", c.body);
    EXPECT_EQ(r.status, 1) << c.body;
    EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.body << " gave: " << r.errors;
  }
}

TEST_F(RecordGen, FileNameIsTheKey) {
  fs::path source = fs::path(dir_) / "WRONG.rec";
  std::ofstream(source) << "record: X010\nvalues: 20\ntext: 41\n====\n";
  std::string command =
      std::string(QFIL_BINARY_DIR) + "/recordgen " + dir_ + "/out " + source.string() + " 2> " + dir_ + "/errors";
  int w = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(w) ? WEXITSTATUS(w) : -1, 1);
  EXPECT_NE(Read(fs::path(dir_) / "errors").find("the file name is the record key"), std::string::npos);
}

}  // namespace
