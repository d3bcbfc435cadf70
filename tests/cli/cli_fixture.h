// A scratch directory for qf95 runs, with the program's code usable in the
// test process as well: the headless screen, file errors and the exit
// routine turned into exceptions, and the return files installed (which
// puts the taxpayer screen into the table of screens) as at start-up.
// Returns are written and read here through the storage layer itself.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_harness.h"

struct ProgramEnded {
  std::string text;
};

// A record as stored: its amounts and its text area.
struct StoredRecord {
  std::vector<int32_t> values;
  std::string text;
  bool operator==(const StoredRecord&) const = default;
};
using StoredReturn = std::map<std::string, StoredRecord>;  // by six-character key
// Where two returns differ, record by record and value by value; empty
// when they hold the same records.
std::string Differences(const StoredReturn& a, const StoredReturn& b);

// A record to write: key, amounts by number, texts by position.
struct RecordData {
  std::string key;
  std::vector<std::pair<int, int32_t>> amounts;
  std::vector<std::pair<int, std::string>> texts;
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& file) const { return dir_ + "/" + file; }
  cli::Run Qf95(const std::vector<std::string>& args, const std::string& input = "") const {
    return cli::Qf95(args, dir_, input);
  }

  // Writes records (key, amounts by number, texts by position) into NAME.T95.
  void WriteReturn(const std::string& name, const std::vector<RecordData>& records);
  // Every record of NAME.T95 as stored.
  StoredReturn ReadReturn(const std::string& name);

  std::string dir_;
  std::string previous_;
};
