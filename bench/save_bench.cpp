// The price of a safe save: one record saved (a screen save) and one
// complete calculation, each on a return of 15, 60 or 1,000 records, in a
// scratch directory on the file system of /tmp (QFIL_BENCH_DIR names
// another). Every save writes a new copy of the return, syncs it and renames
// it into place, so the cost grows with the size of the return; the counters
// give the return's size in blocks.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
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

// A return with wages, interest, dividends and itemized deductions, padded
// with `extra` records of supplemental schedules of two sub-records each.
class BenchReturn {
 public:
  explicit BenchReturn(int extra) {
    const char* base = std::getenv("QFIL_BENCH_DIR");
    std::string pattern = std::string(base ? base : "/tmp") + "/qfil_save_bench_XXXXXX";
    dir_ = mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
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
    for (int i = 0; i < extra; ++i) {
      char key[16];
      std::snprintf(key, sizeof key, "X%03d%c", (i / 26) % 1000, 'A' + i % 26);
      GetRec(&g_workRecord, key);
      for (int v = 0; v < 20; ++v) g_workRecord.values[v * 7] = 1000 * i + v;
      for (int c = 0; c < 300; c += 10) std::memcpy(g_workRecord.text + c, "TEXT FIELD", 10);
      PutRec(&g_workRecord, 1);
    }
  }
  ~BenchReturn() {
    blkClose();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  static double Blocks() { return HeaderField(kHdrNextBlock) - 1.0; }

 private:
  std::filesystem::path dir_, previous_;
};

void BM_ScreenSave(benchmark::State& state) {
  BenchReturn file(static_cast<int>(state.range(0)) - 7);
  int32_t n = 0;
  for (auto _ : state) {
    GetRec(&g_screenRecord, "B020");
    g_screenRecord.values[1] = 1000 + (++n % 2);
    PutRec(&g_screenRecord, 1);
  }
  state.counters["blocks"] = BenchReturn::Blocks();
}
BENCHMARK(BM_ScreenSave)->Arg(15)->Arg(60)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CompleteCalculationSaved(benchmark::State& state) {
  BenchReturn file(static_cast<int>(state.range(0)) - 7);
  for (auto _ : state) {
    // A changed wage makes every run write the records it recomputes.
    Store("W010 A", {{12, 5200000 + static_cast<int32_t>(state.iterations() % 2) * 100}});
    benchmark::DoNotOptimize(CompleteCalculation());
  }
  CalcTraffic t = LastCalcTraffic();
  state.counters["writes"] = t.writes;
  state.counters["blocks"] = BenchReturn::Blocks();
}
BENCHMARK(BM_CompleteCalculationSaved)->Arg(15)->Arg(60)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
