// PrintManual: the manual file printed page by page, numbered from its
// fourth page, with a footer at the foot of every page.
#include <cstdio>
#include <cstring>

#include "print/print_destination.h"
#include "print/print_engine.h"
#include "print/print_output.h"
#include "print/print_state.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

constexpr const char* kManualFile = "QFIL95.MAN";
constexpr int kLineLength = 80;
constexpr int kPageLines = 59;
const char kFooter[] = "           Copyright (C) 1995 by the makers of Quillfile/1040";

void OnBreak() { StopPrinting(); }

// One line of at most 80 characters (a longer line goes on as the next);
// false at the end of the file.
bool ReadLine(std::FILE* f, char* line) {
  int n = 0, c = 0;
  while (n < kLineLength && (c = std::fgetc(f)) != EOF && c != '\n') line[n++] = static_cast<char>(c);
  if (n == kLineLength) {
    c = std::fgetc(f);
    if (c != '\n' && c != EOF) std::ungetc(c, f);
  }
  line[n] = 0;
  return n > 0 || c != EOF;
}

void Send(const char* text) { PutPrintText(text); }

}  // namespace

void PrintManual() {
  std::FILE* manual = std::fopen(kManualFile, "rb");
  if (!manual) {
    ErrorBoxF("CAN'T OPEN MANUAL FILE \"%s\"", kManualFile);
    return;
  }
  g_printRun = PrintRunState{};
  PrintDestination destination = ChoosePrintDestination('S');
  if (destination == kDestinationNone) {
    std::fclose(manual);
    return;
  }
  g_printRun.destination = destination;
  HookCtrlBreak(OnBreak);
  MessageLine("PRINTING NOW IN PROGRESS, CONTROL-BREAK TO STOP PRINTING");
  char line[kLineLength + 1];
  ReadLine(manual, line);  // the line count

  int page = -2, lineCount = 0;
  bool pageOpen = false;
  while (!PrintStopped() && ReadLine(manual, line)) {
    if (!pageOpen) {
      Send("\r\n");
      if (page > 0) {
        char heading[96];
        std::snprintf(heading, sizeof heading, "%*s%*sPage %d", 44, "Quillfile/1040", 26, " ", page);
        Send(heading);
      }
      Send("\r\n\r\n\r\n");
      ++page;
      lineCount = 3;
      pageOpen = true;
    }
    bool endsPage = std::strchr(line, '\f') != nullptr;
    int n = static_cast<int>(std::strlen(line));
    while (n > 0 && static_cast<unsigned char>(line[n - 1]) >= 1 && static_cast<unsigned char>(line[n - 1]) <= 32)
      --n;
    line[n] = 0;
    if (n > 0) {
      Send("      ");
      Send(line);
    }
    Send("\r\n");
    ++lineCount;
    // A page ends at a form feed, and also when it is full, so that a manual
    // without form feeds still prints on pages with headings and footers.
    if (endsPage || lineCount >= kPageLines - 1 || std::feof(manual)) {
      while (++lineCount < kPageLines) Send("\r\n");
      Send(kFooter);
      Send("\r\f");
      pageOpen = false;
    }
  }
  if (pageOpen && !PrintStopped()) {
    while (++lineCount < kPageLines) Send("\r\n");
    Send(kFooter);
    Send("\r\f");
  }
  UnhookCtrlBreak();
  if (PrintStopped() && !PrintOutputFailed()) Send("\r\n*** PRINTING STOPPED BY OPERATOR ***\r\n");
  ClosePrintOutput();
  std::fclose(manual);
  if (PrintOutputFailed()) ErrorBoxF("PRINTING STOPPED: %.56s", PrintOutputError().c_str());
}
