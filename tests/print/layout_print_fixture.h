// A print run to a file for the interpreter's tests: the run state reset,
// the bytes of EmitLine captured, the work area cleared to blanks, and a
// helper that prints one section of a hand-built layout.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "layout_stream.h"
#include "print/line_output.h"
#include "print/print_layout.h"
#include "print/print_state.h"
#include "print/printer_table.h"

inline std::string g_capturedBytes;

class PrintToFile : public ::testing::Test {
 protected:
  void SetUp() override {
    g_printRun = PrintRunState{};
    g_printRun.destination = kDestinationFile;
    memset(g_printWork.s, ' ', sizeof g_printWork.s);
    memset(g_printWork.n, 0, sizeof g_printWork.n);
    g_capturedBytes.clear();
    previous_ = SetPrintByteSink([](uint8_t b) { g_capturedBytes += char(b); });
  }
  void TearDown() override {
    SetPrintByteSink(previous_);
    g_printRun = PrintRunState{};
  }

  // Prints section n of the layout; the bytes sent for it.
  std::string Print(LayoutStream& stream, int n = 0) {
    g_capturedBytes.clear();
    g_printRun.layout = &stream.Layout();
    PrintSection(n);
    return g_capturedBytes;
  }

  // The printer's four control sequences, in caret notation.
  static void UseSequences(const char* underlineOn, const char* underlineOff,
                           const char* boldOn, const char* boldOff) {
    ASSERT_TRUE(ConvertControlSequence(underlineOn, &g_printRun.underlineOn));
    ASSERT_TRUE(ConvertControlSequence(underlineOff, &g_printRun.underlineOff));
    ASSERT_TRUE(ConvertControlSequence(boldOn, &g_printRun.boldOn));
    ASSERT_TRUE(ConvertControlSequence(boldOff, &g_printRun.boldOff));
  }

  static void SetWork(int at, const char* text) { memcpy(g_printWork.s + at, text, strlen(text)); }

 private:
  PrintByteSink previous_ = nullptr;
};
