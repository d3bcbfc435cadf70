// Time and bytes of the graphic Form 1040: both pages of a full page of
// data lines drawn for each graphics kind (LaserJet, DeskJet, Epson FX,
// Epson LQ) into a print file, and its size; and the PDF
// of a return made by qf95 print --pdf.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "cli/program_guard.h"
#include "platform/keyboard.h"
#include "print/print_output.h"
#include "print/print_state.h"
#include "storage/block_file.h"
#include "storage/record.h"

namespace {

// A data line with amounts in the middle and right columns, as the
// layouts of Form 1040 put them.
const char kLine[] =
    "      JOHN Q                  PUBLIC                          123-45-6789"
    "     ";
const char kAmounts[] = "                                              12,345          123,456,789";

void DrawBothPages(benchmark::State& state) {
  auto kind = static_cast<GraphicsKind>(state.range(0));
  g_printRun = PrintRunState{};
  g_printRun.destination = kDestinationFile;
  std::string file = "/tmp/qfil_bench_graphic_" + std::to_string(getpid()) + ".PRN";
  // A key held in the ring, so that the break polls of many runs never
  // count as a program waiting for input; taken back at the end.
  plat::BiosStuffKey(' ');
  for (auto _ : state) {
    OpenPrintOutput(file.c_str(), "wb");
    BeginGraphicRun(kind);
    for (int page = 1; page <= 2; ++page) {
      BeginGraphicPage(page);
      for (int line = 0; line < 63; ++line) RenderGraphicLine(line % 3 ? kAmounts : kLine);
      EndGraphicPage();
    }
    EndGraphicRun();
    ClosePrintOutput();
  }
  plat::BiosReadKey();
  state.counters["bytes"] = double(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}
BENCHMARK(DrawBothPages)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// qf95 print --pdf of a small calculated return in a scratch directory.
void PdfOfAReturn(benchmark::State& state) {
  char pattern[] = "/tmp/qfil_bench_pdf_XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern), previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  InstallProgramGuard();
  blkOpen("BENCH.T95", 1);
  GetRec(&g_taxpayerRecord, "0010");
  std::memcpy(g_taxpayerRecord.text + 30, "JOHN Q", 6);
  GetRec(&g_screenRecord, "1040A");
  g_screenRecord.values[1] = 30000;
  PutRec(&g_screenRecord, 1);
  GetRec(&g_screenRecord, "1040B");
  g_screenRecord.values[0] = 30000;
  PutRec(&g_screenRecord, 1);
  PutRec(&g_taxpayerRecord, 1);
  blkClose();
  CalcCommand({"BENCH"});
  for (auto _ : state) PrintCommand({"BENCH", "--pdf", "BENCH.PDF"});
  state.counters["bytes"] = double(std::filesystem::file_size("BENCH.PDF"));
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}
BENCHMARK(PdfOfAReturn)->Unit(benchmark::kMillisecond);

}  // namespace
