// qf95 batch: one answer per return line, the same lines and diagnostics as
// import and calc of the same return, bad lines reported by number while
// the others go on, no file left unless --save.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"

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

}  // namespace
