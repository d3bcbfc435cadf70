// The menu bar on row 0 with its pull-down menus. The engine is here; the
// titles and items (with their actions) are built-in tables supplied by the
// shell, whose actions go to screens or run commands of upper layers.
#pragma once
#include <cstdint>

struct MenuItem {
  const char* argument;                    // for go-to items the screen ID
  int (*action)(const char* argument);     // result: nonzero leaves the screen
  const char* const* help;                 // help lines, nullptr-terminated
  const char* text;                        // "|" marks the hot letter
  int visibleLength;                       // set when drawn
  char hot;                                // set when drawn
};

struct MenuTitle {
  MenuItem* items;                         // terminated by an entry with text nullptr
  const char* text;
  int column;                              // set when drawn
  int visibleLength;                       // set when drawn
  int lastItem;                            // kept between openings
  char hot;                                // set when drawn
  int itemColumn;                          // set when opened
};

// The shell installs the titles (terminated by an entry with items nullptr).
void SetMenuTitles(MenuTitle* titles);
extern bool g_menuActive;

void DrawMenuBar();
int RunMenu();
int PullDown(int row, MenuTitle* title);
char AltKeyToMenu(uint16_t key);
int DrawHotText(const char* text, int column, int row, int width);
void DrawTitleMarks(const MenuTitle* title, int row, const char* marks);
uint16_t MenuClick(int row, int column);
