// Printing a full return to a file: a joint return with a W-2, itemized
// deductions, interest, two businesses, a capital gain and three rental
// properties, calculated once, then printed through the print menu's run
// (destination prompt answered by the script). Time per printout, and the
// bytes it writes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "forms/complete_calculation.h"
#include "forms/return_summary.h"
#include "forms/schedule_e.h"
#include "forms/summary_copy.h"
#include "platform/headless.h"
#include "print/print_engine.h"
#include "storage/block_file.h"
#include "storage/options.h"
#include "storage/record.h"
#include "ui/terminal.h"

namespace {

void Store(const char* key, std::initializer_list<std::pair<int, int32_t>> amounts,
           std::initializer_list<std::pair<int, const char*>> texts = {}) {
  GetRec(&g_workRecord, key);
  for (auto [field, value] : amounts) g_workRecord.values[field] = value;
  for (auto [at, text] : texts) std::memcpy(g_workRecord.text + at, text, std::strlen(text));
  PutRec(&g_workRecord, 1);
}

// A plain text printer without control sequences, no pause, a form feed
// after every form.
void PlainPrinter() {
  std::memset(&g_options.code, 0, sizeof g_options.code);
  std::memset(g_options.printerName, ' ', sizeof g_options.printerName);
  std::memcpy(g_options.printerName, "Generic", 7);
  g_options.printerKind = 4;
  g_options.printerPort = '1';
  g_options.pauseForForm = 0;
  g_options.formFeedBeforePages = 0;
  g_options.underline = 1;
  g_options.bold = 1;
}

void BM_PrintFullReturnToFile(benchmark::State& state) {
  char pattern[] = "/tmp/qfil_print_bench_XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern);
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  plat::headless::Start([] {});
  InitScreen();
  PlainPrinter();
  blkOpen("BENCH.T95", 1);
  GetRec(&g_taxpayerRecord, "0010");
  std::memcpy(g_taxpayerRecord.text + 30, "John", 4);
  std::memcpy(g_taxpayerRecord.text + 51, "Smith", 5);
  std::memcpy(g_taxpayerRecord.text + 190, "123-45-6789", 11);
  Summary(summary::kFilingStatus) = 2;
  PutRec(&g_taxpayerRecord, 1);
  TakeSummaryCopy();
  Store("W010 A", {{11, 4800000}, {12, 5200000}, {18, 610000}}, {{0, "AT"}});
  Store("A010", {{1, 6500}, {9, 2400}, {14, 7800}});
  Store("B010", {{2, 450}, {3, 300}}, {{45, "FIRST BANK"}});
  Store("C010 A", {{5, 40000}}, {{0, "AT"}, {119, "ALPHA BAKERY"}});
  Store("C010 B", {{5, 20000}}, {{0, "BS"}, {119, "BETA REPAIRS"}});
  Store("D010", {{24, 800}});
  for (const char* key : {"E010 A", "E010 B", "E010 G"})
    Store(key, {{record_e010::kLine3Rents, 6000}},
          {{0, key + 5}, {record_e010::kLine1KindLocation1, "HOUSE"}});
  CompleteCalculation();
  std::ofstream("BENCH.PRN") << "";

  for (auto _ : state) {
    plat::headless::Feed("oBENCH.PRN<Enter>y");
    PrintRun(kFullReturnList, kPrintNormal, ' ');
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size("BENCH.PRN"));
  blkClose();
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrintFullReturnToFile)->Unit(benchmark::kMillisecond);

}  // namespace
