// qf95 batch and its parts: returns of growing size (one to twelve records:
// W-2s, interest, dividends, a business, other income, itemized deductions)
// entered through their screens, calculated and answered in one process
// with the returns in memory, as batch does it: time per return against the
// return's size, and returns per second over 10,000 generated returns of
// varied shape; one return kept on disk; and a single import and calc as
// processes, as a script runs them.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/calculate_return.h"
#include "cli/program_guard.h"
#include "storage/file_layer.h"
#include "storage/file_ops_memory.h"

namespace {

using Json = nlohmann::ordered_json;

// A return of `size` records (at least the taxpayer record).
std::string MakeReturn(int size, std::mt19937& random) {
  std::uniform_int_distribution<int> amount(100, 60000);
  Json records = Json::array();
  Json taxpayer = {{"form", "0010"}, {"texts", Json::array()}};
  const std::pair<int, const char*> texts[] = {{30, "JOHN"}, {51, "DOE"},   {190, "123-45-6789"},
                                               {75, "1 MAIN"}, {155, "TOWN"}, {8, "1"}};
  for (const auto& [position, text] : texts) taxpayer["texts"].push_back({{"position", position}, {"text", text}});
  records.push_back(taxpayer);
  // The records in the order they are added as a return grows.
  auto w2 = [&](const char* letter) {
    return Json{{"form", "W010"}, {"instance", letter}, {"texts", {{{"position", 1}, {"text", "T"}}}},
                {"amounts", {{{"field", 12}, {"value", amount(random)}}}}};
  };
  auto business = [&](const char* letter) {
    return Json{{"form", "C010"}, {"instance", letter}, {"texts", {{{"position", 1}, {"text", "T"}}}},
                {"amounts", {{{"field", 5}, {"value", amount(random)}}}}};
  };
  auto single = [&](const char* form, int field, int divisor) {
    return Json{{"form", form}, {"amounts", {{{"field", field}, {"value", amount(random) / divisor}}}}};
  };
  for (int k = 1; k < size; ++k) {
    switch (k) {
      case 1: records.push_back(w2("A")); break;
      case 2: records.push_back(single("B010", 2, 20)); break;
      case 3: records.push_back(single("B020", 1, 20)); break;
      case 4: records.push_back(w2("B")); break;
      case 5: records.push_back(single("A010", 9, 10)); break;
      case 6: records.push_back(business("A")); break;
      case 7: records.push_back(w2("C")); break;
      case 8: records.push_back(single("W020", 0, 10)); break;
      case 9: records.push_back(business("B")); break;
      case 10: records.push_back(w2("D")); break;
      default: records.push_back(single("D010", 15, 10)); break;
    }
  }
  return Json{{"version", 2}, {"records", records}}.dump();
}

struct Scratch {
  std::string dir;
  Scratch() {
    static bool installed = false;
    if (!installed) InstallProgramGuard();
    installed = true;
    dir = ScratchDirectory();
  }
  ~Scratch() { std::filesystem::remove_all(dir); }
};

// The returns in memory, as qf95 batch keeps them without --save.
struct InMemory {
  const FileOps* previous;
  InMemory() : previous(SetFileOps(&kMemoryFileOps)) {
    static bool installed = false;
    if (!installed) InstallProgramGuard();
    installed = true;
  }
  ~InMemory() {
    MemoryFilesClear();
    SetFileOps(previous);
  }
};

void BM_BatchReturnBySize(benchmark::State& state) {
  InMemory memory;
  std::mt19937 random(1995);
  std::string json = MakeReturn(static_cast<int>(state.range(0)), random);
  std::string answer, error;
  for (auto _ : state) {
    if (!BatchAnswer(json, 1, "", &answer, &error)) state.SkipWithError(error.c_str());
    MemoryFilesClear();
    benchmark::DoNotOptimize(answer);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BatchReturnBySize)->Arg(1)->Arg(3)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_BatchVariedReturns(benchmark::State& state) {
  InMemory memory;
  std::mt19937 random(35);
  std::uniform_int_distribution<int> size(1, 12);
  std::vector<std::string> returns;
  for (int i = 0; i < 10'000; ++i) returns.push_back(MakeReturn(size(random), random));
  std::string answer, error;
  for (auto _ : state) {
    long line = 0;
    for (const std::string& json : returns) {
      BatchAnswer(json, ++line, "", &answer, &error);
      MemoryFilesClear();
      benchmark::DoNotOptimize(answer);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(returns.size()));
}
BENCHMARK(BM_BatchVariedReturns)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same return written to a file on disk each time (qf95 batch --save,
// qf95 import): the cost of the system's file calls beside it.
void BM_BatchReturnOnDisk(benchmark::State& state) {
  Scratch scratch;
  std::mt19937 random(1995);
  std::string json = MakeReturn(6, random);
  std::string answer, error;
  for (auto _ : state) {
    if (!BatchAnswer(json, 1, scratch.dir, &answer, &error)) state.SkipWithError(error.c_str());
    unlink((scratch.dir + "/L1.T95").c_str());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BatchReturnOnDisk)->Unit(benchmark::kMicrosecond);

// qf95 import and calc of one return, each a process of its own.
int RunQf95(const std::vector<std::string>& args, const std::string& dir, const std::string& input) {
  static const std::string program =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "qf95").string();
  std::string in = dir + "/in.json";
  std::ofstream(in) << input;
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0 || !freopen(in.c_str(), "r", stdin) || !freopen("/dev/null", "w", stdout) ||
        !freopen("/dev/null", "w", stderr))
      _exit(127);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ImportAndCalcProcesses(benchmark::State& state) {
  Scratch scratch;
  std::mt19937 random(1040);
  std::string json = MakeReturn(6, random);
  for (auto _ : state) {
    if (RunQf95({"import", "-", "ONE"}, scratch.dir, json) != 0) state.SkipWithError("import failed");
    if (RunQf95({"calc", "ONE"}, scratch.dir, "") != 0) state.SkipWithError("calc failed");
    std::filesystem::remove(scratch.dir + "/ONE.T95");
  }
}
BENCHMARK(BM_ImportAndCalcProcesses)->Unit(benchmark::kMillisecond);

}  // namespace
