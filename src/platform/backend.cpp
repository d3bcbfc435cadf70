// Selection of the active backend and reading the screen back.
#include "platform/backend.h"

#include <cstdlib>

#include "platform/backend_impl.h"
#include "platform/video.h"

namespace plat {

namespace {

const detail::Backend* g_active = nullptr;

}  // namespace

namespace detail {

void Install(const Backend* backend) { g_active = backend; }

const Backend& Active() { return g_active ? *g_active : HeadlessBackend(); }

}  // namespace detail

bool StartBackend() {
  if (const char* script = std::getenv("QFIL95_SCRIPT"); script && *script)
    return detail::StartHeadlessFromFile(script);
  return detail::StartTty();
}

void StopBackend() { detail::Active().stop(); }

void Present() { detail::Active().present(); }

std::string ScreenRow(int row) {
  std::string text(kColumns, ' ');
  if (row < 0 || row >= kRows) return text;
  const uint16_t* cells = VideoBuffer() + row * kColumns;
  for (int c = 0; c < kColumns; ++c) {
    char ch = static_cast<char>(cells[c] & 0xFF);
    text[c] = ch == 0 ? ' ' : ch;
  }
  return text;
}

uint8_t ScreenAttr(int column, int row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return 0;
  return static_cast<uint8_t>(VideoBuffer()[row * kColumns + column] >> 8);
}

}  // namespace plat
