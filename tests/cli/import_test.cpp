// Import into an existing return: records replaced as a whole, others kept,
// standard input, and every kind of bad input refused with its message and
// status 2 while the return stays byte for byte as it was.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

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
  cli::Run run = Qf95({"import", "-", "SMITH"}, R"({"records": [{"form": "B010"},
      {"form": "A010", "amounts": [{"field": 1, "value": 900}]}]})");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "qf95: import: 1 record written, 1 removed into SMITH.T95\n");
  EXPECT_EQ(ReadReturn("SMITH").count("B010  "), 0u);
  EXPECT_EQ(Qf95({"check", "SMITH"}).status, 0);
}

// Interest of 500 on Schedule B line 1: line 2 (amount 17) is computed as
// 500, whatever the input says; the import tells so and goes on.
TEST_F(ImportTest, AComputedValueGivenOtherwiseIsNamed) {
  cli::Run run = Qf95({"import", "-", "SMITH"}, R"({"records": [{"form": "B010", "amounts": [
      {"field": 2, "value": 500}, {"field": 17, "value": 999}, {"field": 20, "value": 500}]}]})");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("warning: record B010, amount field 17"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("given 999, computed 500"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("amount field 20"), std::string::npos) << "line 4 was given as computed: " << run.err;
  EXPECT_EQ(ReadReturn("SMITH")["B010  "].values[17], 500);
}

// The form as its screen names it: "8606" is record 8606A, "W2" is W010.
TEST_F(ImportTest, FormsByTheirScreenNames) {
  cli::Run run = Qf95({"import", "-", "SMITH"}, R"({"records": [
      {"form": "8606", "instance": "T", "amounts": [{"field": 1, "value": 2000}]},
      {"form": "W2", "instance": "A", "texts": [{"position": 1, "text": "T"}]}]})");
  ASSERT_EQ(run.status, 0) << run.err;
  StoredReturn after = ReadReturn("SMITH");
  EXPECT_EQ(after.count("8606AT"), 1u);
  EXPECT_EQ(after.count("W010 A"), 1u);
}

// A social security number is taken with or without its hyphens and kept
// with them, as the screen keeps it.
TEST_F(ImportTest, SocialSecurityNumbersAreKeptAsTheScreenKeepsThem) {
  cli::Run run = Qf95({"import", "-", "SMITH"}, R"({"records": [{"form": "0010", "amounts": [{"field": 1, "value": 0}],
      "texts": [{"position": 30, "text": "JOHN"}, {"position": 51, "text": "DOE"}, {"position": 190, "text": "123456789"},
      {"position": 75, "text": "1 MAIN ST"}, {"position": 155, "text": "TOWN"}, {"position": 8, "text": "1"}]}]})");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadReturn("SMITH")["0010  "].text.substr(190, 11), "123-45-6789");
}

// Amounts in version 2 are dollars also where the field holds cents (box 1
// of a W-2, amount 12); version 1 (or none) keeps the stored hundredths; a
// text is read as typed in both. Export writes version 2 and reads back.
TEST_F(ImportTest, AmountsAreDollarsFromVersionTwo) {
  struct Case {
    const char* version;  // the member as written, "" for none
    const char* value;
    int32_t stored;       // -1: refused
  } cases[] = {
      {"2", "18500", 1850000}, {"2", "185.5", 18550},  {"2", "0.07", 7},       {"2", "185.555", -1},
      {"1", "18500", 18500},   {"", "18500", 18500},   {"2", "\"18500\"", 1850000}, {"1", "\"185.50\"", 18550},
  };
  for (const Case& c : cases) {
    std::string version = *c.version ? std::string(R"("version": )") + c.version + ", " : "";
    std::string json = "{" + version + R"("records": [{"form": "W010", "instance": "A",
        "texts": [{"position": 1, "text": "T"}], "amounts": [{"field": 12, "value": )" + c.value + "}]}]}";
    cli::Run run = Qf95({"import", "-", "SMITH"}, json);
    std::string what = std::string("version ") + c.version + ", " + c.value;
    if (c.stored < 0) {
      EXPECT_EQ(run.status, 2) << what;
      EXPECT_NE(run.err.find("more decimals than the field has (2)"), std::string::npos) << what << run.err;
      continue;
    }
    ASSERT_EQ(run.status, 0) << what << ": " << run.err;
    EXPECT_EQ(ReadReturn("SMITH")["W010 A"].values[12], c.stored) << what;
  }
  cli::Run whole = Qf95({"import", "-", "SMITH"},
                        R"({"version": 2, "records": [{"form": "A010", "amounts": [{"field": 1, "value": 12.5}]}]})");
  EXPECT_EQ(whole.status, 2);
  EXPECT_NE(whole.err.find("not a whole number"), std::string::npos) << whole.err;

  cli::Run exported = Qf95({"export", "SMITH"});
  auto json = nlohmann::ordered_json::parse(exported.out);
  EXPECT_EQ(json["version"], 2);
  for (const auto& r : json["records"])
    if (r["form"] == "W010")
      for (const auto& a : r["amounts"])
        if (a["field"] == 12) {
          EXPECT_EQ(a["value"].dump(), "185.5");
        }
}

