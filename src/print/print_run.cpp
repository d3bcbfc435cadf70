// PrintRun: the queue, the calculation check, the destination, graphic and
// data-only choices, and each form printed with its page handling, mount
// prompt and stop notice.
#include <cstring>

#include "forms/return_summary.h"
#include "print/print_destination.h"
#include "print/print_engine.h"
#include "print/print_output.h"
#include "print/print_pager.h"
#include "print/print_queue.h"
#include "print/print_state.h"
#include "records/0010.h"
#include "screens/record_state.h"
#include "storage/options.h"
#include "storage/record.h"
#include "ui/terminal.h"
#include "ui/windows.h"

PrintRunState g_printRun;

namespace {

// The taxpayer record's display name, which the taxpayer screen builds from
// the names and no screen shows (the record's source does not name it); the
// header takes its first 45 characters.
constexpr int kNameLineAt = 350, kNameLineLength = 45;
const char kInProgress[] = "PRINTING NOW IN PROGRESS, CONTROL-BREAK TO STOP PRINTING";
const char kStopNotice[] = "\r\n*** PRINTING STOPPED BY OPERATOR ***\r\n";

// The run's choices besides the shared state.
struct RunChoices {
  bool graphic = false;
  bool dataOnly = false;
  int pageHandling = 3;  // 1 pause before every form, 2 form feed before pages, 3 neither
  GraphicsKind kind = kGraphicsNone;
};
RunChoices g_run;

bool CanPrintGraphicForm(GraphicsKind kind) {
  return kind == kGraphicsLaserJet || kind == kGraphicsDeskJet;
}

void OnBreak() { StopPrinting(); }

// The screen as it was before the run, put back at its end.
struct SavedScreen {
  uint16_t cells[25][80];
  int column, row;
};

void SaveScreen(SavedScreen* s) {
  for (int r = 0; r < 25; ++r) ReadCells(s->cells[r], 0, r, 80);
  s->column = g_column;
  s->row = g_row;
}

void RestoreScreen(const SavedScreen& s) {
  for (int r = 0; r < 25; ++r) WriteCells(s.cells[r], 0, r, 80);
  GotoXY(s.column, s.row);
}

// A box of one or two lines at `row` that waits for a key and returns it.
uint16_t KeyBox(int row, const char* first, const char* second) {
  int length = static_cast<int>(std::strlen(first));
  if (second && static_cast<int>(std::strlen(second)) > length) length = static_cast<int>(std::strlen(second));
  int width = length + 4, lines = second ? 2 : 1;
  int left = (80 - width) / 2;
  uint16_t saved[80 * 4];
  Window box;
  OpenBox(&box, saved, left, row, left + width - 1, row + lines + 1);
  PaintBox(&box, g_colourTable[kSlotMenu]);
  WindowTextFit(&box, 1, g_colourTable[kSlotMenu], first);
  if (second) WindowTextFit(&box, 2, g_colourTable[kSlotMenu], second);
  FlushKeyboard();
  uint16_t key = GetEvent();
  RestoreWindow(&box);
  return key;
}

void SendAttributesOff() {
  if (g_printRun.destination == kDestinationScreen) return;
  for (const ControlBytes* c : {&g_printRun.underlineOff, &g_printRun.boldOff})
    for (int i = 0; i < c->length; ++i) PutPrintByte(c->bytes[i]);
}

void FillHeader() {
  std::memset(g_printHeader, ' ', kPrintHeaderSize);
  const char* a = g_taxpayerRecord.text;
  std::memcpy(g_printHeader + kHeaderSsnAt, a + record_0010::kSsn, kHeaderSsnLength);
  std::memcpy(g_printHeader + kHeaderNameAt, a + kNameLineAt, kNameLineLength);
}

void PrintOneForm(const PrintForm* p, char letter) {
  if (PrintStopped()) return;
  g_printRun.layout = p->layout;
  g_printRun.instance = letter;
  std::memset(g_printWork.s, ' ', sizeof g_printWork.s);
  std::memset(g_printWork.n, 0, sizeof g_printWork.n);
  g_printRun.dataOnly = g_run.dataOnly && (p->flags & kForm1040Page);
  g_printRun.formFeedBeforePages = g_run.pageHandling == 2 && !g_printRun.graphicRun;
  if (g_printRun.destination == kDestinationPrinter &&
      (g_run.pageHandling == 1 || (g_printRun.dataOnly && !g_printRun.graphicRun))) {
    if (KeyBox(18, "MOUNT FORM IN PRINTER, THEN PRESS ANY KEY, OR ESC TO QUIT", nullptr) == kKeyEsc)
      StopPrinting();
    g_printRun.formFeedBeforePages = false;
    MessageLine(kInProgress);
  }
  FillHeader();
  g_printRun.firstLine = true;
  g_printRun.printedInForm = false;
  if (!PrintStopped()) p->handler();
  if (!g_printRun.printedInForm) return;
  bool onScreen = g_printRun.destination == kDestinationScreen;
  if (PrintStopped() && !PrintOutputFailed()) {
    if (g_printRun.graphicRun) AbortGraphicPage();
    if (!onScreen) {
      PutPrintText(kStopNotice);
      FlushPrintOutput();
      KeyBox(11, "PRINTING STOPPED WITH CONTROL-BREAK, PRESS ANY KEY", "(PRINTER MAY NOT STOP IMMEDIATELY)");
    }
  }
  if (!g_printRun.graphicRun && !g_printRun.formFeedBeforePages && !onScreen) PutPrintText("\r\f");
  FlushPrintOutput();
  if (onScreen) EndOfFormPager();
}

// Prints the entries in g_printQueue; false once the run has to end.
bool PrintQueued(int* graphicNumber) {
  for (const PrintQueueEntry* e = g_printQueue; e->form; ++e) {
    bool graphicPage = g_run.graphic && (e->form->flags & kForm1040Page);
    if (graphicPage && !g_printRun.graphicRun) {
      if (!BeginGraphicRun(g_run.kind)) {
        ErrorBox("INSUFFICIENT MEMORY FOR GRAPHIC PRINTOUT");
        g_printRun.printedInRun = true;
        return false;
      }
      g_printRun.graphicRun = true;
    }
    if (graphicPage || *graphicNumber > 0) ++*graphicNumber;
    if (g_printRun.graphicRun && !graphicPage) {
      EndGraphicRun();
      g_printRun.graphicRun = false;
    }
    if (g_printRun.graphicRun) BeginGraphicPage(*graphicNumber);
    PrintOneForm(e->form, e->letter);
    if (PrintStopped()) return false;
    if (g_printRun.graphicRun) EndGraphicPage();
  }
  return true;
}

}  // namespace

