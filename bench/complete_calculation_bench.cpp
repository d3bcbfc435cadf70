// Cost of one complete calculation on a return with two W-2s, interest,
// dividends, Part III answered and itemized deductions, in a return file of
// a scratch directory: time per run in microseconds, and the records the
// calculation reads and writes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "forms/complete_calculation.h"
#include "forms/return_summary.h"
#include "forms/summary_copy.h"
#include "platform/headless.h"
#include "storage/block_file.h"
#include "storage/record.h"
#include "ui/terminal.h"

namespace {

void Store(const char* key, std::initializer_list<std::pair<int, int32_t>> amounts,
           const char* text = "") {
  GetRec(&g_workRecord, key);
  for (auto [field, value] : amounts) g_workRecord.values[field] = value;
  std::memcpy(g_workRecord.text, text, std::strlen(text));
  PutRec(&g_workRecord, 1);
}

void BM_CompleteCalculation(benchmark::State& state) {
  char pattern[] = "/tmp/qfil_calc_bench_XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern);
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  plat::headless::Start([] {});
  InitScreen();
  blkOpen("BENCH.T95", 1);
  GetRec(&g_taxpayerRecord, "0010");
  Summary(summary::kFilingStatus) = 2;
  PutRec(&g_taxpayerRecord, 1);
  TakeSummaryCopy();
  Store("W010 A", {{10, 0}, {11, 480000}, {12, 5200000}, {18, 210000}}, "AT");
  Store("W010 B", {{11, 150000}, {12, 2100000}, {18, 80000}}, "BS");
  Store("1040A", {{7, 73000}});
  Store("B010", {{2, 450}, {3, 300}, {22, 100}});
  Store("B020", {{1, 1200}, {21, 300}});
  Store("B030", {}, "NN");
  Store("A010", {{1, 6500}, {9, 2400}, {14, 7800}, {82, 1500}, {70, 1}, {76, 50}});

  for (auto _ : state) benchmark::DoNotOptimize(CompleteCalculation());

  CalcTraffic t = LastCalcTraffic();
  state.counters["reads"] = t.reads;
  state.counters["writes"] = t.writes;
  blkClose();
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CompleteCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace
