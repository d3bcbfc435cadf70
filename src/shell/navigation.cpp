// Navigation state shared by every screen: the Back history (F9), the memory
// of the field last used per screen and instance, the page last used per
// form, and the lookup of screens by ID.
#include <cstdio>
#include <cstring>

#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "ui/menu.h"
#include "ui/terminal.h"

namespace {

struct HistorySlot {
  int16_t screen;
  char instance;
};
HistorySlot g_history[2];
int g_historySlot = 0;
int g_historyCount = 0;

struct RecentField {
  uint16_t key;  // screen index (high byte), instance letter (low byte)
  uint8_t field;
  uint8_t age;   // 0 = most recently used
};
constexpr int kRecentFields = 25;
RecentField g_recent[kRecentFields];
int g_recentCount = 0;

uint8_t g_formPageMemory[42];

uint16_t RecentKey() {
  return uint16_t((g_screenIndex & 0xFF) << 8 | static_cast<uint8_t>(g_recordKey[5]));
}

// Position of the entry for the current key, or -1.
int RecentFind() {
  uint16_t key = RecentKey();
  for (int i = 0; i < g_recentCount; ++i)
    if (g_recent[i].key == key) return i;
  return -1;
}

}  // namespace

void BackHistoryPush() {
  const ScreenEntry& current = g_screens[g_screenIndex];
  if (g_historyCount > 0 && g_screens[g_history[g_historySlot].screen].group == current.group) {
    g_history[g_historySlot].screen = g_screenIndex;
    return;
  }
  do {
    g_historySlot = (g_historySlot + 1) % 2;
    g_history[g_historySlot] = {g_screenIndex, g_instanceLetter};
    if (g_historyCount < 2) ++g_historyCount;
  } while (g_historyCount < 2);
}

int BackHistoryBack() {
  if (g_returnSelected && g_historyCount == 2) {
    const HistorySlot& other = g_history[(g_historySlot + 1) % 2];
    g_screenIndex = other.screen;
    g_instanceLetter = other.instance;
    return 1;
  }
  Beep();
  return 0;
}

bool BackHistoryFull() { return g_historyCount == 2; }
void BackHistoryClear() { g_historyCount = 0; }
void BackHistoryAdvanceSlot() { g_historySlot = (g_historySlot + 1) % 2; }

int RecentFieldsLookup() {
  int i = RecentFind();
  return i < 0 ? 0 : g_recent[i].field;
}

void RecentFieldsStore(int field) {
  int i = RecentFind();
  int limit;
  if (i < 0) {
    if (g_recentCount < kRecentFields) {
      i = g_recentCount++;
    } else {
      i = 0;
      for (int k = 0; k < g_recentCount; ++k)
        if (g_recent[k].age == g_recentCount - 1) i = k;
    }
    g_recent[i].key = RecentKey();
    limit = g_recentCount - 1;
  } else {
    limit = g_recent[i].age;
  }
  for (int k = 0; k < g_recentCount; ++k)
    if (g_recent[k].age < limit) ++g_recent[k].age;
  g_recent[i].age = 0;
  g_recent[i].field = static_cast<uint8_t>(field);
  int group = g_screens[g_screenIndex].group;
  if (group >= 1 && group <= 41) g_formPageMemory[group] = static_cast<uint8_t>(g_screenIndex);
}

void RecentFieldsReset() {
  g_recentCount = 0;
  std::memset(g_formPageMemory, 0, sizeof g_formPageMemory);
}

int GotoScreenById(const char* id, int16_t* index) {
  const int k = ScreenIndexById(id);
  if (k < 0) return 0;
  int group = g_screens[k].group;
  *index = g_formPageMemory[group] ? g_formPageMemory[group] : static_cast<int16_t>(k);
  return 1;
}

int MenuKey(uint16_t key) {
  if (key == kKeyF10) return 1;
  char c = AltKeyToMenu(key);
  if (c == 0) return 0;
  PushKey(static_cast<uint8_t>(c));
  return 1;
}

int NavigationKey(uint16_t key) {
  int16_t before = g_screenIndex;
  switch (key) {
    case kKeyF1:
      ManualViewer();
      return g_screenIndex != before ? 1 : 0;
    case kKeyPgUp:
      if (g_screenIndex > 0) --g_screenIndex;
      return g_screenIndex != before ? 1 : 0;
    case kKeyPgDn:
      if (g_screenIndex < kLastScreen) ++g_screenIndex;
      return g_screenIndex != before ? 1 : 0;
    case kKeyF8:
      if (SubjectIndex()) return 1;
      return g_screenIndex != before ? 1 : 0;
    case kKeyF9:
      if (BackHistoryBack()) return 1;
      return g_screenIndex != before ? 1 : 0;
    default:
      break;
  }
  if (MenuKey(key)) {
    int result = RunMenu();
    if (result) {
      g_toldToSelect = 0;
      g_instanceLetter = ' ';
      return result;
    }
    return 0;
  }
  return 2;
}
