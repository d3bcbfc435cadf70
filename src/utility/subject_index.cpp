// The subject index: keyword lines sorted from the built-in table, each row
// the marker, the form code and the subject rotated around its keyword; a
// search key of up to six letters and digits typed below the list moves to
// the nearest keyword; Enter goes to the subject's screen and field.
#include "utility/subject_index.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/manual.h"
#include "utility/pick_list.h"

SubjectIndexState g_subjectIndex;

namespace {

constexpr int kLastLine = kKeywordLineCount - 1;
constexpr int kTextWidth = 60;
constexpr int kSearchLength = 6;
constexpr int kVisibleRows = 10;
constexpr const char* kPrompt = "  Search key and/or Enter key:  ";

HelpShell g_shell = {nullptr, nullptr, 0};

bool KeywordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
int Upper(char c) { return std::toupper(static_cast<unsigned char>(c)); }

// Compares two keywords (runs of letters and digits) without regard to case.
bool KeywordLess(uint16_t a, uint16_t b) {
  const char* x = kSubjects[KeywordSubject(a)].subject + KeywordOffset(a);
  const char* y = kSubjects[KeywordSubject(b)].subject + KeywordOffset(b);
  for (;; ++x, ++y) {
    bool xe = !KeywordCharacter(*x), ye = !KeywordCharacter(*y);
    if (xe || ye) return xe && !ye;
    if (Upper(*x) != Upper(*y)) return Upper(*x) < Upper(*y);
  }
}

const std::array<uint16_t, kKeywordLineCount>& Lines() {
  static const std::array<uint16_t, kKeywordLineCount> lines = [] {
    std::array<uint16_t, kKeywordLineCount> made{};
    int n = 0;
    for (int e = 0; e < kSubjectCount; ++e)
      for (int k = 0; k < kSubjects[e].keywordCount && n < kKeywordLineCount; ++k)
        made[n++] = static_cast<uint16_t>(e | kSubjects[e].keywordStarts[k] << 10);
    std::stable_sort(made.begin(), made.begin() + n, KeywordLess);
    return made;
  }();
  return lines;
}

void PaintIndexRow(int a, bool highlighted) {
  char text[kTextWidth + 1];
  char row[96];
  if (a < 0 || a > kLastLine) {
    plWriteLine(a, highlighted, " ");
    return;
  }
  KeywordLineText(a, kTextWidth, text);
  const SubjectEntry& e = kSubjects[KeywordSubject(KeywordLine(a))];
  std::snprintf(row, sizeof row, "%s%-6.6s %s", highlighted ? "->" : "  ", kFormCodes[e.formCode], text);
  plWriteLine(a, highlighted, row);
}

const PickList kIndexList = {
    {4, 4, 74, 19},
    {4, 6, 74, 17},
    &g_colourTable[kSlotMenu],
    PaintIndexRow,
    "  Form                            Subject Index",
    kPrompt,
    0,
    nullptr,
    0,
    nullptr,
};

void ShowSearchKey(const char* key) {
  int column = kIndexList.outer[0] + 1 + static_cast<int>(std::strlen(kPrompt));
  int row = kIndexList.outer[3] - 1;
  char shown[kSearchLength + 1];
  std::snprintf(shown, sizeof shown, "%-6.6s", key);
  g_attribute = g_colourTable[kSlotMenu + 1];
  GotoXY(column, row);
  PutString(shown);
  GotoXY(column + static_cast<int>(std::strlen(key)), row);
}

// Puts the current line on the search result, three rows below the top.
void MoveToSearch(const char* key) {
  g_pick.current = KeywordSearch(key);
  g_pick.first = std::max(g_pick.current - 3, 0);
  g_pick.lastVisible = g_pick.first + kVisibleRows - 1;
  if (g_pick.lastVisible > kLastLine) {
    g_pick.lastVisible = kLastLine;
    g_pick.first = kLastLine - kVisibleRows + 1;
  }
  plPaintAll();
}

void Remember() {
  g_subjectIndex.first = g_pick.first;
  g_subjectIndex.current = g_pick.current;
}

}  // namespace

uint16_t KeywordLine(int line) { return Lines()[line]; }

