// The menu engine: the bar on row 0 with its titles and the previous/next
// screen arrows, the modal menu loop, the framed pull-down lists, the
// Alt-letter table, and the mouse rule of the menu. The titles and items are
// tables installed by the shell.
#include <cstdio>
#include <cstring>

#include "ui/menu.h"
#include "ui/terminal.h"
#include "ui/windows.h"

bool g_menuActive = false;

namespace {

constexpr uint16_t kEnterOnBar = 0x100A;  // Enter read on the bar
constexpr int kPullDownCells = 80 * 25;

MenuTitle* g_titles = nullptr;
int g_titleCount = 0;
int g_current = 0;          // current title
bool g_pullOpen = false;    // a pull-down is on the screen
int g_chosen = -1;          // item chosen in the pull-down, or -1
uint16_t g_pending = 0;     // hot letter left by a click on the bar
bool g_helpOpen = false;    // the menu opened the help window
char g_lastHot = 0;         // hot letter noted by the last DrawHotText
Window g_pullWindow;
const MenuTitle* g_pullTitle = nullptr;
uint16_t g_pullBuffer[kPullDownCells];

constexpr const char* kBarHelp[] = {
    "To make your selection, use arrow keys then \x11\xc4\xd9, or press",
    "the highlighted character.  Press the ESC key to cancel.",
    nullptr,
};

uint16_t UpperKey(uint16_t key) { return key >= 'a' && key <= 'z' ? key - 32 : key; }

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

int ItemCount(const MenuTitle* title) {
  int count = 0;
  while (title->items[count].text) ++count;
  return count;
}

bool MatchesHot(char hot, uint16_t key) {
  if (hot == 0) return false;
  uint16_t letter = static_cast<unsigned char>(hot);
  return key == letter || (AltKeyToMenu(key) != 0 && AltKeyToMenu(key) == hot);
}

void CloseMenuHelp() {
  if (g_helpOpen) {
    CloseHelpWindow();
    g_helpOpen = false;
  }
}

void OpenMenuHelp(const char* const* lines) {
  if (!lines) return;
  HelpWindow(lines, 17);
  g_helpOpen = true;
}

void PutCell(int column, int row, int slot, int ch) {
  GotoXY(column, row);
  SetColour(slot);
  PutCharStay(ch);
}

}  // namespace

void SetMenuTitles(MenuTitle* titles) {
  if (titles != g_titles) g_current = 0;  // a new table starts on its first title
  g_titles = titles;
  g_titleCount = 0;
  if (titles)
    while (titles[g_titleCount].items) ++g_titleCount;
  if (g_current >= g_titleCount) g_current = 0;
}

char AltKeyToMenu(uint16_t key) {
  if (key & 0xFF) return 0;
  int scan = key >> 8;
  if (scan >= 0x78 && scan <= 0x81) return "1234567890"[scan - 0x78];
  if (scan >= 0x10 && scan <= 0x19) return "QWERTYUIOP"[scan - 0x10];
  if (scan >= 0x1E && scan <= 0x26) return "ASDFGHJKL"[scan - 0x1E];
  if (scan >= 0x2C && scan <= 0x32) return "ZXCVBNM"[scan - 0x2C];
  return 0;
}

int DrawHotText(const char* text, int column, int row, int width) {
  if (width > 0) PutCell(column - 1, row, kSlotMenu, ' ');
  GotoXY(column, row);
  g_lastHot = 0;
  int visible = 0;
  bool marked = false;
  for (; *text; ++text) {
    if (*text == '|') {
      marked = true;
      continue;
    }
    if (marked) {
      SetColour(kSlotHot);
      g_lastHot = UpperChar(*text);
    } else {
      SetColour(kSlotMenu);
    }
    PutChar(static_cast<unsigned char>(*text));
    marked = false;
    ++visible;
  }
  SetColour(kSlotMenu);
  for (int i = visible; i < width; ++i) PutChar(' ');
  return visible;
}

void DrawTitleMarks(const MenuTitle* title, int row, const char* marks) {
  for (int line = 0; line < 2 && marks[line]; ++line) {
    unsigned char mark = static_cast<unsigned char>(marks[line]);
    PutCell(title->column - 1, row + line, kSlotMenu, mark);
    PutCell(title->column + title->visibleLength, row + line, kSlotMenu, mark);
  }
}

void DrawMenuBar() {
  SetMenuClickRoutine(MenuClick);  // clicks on the bar reach the menu from here on
  char bar[80];
  std::snprintf(bar, sizeof bar, "%-71.71s\x1f\x1f  \x1e\x1e ", " ");
  DrawHotText(bar, 1, 0, 79);
  int column = 2;
  for (int i = 0; i < g_titleCount; ++i) {
    MenuTitle& t = g_titles[i];
    t.column = column;
    t.visibleLength = DrawHotText(t.text, column, 0, 0);
    t.hot = g_lastHot;
    column += t.visibleLength + 2;
  }
}

