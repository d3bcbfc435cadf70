// Print layouts and their interpreter. A layout is a bit stream, read most
// significant bit first, made at build time by tools/layoutpack from a
// readable source in data/layouts/; its section table gives the byte offset
// at which each section after section 0 begins. PrintSection interprets one
// section line by line into an 81-cell line buffer and hands every finished
// line to the screen, the graphic renderer or EmitLine (line_output.h).
#pragma once
#include <cstddef>
#include <cstdint>

struct PrintLayout {
  const char* name;          // the source's name, e.g. "F1040T1"
  const uint8_t* bits;
  size_t size;               // bytes of the stream
  const uint16_t* sections;  // sectionCount - 1 offsets: entry k-1 starts section k
  uint8_t sectionCount;
};

// The data areas that variable letters bind (besides the record buffers).
constexpr int kWorkTextSize = 200;
constexpr int kWorkValueCount = 128;
struct PrintWorkArea {
  char s[kWorkTextSize];          // letter W, string part
  int32_t n[kWorkValueCount];     // letter W, numeric part
};
extern PrintWorkArea g_printWork;

// Letter N: characters 10-20 the owner's social security number, 21-75 the
// owner's name.
constexpr int kPrintHeaderSize = 80;
constexpr int kHeaderSsnAt = 10, kHeaderSsnLength = 11;
constexpr int kHeaderNameAt = 21, kHeaderNameLength = 55;
extern char g_printHeader[kPrintHeaderSize];

// The characters handlers write for empty boxes and for blanks that are not
// data (printed plain, without bold or underline).
constexpr uint8_t kBlankFillDots = 174;
constexpr uint8_t kPlainSpace = 160;

// n > 0: section n with no page break; n == 0: start a page, then section 0
// from the layout start; n < 0: only start a page. Nothing once printing
// was stopped.
void PrintSection(int n);
