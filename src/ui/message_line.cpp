// The message line on row 23: centred texts, the key legend built from the
// flags of the current key loop, and the lookup of a click on row 23 as the
// key named by the word under it.
#include <cstring>
#include <string>

#include "ui/terminal.h"
#include "ui/windows.h"

char g_messageLine[81];
int g_legendShown = 0;

namespace {

constexpr int kMessageRow = 23;
constexpr int kLineWidth = 80;

bool (*g_backTest)() = nullptr;

struct LegendEntry {
  int flag;
  const char* text;
};
constexpr LegendEntry kLegend[] = {
    {kLegendLater, "Available in a later version"},
    {kLegendF2, "F2=SEARCH"},
    {kLegendF3, "F3=ERASE"},
    {kLegendF4, "F4=PRINT"},
    {kLegendPage, "PGUP"},
    {kLegendPage, "PGDN"},
    {kLegendArrows, "\x18"},
    {kLegendArrows, "\x19"},
    {kLegendArrows, "TAB"},
    {kLegendArrows, "\x18TAB"},
    {kLegendPage, "F8=INDEX"},
    {kLegendF9, "F9=BACK"},
    {kLegendPage, "F10=MENU"},
};

struct ClickName {
  const char* name;
  int key;
};
// Longer names first where one contains another ("F10" before "F1").
constexpr ClickName kClickNames[] = {
    {"F10", kKeyF10},    {"F1", kKeyF1},          {"F2", kKeyF2},     {"F3", kKeyF3},
    {"F4", kKeyF4},      {"F5", kKeyF5},          {"F6", kKeyF6},     {"F7", kKeyF7},
    {"F8", kKeyF8},      {"F9", kKeyF9},          {"PGUP", kKeyPgUp}, {"PGDN", kKeyPgDn},
    {"HOME", kKeyHome},  {"END", kKeyEnd},        {"\x18TAB", kKeyShiftTab},
    {"\x18", kKeyUp},    {"\x19", kKeyDown},      {"\x1a", kKeyRight},
    {"\x1b", kKeyLeft},  {"TAB", kKeyTab},        {"ESC", kKeyEsc},   {"ENTER", kKeyEnter},
};

}  // namespace

void MessageLine(const char* text) {
  std::memset(g_messageLine, ' ', kLineWidth);
  g_messageLine[kLineWidth] = 0;
  int length = static_cast<int>(strnlen(text, kLineWidth));
  std::memcpy(g_messageLine + (kLineWidth - length) / 2, text, length);
  GotoXY(0, kMessageRow);
  SetColour(kSlotMessage);
  PutString(g_messageLine);
}

void SetLegendBackTest(bool (*test)()) { g_backTest = test; }

int KeyLegend(int flags) {
  flags |= kLegendPage;
  if (g_backTest && g_backTest()) flags |= kLegendF9;
  int total = 0, count = 0;
  for (const LegendEntry& e : kLegend) {
    if (e.flag & flags) {
      total += static_cast<int>(std::strlen(e.text));
      ++count;
    }
  }
  int gap = count > 1 ? (kLineWidth - total) / (count - 1) : 0;
  if (gap > 4) gap = 4;
  if (gap < 1) gap = 1;
  std::string line;
  for (const LegendEntry& e : kLegend) {
    if (!(e.flag & flags)) continue;
    if (!line.empty()) line.append(gap, ' ');
    line += e.text;
  }
  if (line.size() > kLineWidth) line.resize(kLineWidth);
  MessageLine(line.c_str());
  g_legendShown = flags;
  return flags;
}

int LegendClick(int row, int column) {
  if (row != kMessageRow) return 0;
  if (column < 0 || column >= kLineWidth || g_messageLine[0] == 0) return -1;
  if (g_messageLine[column] == ' ') return -1;
  int start = column, end = column;
  while (start > 0 && g_messageLine[start - 1] != ' ') --start;
  while (end + 1 < kLineWidth && g_messageLine[end + 1] != ' ') ++end;
  std::string word(g_messageLine + start, end - start + 1);
  for (const ClickName& c : kClickNames)
    if (word.find(c.name) != std::string::npos) return c.key;
  return -1;
}
