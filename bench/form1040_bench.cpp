// Time to compute every page of a full Form 1040 return as the user walks
// through it: mode 3 of each page's handler in page order (E, I, A on the
// front page record, T, C, O, P on the back page, the capital gain tax
// worksheet G and the voucher V), each on its own record, reported in
// microseconds per walk.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "forms/capital_gain_tax.h"
#include "forms/current_record.h"
#include "forms/form1040.h"
#include "forms/return_summary.h"
#include "storage/record.h"

namespace {

struct Page {
  int32_t values[200] = {};
  char text[1001] = {};
  RecordDescriptor record{values, text, 200, 1001};
  Page() {
    std::memset(text, ' ', 1000);
    record.read = true;
  }
};

// A joint return with wages, interest, dividends, business and farm income,
// capital gain distributions, IRA and pension amounts, two dependents, and
// entries on both pages.
void FullReturn(Page& front, Page& back, Page& worksheet) {
  ClearRecord(&g_taxpayerRecord);
  Summary(summary::kFilingStatus) = 2;
  SetFilingStatusFlags();
  const int32_t summaryValues[][2] = {
      {summary::kWages, 61000},           {summary::kWages + 1, 42000},
      {summary::kW2FederalWithheld, 9000}, {summary::kW2FederalWithheld + 1, 6000},
      {summary::kTaxableInterest, 1800},  {summary::kOrdinaryDividends, 950},
      {summary::kCapitalGainDistributions, 40000}, {summary::kSchCNet, 12000},
      {summary::kSchFNet + 1, -2500},     {summary::kSeTax, 1696},
      {summary::kTaxableIraDistributions, 3000}, {summary::kPensionsTaxable, 4000},
      {summary::kSchATotal, 14000},       {summary::kDependentCareCredit, 480},
      {summary::kEarnedIncomeCredit, 0},  {summary::kExcessSocSec, 120},
  };
  for (const auto& [field, value] : summaryValues) Summary(field) = value;
  std::memcpy(g_taxpayerRecord.text + 51, "DOE", 3);
  front.text[0] = front.text[1] = 'Y';
  front.values[52] = 2;
  front.values[4] = 300;   // line 10
  front.values[25] = 900;  // line 26
  back.text[0] = 'Y';
  back.values[80] = 4000;  // estimated payments
  back.values[82] = 250;   // applied to 1996
  worksheet.values[3] = 0;
}

void BM_ComputeEveryPage(benchmark::State& state) {
  Page front, back, worksheet, voucher;
  FullReturn(front, back, worksheet);
  for (auto _ : state) {
    MakeCurrent(&front.record);
    for (int page = 0; page < 3; ++page) Form1040FrontHandler(3);
    MakeCurrent(&back.record);
    for (int page = 0; page < 4; ++page) Form1040BackHandler(3);
    MakeCurrent(&worksheet.record);
    CapitalGainWorksheetHandler(3);
    MakeCurrent(&voucher.record);
    Form1040VoucherHandler(3);
    benchmark::DoNotOptimize(Summary(summary::kAmountOwed));
  }
  MakeCurrent(nullptr);
}
BENCHMARK(BM_ComputeEveryPage)->Unit(benchmark::kMicrosecond);

}  // namespace
