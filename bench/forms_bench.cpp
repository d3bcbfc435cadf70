// Cost of the tax computation: TaxFromTable over the whole Tax Table range
// and above it, and one Capital Gain Tax Worksheet.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "forms/capital_gain_tax.h"
#include "forms/tax_table.h"

namespace {

void BM_TaxFromTable(benchmark::State& state) {
  int32_t income = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TaxFromTable(1 + income % 5, income));
    income = (income + 977) % 400000;
  }
}
BENCHMARK(BM_TaxFromTable);

void BM_CapitalGainTax(benchmark::State& state) {
  int32_t frame[kGainWorksheetFrame];
  for (auto _ : state) {
    benchmark::DoNotOptimize(CapitalGainTax(frame, 1, 100000, 30000, 0));
  }
}
BENCHMARK(BM_CapitalGainTax);

}  // namespace