int PullDown(int row, MenuTitle* title) {
  MenuItem* items = title->items;
  int count = ItemCount(title);
  int w = 0;
  for (int i = 0; i < count; ++i) {
    int length = static_cast<int>(std::strlen(items[i].text)) - 1;
    if (length > w) w = length;
  }
  int column = title->column;
  if (column + w + 2 > 80) column = 78 - w;
  if (column < 2) column = 2;
  title->itemColumn = column;
  g_pullWindow = Window{column - 2, row, column + w + 1, row + count + 1, g_pullBuffer};
  FrameBox(&g_pullWindow, 's', g_colourTable[kSlotMenu]);
  g_pullOpen = true;
  g_pullTitle = title;
  DrawTitleMarks(title, 0, "\xb3\xc1");
  for (int i = 0; i < count; ++i) {
    items[i].visibleLength = DrawHotText(items[i].text, column, row + 1 + i, w + 1);
    items[i].hot = g_lastHot;
  }
  int selected = title->lastItem;
  if (selected < 0 || selected >= count) selected = 0;
  int result = -1;
  g_chosen = -1;
  while (result < 0) {
    int marked = selected;
    PutCell(column - 1, row + 1 + marked, kSlotMenu, 16);
    uint16_t key = UpperKey(GetEvent());
    CloseMenuHelp();
    switch (key) {
      case kKeyEnter:
        g_chosen = result = selected;
        break;
      case kKeyEsc:
      case kKeyF10:
      case kKeyLeft:
      case kKeyRight:
        result = key;
        break;
      case kKeyF1:
        OpenMenuHelp(items[selected].help);
        break;
      case kKeyUp:
        selected = selected == 0 ? count - 1 : selected - 1;
        break;
      case kKeyDown:
        selected = selected == count - 1 ? 0 : selected + 1;
        break;
      default: {
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i)
          if (MatchesHot(items[i].hot, key)) found = i;
        if (found >= 0) {
          selected = found;
          g_chosen = result = found;
        } else {
          Beep();
        }
        break;
      }
    }
    PutCell(column - 1, row + 1 + marked, kSlotMenu, ' ');
  }
  title->lastItem = selected;
  DrawTitleMarks(title, 0, " ");
  RestoreWindow(&g_pullWindow);
  g_pullOpen = false;
  g_pullTitle = nullptr;
  return result;
}

int RunMenu() {
  if (g_titleCount == 0) {
    Beep();
    return 0;
  }
  int result = 0;
  bool redraw = true;
  bool open = false;
  for (;;) {
    if (redraw) {
      DrawMenuBar();
      MessageLine("MAKE A SELECTION.   F1=HELP  \x18  \x19  \x1b  \x1a  ENTER  ESC=CANCEL");
      g_menuActive = true;
      open = false;
      g_chosen = -1;
      redraw = false;
    }
    MenuTitle* title = &g_titles[g_current];
    uint16_t b;
    if (g_pending) {
      b = g_pending;
      g_pending = 0;
    } else if (!open) {
      DrawTitleMarks(title, 0, "\xb3");
      b = UpperKey(GetEvent());
      if (b == kKeyEnter) b = kEnterOnBar;
      DrawTitleMarks(title, 0, " ");
    } else {
      g_chosen = -1;
      b = static_cast<uint16_t>(PullDown(1, title));
    }
    CloseMenuHelp();
    if (open && g_chosen >= 0) {
      const MenuItem& item = title->items[g_chosen];
      g_chosen = -1;
      g_menuActive = false;  // the menu is closed while its action runs
      result = item.action ? item.action(item.argument) : 0;
      break;
    }
    if (b == kKeyEsc) {
      result = 0;
      break;
    }
    if (b == kEnterOnBar || b == kKeyUp || b == kKeyDown) {
      open = true;
    } else if (b == kKeyF1) {
      OpenMenuHelp(kBarHelp);
    } else if (b == kKeyF10) {
      redraw = true;
    } else if (b == kKeyLeft) {
      g_current = g_current == 0 ? g_titleCount - 1 : g_current - 1;
    } else if (b == kKeyRight) {
      g_current = g_current == g_titleCount - 1 ? 0 : g_current + 1;
    } else {
      int found = -1;
      for (int i = 0; i < g_titleCount && found < 0; ++i)
        if (MatchesHot(g_titles[i].hot, b)) found = i;
      if (found >= 0) {
        g_current = found;
        open = true;
      } else {
        Beep();
      }
    }
  }
  g_menuActive = false;
  g_chosen = -1;
  return result;
}

uint16_t MenuClick(int row, int column) {
  if (row == 0) {
    for (int i = 0; i < g_titleCount; ++i) {
      const MenuTitle& t = g_titles[i];
      if (column >= t.column && column < t.column + t.visibleLength) {
        g_pending = static_cast<unsigned char>(t.hot);
        return kKeyF10;
      }
    }
    if (column >= 71 && column <= 74) return kKeyPgDn;
    if (column >= 75 && column <= 79) return kKeyPgUp;
    return 0;
  }
  if (g_pullOpen && g_pullTitle) {
    const MenuItem* items = g_pullTitle->items;
    for (int i = 0; items[i].text; ++i) {
      int first = g_pullTitle->itemColumn;
      if (row == g_pullWindow.top + 1 + i && column >= first &&
          column < first + items[i].visibleLength)
        return static_cast<unsigned char>(items[i].hot);
    }
    return InWindow(&g_pullWindow, row, column) ? 0 : kKeyEsc;
  }
  return g_menuActive ? kKeyEsc : 0;
}
