// qf95 batch: one answer per return line, the same lines and diagnostics as
// import and calc of the same return, bad lines reported by number while
// the others go on, no file left unless --save; the answer written as it is
// read is the document the lines make, byte for byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/calculate_return.h"
#include "cli/field_values.h"
#include "cli/json_writer.h"
#include "cli/return_name.h"
#include "cli_fixture.h"
#include "screens/screen_table.h"
#include "storage/file_layer.h"
#include "storage/file_ops_memory.h"

namespace {

using Json = nlohmann::json;

const std::string kWages =
    R"({"version": 2, "records": [{"form": "W2", "instance": "A", "texts": [{"position": 1, "text": "T"}],)"
    R"( "amounts": [{"field": 12, "value": 30000}, {"field": 14, "value": 2500}]}]})";
const std::string kInterest =
    R"({"name": "SECOND", "version": 2, "records": [{"form": "BI", "amounts": [{"field": 2, "value": 500}]}]})";
const std::string kBadGift =
    R"({"records": [{"form": "A010", "amounts": [{"field": 70, "value": 7}, {"field": 82, "value": 100}]}]})";

std::vector<Json> Answers(const std::string& out) {
  std::vector<Json> answers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  return answers;
}

class BatchTest : public CliTest {};

TEST_F(BatchTest, EachLineAnsweredAsImportAndCalcAnswerIt) {
  std::string input = kWages + "\n" + kBadGift + "\n\n{\"records\": [\n" + kInterest + "\n";
  cli::Run run = Qf95({"batch"}, input);
  EXPECT_EQ(run.status, 2) << "two lines were refused";
  std::vector<Json> answers = Answers(run.out);
  ASSERT_EQ(answers.size(), 4u) << run.out;
  EXPECT_EQ(answers[0]["line"], 1);
  EXPECT_EQ(answers[1]["line"], 2);
  EXPECT_NE(answers[1]["error"].get<std::string>().find("record A010, amount field 70"), std::string::npos);
  EXPECT_EQ(answers[2]["line"], 4) << "the blank line is skipped, not answered";
  EXPECT_NE(answers[2]["error"].get<std::string>().find("malformed JSON"), std::string::npos);
  EXPECT_EQ(answers[3]["line"], 5);
  EXPECT_EQ(answers[3]["name"], "SECOND");
  EXPECT_NE(run.err.find("qf95: batch: line 2: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("qf95: batch: line 4: "), std::string::npos) << run.err;
  EXPECT_TRUE(cli::DirectoryNames(dir_).empty()) << "no return file is kept";

  // The same returns imported and calculated one by one.
  const std::pair<std::string, size_t> same[] = {{kWages, 0}, {kInterest, 3}};
  for (const auto& [json, at] : same) {
    std::string single = json;
    if (single.find("\"name\"") != std::string::npos) single.erase(1, single.find(',') );
    ASSERT_EQ(Qf95({"import", "-", "ONE"}, single).status, 0) << single;
    cli::Run calc = Qf95({"calc", "ONE", "--json"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    Json expected = Json::parse(calc.out);
    EXPECT_EQ(answers[at]["lines"], expected["lines"]) << at;
    EXPECT_EQ(answers[at]["diagnostics"], expected["diagnostics"]) << at;
    std::remove(Path("ONE.T95").c_str());
  }
}

TEST_F(BatchTest, SaveKeepsEachReturn) {
  ASSERT_EQ(mkdir(Path("out").c_str(), 0700), 0);
  cli::Run run = Qf95({"batch", "--save", "out"}, kWages + "\n" + kInterest + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(cli::DirectoryNames(Path("out")), (std::vector<std::string>{"L1.T95", "SECOND.T95"}));
  for (const char* name : {"L1", "SECOND"}) {
    EXPECT_EQ(cli::Qf95({"check", name}, Path("out")).status, 0) << name;
    // Saved calculated: printing needs no further calculation.
    cli::Run exported = cli::Qf95({"export", name}, Path("out"));
    const Json records = Json::parse(exported.out)["records"];
    for (const auto& r : records) {
      if (r["form"] != "0010") continue;
      for (const auto& t : r["texts"]) EXPECT_NE(t["position"], 412) << name << ": " << t.dump();
    }
  }
  EXPECT_EQ(Qf95({"batch", "--save", "missing"}, kWages).status, 2);
}

// A return another program has open is not replaced by --save.
TEST_F(BatchTest, SaveLeavesAReturnInUseAsItIs) {
  ASSERT_EQ(mkdir(Path("out").c_str(), 0700), 0);
  ASSERT_EQ(Qf95({"batch", "--save", "out"}, kWages + "\n").status, 0);
  const std::string file = Path("out") + "/L1.T95";
  const std::string before = cli::FileBytes(file);
  int fd = open(file.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  cli::Run run = Qf95({"batch", "--save", "out"}, kWages + "\n" + kInterest + "\n");
  close(fd);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 1: out/L1.T95: RETURN IS IN USE"), std::string::npos) << run.err;
  EXPECT_EQ(cli::FileBytes(file), before);
  EXPECT_EQ(Answers(run.out).size(), 2u) << "the other line is answered";
}

// A preparer number where no preparer file is: the taxpayer screen's
// refusal, and the next line answered.
TEST_F(BatchTest, APreparerNotOnFileRefusesOnlyItsLine) {
  const std::string taxpayer =
      R"({"records": [{"form": "0010", "amounts": [{"field": 1, "value": 3}], "texts": [{"position": 30, "text": "JOHN"},)"
      R"( {"position": 51, "text": "DOE"}, {"position": 190, "text": "123-45-6789"}, {"position": 75, "text": "1 MAIN ST"},)"
      R"( {"position": 155, "text": "TOWN"}, {"position": 8, "text": "1"}]}]})";
  cli::Run run = Qf95({"batch"}, taxpayer + "\n" + kInterest + "\n");
  EXPECT_EQ(run.status, 2);
  std::vector<Json> answers = Answers(run.out);
  ASSERT_EQ(answers.size(), 2u) << run.err;
  EXPECT_NE(answers[0]["error"].get<std::string>().find("PREPARER NOT FOUND"), std::string::npos) << answers[0];
  EXPECT_TRUE(answers[1].contains("lines")) << answers[1];
}

// Strings and amounts as nlohmann's dump() writes them.
TEST(JsonWriterTest, WritesWhatTheDocumentDumps) {
  const std::string texts[] = {"",
                               "plain text",
                               "a \"quoted\" back\\slash",
                               std::string("\b\f\n\r\t\x01\x1f\x7f", 8),
                               std::string("nul \0 inside", 12),
                               "JOS\xc3\x89 \xe2\x82\xac \xf0\x9f\x98\x80"};
  for (const std::string& t : texts) {
    std::string out;
    AppendJsonString(&out, t);
    EXPECT_EQ(out, nlohmann::ordered_json(t).dump()) << t;
  }
  // A cut or stray byte becomes U+FFFD rather than ending the run.
  std::string out;
  AppendJsonString(&out, "ab\xc3");
  EXPECT_EQ(out, "\"ab\xef\xbf\xbd\"");
  out.clear();
  AppendJsonString(&out, "\xed\xa0\x80 \xc0\xaf");
  EXPECT_EQ(out, "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd\"") << "surrogate, overlong";

  const std::pair<int32_t, int> amounts[] = {{0, 0},         {-5, 0},      {2147483647, 0}, {-2147483647 - 1, 0},
                                             {1850000, 2},   {1850050, 2}, {1850055, 2},    {-1850001, 2},
                                             {5, 2},         {-50, 2},     {2147483647, 2}, {-2147483647 - 1, 2},
                                             {123456, 3},    {7, 1}};
  for (auto [stored, decimals] : amounts) {
    std::string written;
    JsonWriter w(&written);
    w.Amount(stored, decimals);
    EXPECT_EQ(written, AmountAsNumber(stored, decimals).dump()) << stored << " with " << decimals << " decimals";
  }

  std::string doc;
  JsonWriter w(&doc);
  w.BeginObject();
  w.Key("a");
  w.BeginArray();
  w.Integer(1);
  w.BeginObject();
  w.EndObject();
  w.BeginArray();
  w.EndArray();
  w.String("x");
  w.EndArray();
  w.Key("b");
  w.Integer(-2);
  w.EndObject();
  EXPECT_EQ(doc, R"({"a":[1,{},[],"x"],"b":-2})");
}

// Each committed line answered by the batch writer and, for the same
// return, as the document that calc --json and taxsim build and dump.
TEST_F(BatchTest, WrittenAnswersAreTheDocumentsDumped) {
  std::ifstream in(std::string(QFIL_SOURCE_DIR) + "/tests/cli/data/batch_returns.jsonl");
  ASSERT_TRUE(in) << "tests/cli/data/batch_returns.jsonl";
  const FileOps* previous = SetFileOps(&kMemoryFileOps);
  long number = 0;
  int answered = 0, refused = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    std::string written, error;
    const bool ok = BatchAnswer(text, number, "", &written, &error);
    MemoryFilesClear();

    nlohmann::ordered_json expected;
    expected["line"] = number;
    nlohmann::ordered_json input = nlohmann::ordered_json::parse(text, nullptr, false);
    expected["name"] = "L" + std::to_string(number);
    bool named = true;
    if (input.is_object() && input.contains("name")) {
      named = input["name"].is_string() && ReturnNameOk(input["name"].get<std::string>());
      if (named) expected["name"] = input["name"];
    }
    nlohmann::ordered_json document;
    std::string reason;
    bool calculated = named && CalculateReturn(text, "R.T95", &document, &reason);
    MemoryFilesClear();
    if (!named) reason = "\"name\" must be a return name: one to eight letters, digits or \"_\"";
    if (calculated) {
      for (auto it = document.begin(); it != document.end(); ++it) expected[it.key()] = it.value();
    } else {
      expected["error"] = reason;
    }
    EXPECT_EQ(ok, calculated) << "line " << number;
    EXPECT_EQ(written, expected.dump()) << "line " << number;
    (ok ? answered : refused) += 1;
  }
  SetFileOps(previous);
  // The screens remember the last instance entered, as they do for a user;
  // the screens typed by later tests start afresh.
  for (ScreenEntry& e : g_screens) e.lastInstance = 0;
  EXPECT_GE(answered, 20);
  EXPECT_GE(refused, 10);
}

// A refused line whose message quotes long input of characters of several
// bytes is answered, not the end of the run.
TEST_F(BatchTest, AMessageQuotingLongInputKeepsItsCharactersWhole) {
  std::string key = "a";
  for (int i = 0; i < 30; ++i) key += "\xc3\xa9";
  cli::Run run = Qf95({"batch"}, "{\"records\": [], \"" + key + "\": 1}\n" + kInterest + "\n");
  EXPECT_EQ(run.status, 2) << run.err;
  std::vector<Json> answers = Answers(run.out);
  ASSERT_EQ(answers.size(), 2u) << run.out;
  const std::string error = answers[0]["error"];
  EXPECT_EQ(error.rfind("unknown member \"a\xc3\xa9", 0), 0u) << error;
  EXPECT_NE(error.find("\xc3\xa9...\" at the top"), std::string::npos) << error;
  EXPECT_EQ(answers[1]["name"], "SECOND");
}

}  // namespace