struct BadInput {
  std::string what;
  std::string json;  // empty: the file is missing
  std::string message;
};

// A taxpayer record that the taxpayer screen lets the user leave, with the
// filing status and preparer given.
std::string Taxpayer(const std::string& status, int preparer) {
  return R"({"records": [{"form": "0010", "amounts": [{"field": 1, "value": )" + std::to_string(preparer) +
         R"(}], "texts": [{"position": 30, "text": "JOHN"}, {"position": 51, "text": "DOE"},
         {"position": 190, "text": "123-45-6789"}, {"position": 75, "text": "1 MAIN ST"},
         {"position": 155, "text": "TOWN"}, {"position": 8, "text": ")" + status + R"("}]}]})";
}

std::string Nested(int levels) { return std::string(size_t(levels), '[') + std::string(size_t(levels), ']'); }

const BadInput kBadInputs[] = {
    // Checks of the screens' handlers, with their messages.
    {"filing status 6", Taxpayer("6", 0), "record 0010, text at position 8 (\"Filing Status Enter 1 to 5\"): MUST BE 1 THRU 5"},
    {"filing status 9", Taxpayer("9", 0), "MUST BE 1 THRU 5"},
    {"filing status 0", Taxpayer("0", 0), "MUST BE 1 THRU 5"},
    {"filing status A", Taxpayer("A", 0), "MUST BE 1 THRU 5"},
    {"no filing status", Taxpayer(" ", 0), "FIELD MAY NOT BE BLANK"},
    {"preparer 99", Taxpayer("1", 99), "amount field 1 (\"Paid preparer number (0 to 20)\"): PREPARER NUMBER OUT OF RANGE"},
    {"gift kind 7", R"({"records": [{"form": "A010", "amounts": [{"field": 70, "value": 7}, {"field": 82, "value": 100}]}]})",
     "record A010, amount field 70"},
    // The field checks the screens make as a value is typed.
    {"social security number of letters", R"({"records": [{"form": "0010", "texts": [{"position": 190, "text": "1 St"}]}]})",
     "record 0010, text at position 190 (\"Yours\"): INVALID SOCIAL SECURITY NUMBER"},
    {"social security number too short", R"({"records": [{"form": "0010", "texts": [{"position": 190, "text": "123-45-678"}]}]})",
     "INVALID SOCIAL SECURITY NUMBER"},
    {"cents beyond a field's two decimals", R"({"version": 2, "records": [{"form": "W010", "instance": "A",
      "texts": [{"position": 1, "text": "T"}], "amounts": [{"field": 12, "value": 30000.004}]}]})",
     "more decimals than the field has (2)"},
    {"negative wages", R"({"version": 2, "records": [{"form": "W010", "instance": "A", "texts": [{"position": 1, "text": "T"}],
      "amounts": [{"field": 12, "value": -500}]}]})",
     "amount field 12 (\"Wages, tips, other compensation\"): INVALID NUMERIC VALUE"},
    // Input that must not crash or flood the terminal.
    {"deep version", R"({"version": )" + Nested(5000) + R"(, "records": []})", "nested more than 32 deep"},
    {"deep field", R"({"records": [{"form": "A010", "amounts": [{"field": )" + Nested(50000) + R"(, "value": 1}]}]})",
     "nested more than 32 deep"},
    {"deep position", R"({"records": [{"form": "A010", "texts": [{"position": )" + Nested(5000) + R"(, "text": "X"}]}]})",
     "nested more than 32 deep"},
    {"huge code", R"({"records": [{"form": ")" + std::string(200000, '9') + R"("}]})", "99999..."},
    {"escape in a member", R"({"records": [{"form": "B010", "\u001b[2J": 1}]})", "unknown member \"\\x1B[2J\""},
    {"escape in a code", R"({"records": [{"form": "\u001b[2J", "amount": 1}]})", R"(record "\u001b[2J": unknown record key)"},
    {"unknown code", R"({"records": [{"form": "Q999"}]})", "record Q999: unknown record key; the codes are 0010 (TPI), "},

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
    {"missing file", "", "can't read in.json: No such file or directory"},
};

TEST_F(ImportTest, BadInputChangesNothing) {
  const std::string before = cli::FileBytes(Path("SMITH.T95"));
  for (const BadInput& c : kBadInputs) {
    if (!c.json.empty()) cli::WriteFileBytes(Path("in.json"), c.json);
    cli::Run run = Qf95({"import", "in.json", "SMITH"});
    EXPECT_EQ(run.status, 2) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
    EXPECT_LT(run.err.size(), 2000u) << c.what << ": the message quotes the input at a readable length";
    for (char ch : run.err) EXPECT_FALSE(ch == '\x1b') << c.what << ": a control character reached the terminal";
    EXPECT_EQ(cli::FileBytes(Path("SMITH.T95")), before) << c.what;
    std::vector<std::string> expected = {"SMITH.T95"};
    if (!c.json.empty()) expected.push_back("in.json");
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