bool PrintStopped() { return g_printRun.stopped; }
void StopPrinting() { g_printRun.stopped = true; }

void StartPrintPage() {
  if (!g_printRun.graphicRun && g_printRun.destination != kDestinationScreen)
    PutPrintText(TextPageSetup(g_run.kind, g_printRun.dataOnly));
  if (g_printRun.formFeedBeforePages && !g_printRun.graphicRun &&
      g_printRun.destination != kDestinationScreen)
    PutPrintText("\r\f");
}

void PrintRun(PrintList list, int mode, char instance) {
  SavedScreen screen;
  SaveScreen(&screen);
  UseDescriptor(&g_screenRecord);
  g_printRun = PrintRunState{};
  g_run = RunChoices{};
  g_printRun.fullReturn = list == kFullReturnList;
  MessageLine("ESC=CANCEL");

  g_run.kind = g_options.printerKind <= kGraphicsNone ? static_cast<GraphicsKind>(g_options.printerKind)
                                                      : kGraphicsNone;
  // A normal run on a printer that cannot print the graphic form prints
  // the plain text pages.
  bool textPages = mode == kPrintNormal && !CanPrintGraphicForm(g_run.kind);
  StartPrintQueue();
  PrintQueueFacts facts = BuildPrintQueue(list, instance, textPages, 0);

  if (facts.needsCalculation && g_taxpayerRecord.text[shared_text::kCalcStatus] != ' ') {
    ErrorBox("CALCULATION (\"OTHER\" MENU) MUST BE DONE BEFORE PRINTING");
    RestoreScreen(screen);
    return;
  }
  PrintDestination destination = ChoosePrintDestination(' ');
  if (destination == kDestinationNone) {
    RestoreScreen(screen);
    return;
  }
  g_printRun.destination = destination;

  g_run.dataOnly = facts.has1040Page && destination != kDestinationScreen;
  if (g_run.dataOnly) {
    g_run.graphic = CanPrintGraphicForm(g_run.kind);
    switch (mode) {
      case kPrintGraphic:
        g_run.graphic = true;
        break;
      case kPrintText:
      case kPrintFileable:
        g_run.graphic = g_run.dataOnly = false;
        break;
      case kPrintDataOnly:
        g_run.graphic = false;
        break;
      default:
        g_run.dataOnly = g_run.graphic;
        break;
    }
  }

  for (int i = 0; i < 4; ++i) {
    ControlBytes* out[4] = {&g_printRun.underlineOn, &g_printRun.underlineOff, &g_printRun.boldOn,
                            &g_printRun.boldOff};
    char code[kControlSequenceLength + 1] = {};
    std::memcpy(code, g_options.code[i], kControlSequenceLength);
    ConvertControlSequence(code, out[i]);
  }
  g_printRun.useBold = g_options.bold != 0;
  g_printRun.useUnderline = g_options.underline != 0;
  g_run.pageHandling = g_options.pauseForForm ? 1 : g_options.formFeedBeforePages ? 2 : 3;

  if (destination == kDestinationScreen) {
    StartScreenOutput();
  } else {
    HookCtrlBreak(OnBreak);
    MessageLine(kInProgress);
  }

  SendAttributesOff();
  int graphicNumber = 0;
  for (int done = 0;;) {
    if (!PrintQueued(&graphicNumber)) break;
    done += kPrintQueueSize;
    if (done >= facts.total) break;
    BuildPrintQueue(list, instance, textPages, done);
  }
  if (g_printRun.graphicRun) {
    EndGraphicRun();
    g_printRun.graphicRun = false;
  }
  SendAttributesOff();

  if (destination != kDestinationScreen) UnhookCtrlBreak();
  ClosePrintOutput();
  if (PrintOutputFailed())
    ErrorBoxF("PRINTING STOPPED: %.56s", PrintOutputError().c_str());
  else if (!g_printRun.printedInRun && !g_printRun.stopped)
    ErrorBox("NO DATA (IN CURRENT SCREEN) TO PRINT");
  RestoreScreen(screen);
}
