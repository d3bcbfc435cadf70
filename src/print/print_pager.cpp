// The screen pager: 23 lines to a screen, then the user chooses one more
// line, a screen, the end of the page, or to quit.
#include "print/print_pager.h"

#include <cstring>

#include "print/print_state.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

constexpr int kOutputRow = 23;
constexpr int kLinesPerScreen = 23;
int g_counter = kLinesPerScreen;
bool g_skipping = false;  // the rest of the page is not shown

void ClearOutputRow() { FillBlank(0, kOutputRow, 80, g_colourTable[kSlotNormal]); }

void NewPage() {
  ClearScreen();
  GotoXY(0, kOutputRow);
}

}  // namespace

void StartScreenOutput() {
  g_counter = kLinesPerScreen;
  g_skipping = false;
  GotoXY(0, kOutputRow);
  ClearOutputRow();
}

bool PagerTakesLine() {
  if (g_printRun.destination != kDestinationScreen) return true;
  if (g_skipping) return false;
  if (g_counter-- > 0) return true;
  MessageLine("Next:  \x19=line  PGDN=screen  END=page  ESC=quit");
  for (;;) {
    uint16_t key = GetEvent();
    switch (key) {
      case kKeyEsc:
        StopPrinting();
        return false;
      case kKeyEnd:
        g_counter = kLinesPerScreen;
        g_skipping = true;
        NewPage();
        return false;
      case kKeyDown:
        g_counter = 0;
        ClearOutputRow();
        return true;
      case kKeyPgDn:
        g_counter = kLinesPerScreen - 1;
        ClearOutputRow();
        return true;
      default:
        Beep();
    }
  }
}

void WriteScreenLine(const char* text) {
  uint16_t cells[80];
  uint16_t attribute = static_cast<uint16_t>(g_colourTable[kSlotNormal] << 8);
  int n = 0;
  for (; n < 80 && text[n]; ++n) cells[n] = static_cast<uint16_t>(attribute | (text[n] & 0x7F));
  for (int i = n; i < 80; ++i) cells[i] = static_cast<uint16_t>(attribute | ' ');
  WriteCells(cells, 0, kOutputRow, 80);
  ScrollWindow(0, 0, 79, kOutputRow, 1);
  ClearOutputRow();
  GotoXY(0, kOutputRow);
}

void EndOfFormPager() {
  g_counter = kLinesPerScreen;
  if (g_skipping) {
    g_skipping = false;
    return;
  }
  if (PrintStopped()) return;
  MessageLine("PGDN,END=next page   ESC=quit");
  for (;;) {
    uint16_t key = GetEvent();
    if (key == kKeyEsc) {
      StopPrinting();
      return;
    }
    if (key == kKeyEnd || key == kKeyPgDn) {
      NewPage();
      return;
    }
    Beep();
  }
}
