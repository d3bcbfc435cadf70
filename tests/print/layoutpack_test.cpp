// The layout packer as a program: the sources it refuses, each with its file,
// line and reason (fixtures/refused/), and field names resolved through the
// record sources (the header's, or a section's own) to the same stream as
// the offsets they stand for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(QFIL_SOURCE_DIR) + "/tests/print/fixtures";

struct PackResult {
  int status;
  std::string errors;
  std::string cpp, h;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

PackResult Pack(const std::string& sources) {
  fs::path dir = fs::temp_directory_path() / ("layoutpack_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string cmd = std::string(QFIL_BINARY_DIR) + "/layoutpack -r " + kFixtures + "/records " +
                    (dir / "out.cpp").string() + " " + (dir / "out.h").string() + " " + sources +
                    " 2>" + (dir / "err.txt").string();
  PackResult r;
  r.status = std::system(cmd.c_str());
  r.errors = Slurp(dir / "err.txt");
  r.cpp = Slurp(dir / "out.cpp");
  r.h = Slurp(dir / "out.h");
  fs::remove_all(dir);
  return r;
}

// The byte list of one packed layout in the generated source.
std::string Bytes(const std::string& cpp, const std::string& name) {
  size_t at = cpp.find("kBits_" + name + "[] = {");
  if (at == std::string::npos) return "";
  size_t end = cpp.find("};", at);
  return cpp.substr(cpp.find('{', at), end - cpp.find('{', at));
}

TEST(Layoutpack, RefusesWithFileLineAndReason) {
  struct Case {
    const char* file;
    int line;
    const char* reason;
  } cases[] = {
      {"wide", 4, "printed line wider than 80 columns"},
      {"string_area", 5, "runs past the string area of N"},
      {"numeric_area", 5, "runs past the numeric area of W"},
      {"no_numeric_area", 5, "letter N has no numeric area"},
      {"section_count", 6, "the source has 2 sections, 'sections: 3'"},
      {"section_order", 5, "section 2 follows section 0"},
      {"empty_section", 6, "section 1 has no line"},
      {"unknown_letter", 5, "unknown variable letter 'C'"},
      {"unknown_name", 6, "unknown field name 'line8_tips' in record T010"},
      {"name_without_record", 5, "'records:' names no record for F"},
      // A section's own record replaces the header's for its letter.
      {"section_records", 9, "unknown field name 'line7_wages' in record T020"},
      {"section_records_syntax", 7, "expected '@section K' or '@section K records: LETTER=KEY ...'"},
      {"name_too_short", 6, "F.code is 4 characters long, its field 5"},
      {"picture_length", 5, "picture \"##\" has 2 characters, its field 3"},
      {"picture_character", 5, "picture character '$'"},
      {"no_picture", 5, "no picture in force"},
      {"unbound_field", 5, "fewer bindings than fields"},
      {"extra_binding", 5, "more bindings than fields"},
      {"wrong_name", 1, "layout name differs from the file name"},
      {"bad_prefix", 5, "a line may not start with 'x'"},
      {"non_ascii", 4, "only printable ASCII"},
  };
  for (const Case& c : cases) {
    std::string path = kFixtures + "/refused/" + c.file + ".lay";
    PackResult r = Pack(path);
    EXPECT_NE(r.status, 0) << c.file;
    EXPECT_NE(r.errors.find(path + ":" + std::to_string(c.line) + ": error: "), std::string::npos)
        << c.file << ": " << r.errors;
    EXPECT_NE(r.errors.find(c.reason), std::string::npos) << c.file << ": " << r.errors;
    EXPECT_EQ(r.cpp, "") << c.file << ": nothing is written";
  }
}

TEST(Layoutpack, FieldNamesPackAsTheirOffsets) {
  PackResult r = Pack(kFixtures + "/named/NAMED.lay " + kFixtures + "/named/NUMBERED.lay");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(Bytes(r.cpp, "NAMED"), "");
  EXPECT_EQ(Bytes(r.cpp, "NAMED"), Bytes(r.cpp, "NUMBERED"));
  EXPECT_NE(r.h.find("extern const PrintLayout kLayout_NAMED;"), std::string::npos);
  EXPECT_NE(r.h.find("constexpr int kLayoutSectionCount_NAMED = 3;"), std::string::npos);
  EXPECT_NE(r.h.find("constexpr int kLayoutCount = 2;"), std::string::npos);
}

TEST(Layoutpack, TwoSourcesOfOneNameAreRefused) {
  std::string path = kFixtures + "/named/NAMED.lay";
  PackResult r = Pack(path + " " + path);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.errors.find("layout name clashes"), std::string::npos) << r.errors;
}

}  // namespace
