// Import into an existing return: records replaced as a whole, others kept,
// standard input, and every kind of bad input refused with its message and
// status 2 while the return stays byte for byte as it was.
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace {

class ImportTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    WriteReturn("SMITH", {{"0010", {{12, 5000}}, {{30, "JOHN"}, {412, " "}, {415, "1"}}},
                          {"A010", {{1, 1200}, {2, 300}}, {{20, "DOCTOR"}}},
                          {"B010", {{3, 77}}, {}}});
  }
};

TEST_F(ImportTest, GivenRecordsReplaceTheirsOthersStay) {
  StoredReturn before = ReadReturn("SMITH");
  const char* json = R"({"records": [{"form": "A010", "amounts": [{"field": 4, "value": "1,250"}],
                         "texts": [{"position": 20, "text": "dentist", "label": "ignored"}]}]})";
  cli::Run run = Qf95({"import", "-", "SMITH"}, json);
  ASSERT_EQ(run.status, 0) << run.err;
  StoredReturn after = ReadReturn("SMITH");
  EXPECT_EQ(after["B010  "], before["B010  "]);
  EXPECT_EQ(after["A010  "].values[1], 0) << "the record is replaced as a whole";
  EXPECT_EQ(after["A010  "].values[4], 1250);
  EXPECT_EQ(after["A010  "].text.substr(20, 8), "dentist ");
  // Changed records without the taxpayer record: the return needs a calculation.
  EXPECT_EQ(after["0010  "].text[412], 'C');
  EXPECT_EQ(after["0010  "].values[12], 5000);
  EXPECT_EQ(cli::DirectoryNames(dir_), std::vector<std::string>{"SMITH.T95"});
}

TEST_F(ImportTest, AnEmptyRecordRemovesIt) {
  cli::Run run = Qf95({"import", "-", "SMITH"}, R"({"records": [{"form": "B010"}]})");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadReturn("SMITH").count("B010  "), 0u);
  EXPECT_EQ(Qf95({"check", "SMITH"}).status, 0);
}

struct BadInput {
  const char* what;
  const char* json;  // nullptr: the file is missing
  const char* message;
};

const BadInput kBadInputs[] = {
    {"malformed JSON", R"({"records": [{"form": "A010",]})", "malformed JSON: parse error at line 1"},
    {"not an object", R"([1, 2])", "must be an object"},
    {"unknown record key", R"({"records": [{"form": "Q999"}]})", "record Q999: unknown record key"},
    {"form code too long", R"({"records": [{"form": "A0101X"}]})", "unknown record key"},
    {"field outside the record", R"({"records": [{"form": "A010", "amounts": [{"field": 200, "value": 1}]}]})",
     "record A010, amount field 200: outside the record (fields 0 to 199)"},
    {"negative field", R"({"records": [{"form": "A010", "amounts": [{"field": -1, "value": 1}]}]})",
     "outside the record"},
    {"text too long", R"({"records": [{"form": "A010", "texts": [{"position": 20, "text": "0123456789012345678901234567890"}]}]})",
     "record A010, text at position 20"},
    {"text past the record", R"({"records": [{"form": "A010", "texts": [{"position": 998, "text": "abc"}]}]})",
     "runs past the end of the record"},
    {"letter in an amount", R"({"records": [{"form": "A010", "amounts": [{"field": 1, "value": "12O0"}]}]})",
     "amount field 1 (\"Medical and dental expenses (see page A-1)\"): INVALID NUMERIC VALUE"},
    {"amount too long", R"({"records": [{"form": "A010", "amounts": [{"field": 1, "value": 10000000}]}]})",
     "NUMBER TOO LONG"},
    {"instance letter a digit", R"({"records": [{"form": "W010", "instance": "1"}]})",
     "record W010 instance 1: instance letter: MUST BE A LETTER"},
    {"instance letter missing", R"({"records": [{"form": "W010"}]})", "MUST BE A LETTER"},
    {"instance of a single form", R"({"records": [{"form": "0010", "instance": "A"}]})",
     "instance letter must be blank"},
    {"record twice", R"({"records": [{"form": "B010"}, {"form": "B010"}]})", "record B010: given twice"},
    {"unknown member", R"({"records": [{"form": "B010", "amount": []}]})", "unknown member \"amount\""},
    {"bad one after good ones", R"({"records": [{"form": "B010", "amounts": [{"field": 3, "value": 1}]},
                                    {"form": "A010", "amounts": [{"field": 1, "value": true}]}]})",
     "must be a number or a text"},
    {"missing file", nullptr, "can't read in.json: No such file or directory"},
};

TEST_F(ImportTest, BadInputChangesNothing) {
  const std::string before = cli::FileBytes(Path("SMITH.T95"));
  for (const BadInput& c : kBadInputs) {
    if (c.json) cli::WriteFileBytes(Path("in.json"), c.json);
    cli::Run run = Qf95({"import", "in.json", "SMITH"});
    EXPECT_EQ(run.status, 2) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
    EXPECT_EQ(cli::FileBytes(Path("SMITH.T95")), before) << c.what;
    std::vector<std::string> expected = {"SMITH.T95"};
    if (c.json) expected.push_back("in.json");
    EXPECT_EQ(cli::DirectoryNames(dir_), expected) << c.what << ": no file left behind";
    std::remove(Path("in.json").c_str());
  }
}

// A damaged return: the import ends on the storage error with status 1 and
// neither changes the return nor leaves its working copy behind.
TEST_F(ImportTest, DamagedReturnIsLeftAsItWas) {
  std::string bytes = cli::FileBytes(Path("SMITH.T95"));
  ASSERT_GE(bytes.size(), 3u * 256);
  for (size_t b = 256; b < bytes.size(); b += 256) bytes[b + 20] ^= 0x40;  // every record block
  cli::WriteFileBytes(Path("SMITH.T95"), bytes);
  cli::WriteFileBytes(Path("in.json"), R"({"records": [{"form": "A010", "amounts": [{"field": 1, "value": 5}]}]})");
  cli::Run run = Qf95({"import", "in.json", "SMITH"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("File I/O error 1212: CRC error in record"), std::string::npos) << run.err;
  EXPECT_EQ(cli::FileBytes(Path("SMITH.T95")), bytes);
  EXPECT_EQ(cli::DirectoryNames(dir_), (std::vector<std::string>{"SMITH.T95", "in.json"}));

  cli::Run exported = Qf95({"export", "SMITH"});
  EXPECT_EQ(exported.status, 1);
  EXPECT_NE(exported.err.find("File I/O error 1212"), std::string::npos) << exported.err;
  EXPECT_EQ(exported.out, "") << "no half-written JSON";
}

}  // namespace
