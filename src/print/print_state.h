// The state of one print run that the engine (print_engine.cpp), the layout
// interpreter (print_layout.cpp) and line output (line_output.cpp) share,
// and the engine services the interpreter calls. One run at a time; the
// engine resets the whole struct at the start of every run.
#pragma once
#include <cstdint>

#include "print/print_layout.h"
#include "print/printer_table.h"

enum PrintDestination : char {
  kDestinationNone = 0, kDestinationPrinter = 'P', kDestinationScreen = 'S',
  kDestinationFile = 'F',
};

struct PrintRunState {
  const PrintLayout* layout = nullptr;  // the current form's layout
  PrintDestination destination = kDestinationNone;
  bool dataOnly = false;        // the current form prints data only
  bool graphicRun = false;      // a graphic run is open
  bool firstLine = true;        // the next line is the first of its form (no LF)
  bool printedInForm = false;   // some section printed in the current form
  bool printedInRun = false;
  bool formFeedBeforePages = false;
  bool useUnderline = true, useBold = true;
  ControlBytes underlineOn, underlineOff, boldOn, boldOff;
  char instance = ' ';          // the current instance letter
  bool fullReturn = false;      // the run prints the full-return list
  bool stopped = false;         // see PrintStopped
  // The sums over every Schedule E property (all instances of "E010") of
  // their values 1, 2, 10, 21 and 22, added up while the queue is built; the
  // handler of the copy that carries the totals puts them into W n[0..4].
  int32_t scheduleETotals[5] = {};
};
extern PrintRunState g_printRun;

// Set by Ctrl-Break, ESC in the mount prompt or the pager; once set nothing
// more prints in this run.
bool PrintStopped();
void StopPrinting();

// Engine services for the interpreter.
void StartPrintPage();                 // CR FF before a page when so configured
bool PagerTakesLine();                 // screen only: whether to show the next line
void WriteScreenLine(const char* text);  // screen only: one line, then scroll
void PutPrintByte(uint8_t byte);
void PutPrintText(const char* text);   // bytes up to the zero

// The graphic renderer (graphic_render.cpp). BeginGraphicRun returns false
// when the raster cannot be had; the run then ends with the memory message.
bool BeginGraphicRun(GraphicsKind kind);
void BeginGraphicPage(int page);
void RenderGraphicLine(const char* line);
void EndGraphicPage();
void AbortGraphicPage();
void EndGraphicRun();