void KeywordLineText(int a, int w, char* out) {
  uint16_t word = KeywordLine(a);
  const char* subject = kSubjects[KeywordSubject(word)].subject;
  int length = static_cast<int>(std::strlen(subject));
  int offset = KeywordOffset(word);
  std::memset(out, ' ', w);
  out[w] = 0;
  int k = w / 2 - 5;
  int s = k - offset;
  int c = s < 0 ? -s : 0;
  for (int i = c; i < length && s + i < w; ++i) out[s + i] = subject[i];
  int t = length - offset;
  int room = w - k;
  if (c > 0) {
    // The head cut at the left goes to the right end.
    int n = room - t - 4;
    if (n >= c) {
      std::memcpy(out + w - c, subject, c);
    } else if (n >= 0) {
      out[w - n - 2] = '.';
      out[w - n - 1] = '.';
      if (n > 0) std::memcpy(out + w - n, subject + c - n, n);
    }
  } else if (t > room) {
    // The tail beyond the right edge goes to the left end.
    int o = t - room;
    int m = s - 4;
    if (o > m) {
      o = m;
      if (m >= 0) {
        out[m] = '.';
        out[m + 1] = '.';
      }
    }
    if (o > 0) std::memcpy(out, subject + (w - s), o);
  }
}

// Compares the subject from the keyword start with the typed text over the
// typed length, without regard to case: the first line equal to it, else
// the line before the first greater one.
int KeywordSearch(const char* typed) {
  size_t n = std::strlen(typed);
  for (int line = 0; line <= kLastLine; ++line) {
    uint16_t word = KeywordLine(line);
    const char* text = kSubjects[KeywordSubject(word)].subject + KeywordOffset(word);
    int order = 0;
    for (size_t i = 0; i < n && order == 0; ++i) {
      int x = text[i] ? Upper(text[i]) : -1;
      int y = Upper(typed[i]);
      if (x != y) order = x < y ? -1 : 1;
      if (!text[i]) break;
    }
    if (order == 0) return line;
    if (order > 0) return line > 0 ? line - 1 : 0;
  }
  return kLastLine;
}

int SubjectScreenIndex(const char* id) {
  char padded[6];
  std::snprintf(padded, sizeof padded, "%-5.5s", id);
  for (int k = 0; g_shell.screens && k < g_shell.screenCount; ++k)
    if (std::memcmp(g_shell.screens[k].id, padded, 5) == 0) return k;
  return -1;
}

void InstallHelp(const HelpShell& shell) { g_shell = shell; }

int TakeFieldRequest(int screen) {
  int request = g_fieldRequestScreen == screen ? g_fieldRequest : 0;
  g_fieldRequest = 0;
  g_fieldRequestScreen = -1;
  return request;
}

int SubjectIndex() {
  plOpen(&kIndexList, g_subjectIndex.first, g_subjectIndex.current, kLastLine);
  char key[kSearchLength + 1] = "";
  for (;;) {
    ShowSearchKey(key);
    if (plKey()) {
      key[0] = 0;
      continue;
    }
    uint16_t typed = g_lastKey;
    if (typed == kKeyEnter) {
      const SubjectEntry& e = kSubjects[KeywordSubject(KeywordLine(g_pick.current))];
      int screen = SubjectScreenIndex(e.screenId);
      if (screen < 0 || !g_shell.screenIndex) {
        Beep();
        continue;
      }
      *g_shell.screenIndex = static_cast<int16_t>(screen);
      g_fieldRequest = e.fieldByte;
      g_fieldRequestScreen = screen;
      Remember();
      plClose();
      return 1;
    }
    if (typed == kKeyEsc) {
      Remember();
      plClose();
      return 0;
    }
    if (typed < 0x80 && KeywordCharacter(static_cast<char>(typed))) {
      size_t length = std::strlen(key);
      if (length < kSearchLength) {
        key[length] = static_cast<char>(Upper(static_cast<char>(typed)));
        key[length + 1] = 0;
      }
      MoveToSearch(key);
    } else if (typed == kKeyBackspace && key[0]) {
      key[std::strlen(key) - 1] = 0;
    }
  }
}
