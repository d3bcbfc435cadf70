// Storage timings: GetRec and PutRec on a return of 15 to 120 records (60 is
// a full return), each record two sub-records of amounts and text, with the
// file's size in blocks as a counter. Growth is reported, not asserted. And
// the check word of one block's payload.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "storage/block_file.h"
#include "storage/crc16.h"
#include "storage/record.h"

namespace {

std::string Key(int i) {
  char key[16];
  std::snprintf(key, sizeof key, "R%03d A", i % 1000);
  return key;
}

// Builds a return of `records` records in a fresh directory and leaves it open.
class Return {
 public:
  explicit Return(int records) {
    char pattern[] = "/tmp/qfil_bench_XXXXXX";
    dir_ = mkdtemp(pattern);
    std::filesystem::current_path(dir_);
    blkOpen("BENCH.T95", 1);
    for (int i = 0; i < records; ++i) {
      GetRec(&g_screenRecord, Key(i).c_str());
      for (int v = 0; v < 20; ++v) g_screenRecord.values[v * 7] = 1000 * i + v;
      for (int c = 0; c < 300; c += 10) std::memcpy(g_screenRecord.text + c, "TEXT FIELD", 10);
      PutRec(&g_screenRecord, 1);
    }
  }
  ~Return() {
    blkClose();
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir_);
  }
  static double Blocks() { return HeaderField(kHdrNextBlock) - 1.0; }

 private:
  std::string dir_;
};

void BM_GetRec(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  Return file(records);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetRec(&g_screenRecord, Key(i).c_str()));
    i = (i + 1) % records;
  }
  state.counters["blocks"] = Return::Blocks();
}

void BM_PutRec(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  Return file(records);
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GetRec(&g_screenRecord, Key(i).c_str());
    ++g_screenRecord.values[0];
    state.ResumeTiming();
    PutRec(&g_screenRecord, 1);
    i = (i + 1) % records;
  }
  state.counters["blocks"] = Return::Blocks();
}

BENCHMARK(BM_GetRec)->Arg(15)->Arg(30)->Arg(60)->Arg(120);
BENCHMARK(BM_PutRec)->Arg(15)->Arg(30)->Arg(60)->Arg(120);

void BM_Crc16Block(benchmark::State& state) {
  uint8_t block[kBlockPayload];
  for (size_t i = 0; i < sizeof block; ++i) block[i] = static_cast<uint8_t>(i * 37 + 11);
  for (auto _ : state) {
    benchmark::DoNotOptimize(block);
    benchmark::DoNotOptimize(Crc16(block, sizeof block));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof block));
}
BENCHMARK(BM_Crc16Block);

}  // namespace
