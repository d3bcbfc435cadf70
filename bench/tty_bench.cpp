// Bytes and time of tty repaints, rendered into a file as an xterm-256color
// terminal of 80 x 25: a full repaint, an unchanged repaint, and the change
// of one field-sized run of 13 cells.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/tty_render.h"
#include "platform/video.h"

namespace {

struct Terminal {
  plat::tty::Renderer renderer;
  std::FILE* out = nullptr;
  std::FILE* in = nullptr;
  uint16_t cells[plat::kCells];
  long mark = 0;

  Terminal() {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    out = std::tmpfile();
    in = std::fopen("/dev/null", "r");
    if (!renderer.Open(out, in, "xterm-256color")) std::abort();
    // A form-like screen: menu bar, text, boxes, fields in other colours.
    for (int i = 0; i < plat::kCells; ++i) {
      int row = i / plat::kColumns, column = i % plat::kColumns;
      uint8_t attr = row == 0 || row == 23 ? 0x70 : (column >= 50 && column < 63) ? 0x0F : 0x07;
      uint8_t ch = column == 0 || column == 79 ? 0xBA : static_cast<uint8_t>('A' + (i * 7) % 26);
      cells[i] = static_cast<uint16_t>(attr << 8 | ch);
    }
  }
  ~Terminal() {
    renderer.Close();
    std::fclose(out);
    std::fclose(in);
  }
  long Sent() {
    struct stat st;
    fstat(fileno(out), &st);
    long bytes = st.st_size - mark;
    mark = st.st_size;
    return bytes;
  }
  void Draw() { renderer.Draw(cells, 0, 0, plat::kCursorHidden); }
};

void BM_FullRepaint(benchmark::State& state) {
  Terminal t;
  long bytes = 0;
  for (auto _ : state) {
    t.renderer.Invalidate();
    t.Draw();
    bytes = t.Sent();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullRepaint);

void BM_UnchangedRepaint(benchmark::State& state) {
  Terminal t;
  t.Draw();
  t.Sent();
  long bytes = 0;
  for (auto _ : state) {
    t.Draw();
    bytes = t.Sent();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_UnchangedRepaint);

void BM_FieldChange(benchmark::State& state) {
  Terminal t;
  t.Draw();
  t.Sent();
  long bytes = 0;
  uint8_t digit = '0';
  for (auto _ : state) {
    digit = digit == '9' ? '0' : static_cast<uint8_t>(digit + 1);
    for (int c = 50; c < 63; ++c) t.cells[10 * plat::kColumns + c] = static_cast<uint16_t>(0x0F00 | digit);
    t.Draw();
    bytes = t.Sent();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["cells"] = 13;
}
BENCHMARK(BM_FieldChange);

}  // namespace
