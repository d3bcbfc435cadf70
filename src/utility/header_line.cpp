// The return's status line: the selected return's name and the start of
// the taxpayer's display name, written on row 2 of every screen while a
// return is selected (the painter calls HeaderLine after each paint).
#include <cstdio>
#include <cstring>

#include "storage/record.h"
#include "ui/terminal.h"
#include "utility/return_list.h"
#include "utility/taxpayer.h"

void ShowRet(int row) {
  char display[tpr::kDisplayNameLength + 1] = {};
  if (g_taxpayerRecord.text && g_taxpayerRecord.t > tpr::kDisplayName + tpr::kDisplayNameLength)
    std::memcpy(display, g_taxpayerRecord.text + tpr::kDisplayName, tpr::kDisplayNameLength);
  for (char& c : display)
    if (c != 0 && (c < 32 || c > 126)) c = ' ';
  char line[81];
  std::snprintf(line, sizeof line, "%s  %-45.45s", g_returnName, display);
  g_attribute = g_colourTable[kSlotNormal];
  GotoXY(0, row);
  PutString(line);
  ClearToEndOfLine();
}

void HeaderLine() {
  if (ReturnSelected()) ShowRet(2);
}
