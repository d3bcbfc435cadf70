// The return-file list: the valid return names of the current directory in
// a pick list, a typed name taken after NameOk (so no typed text can reach
// another directory), OpenRet with its create question, and the taxpayer
// record read. Also the selected return's name, its status line and the
// shell's selected-return indicator. Showing the list removes the stale
// temporary copies that killed saves left.
#include "utility/return_list.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "screens/screen_table.h"
#include "storage/file_layer.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/pick_list.h"
#include "utility/return_files.h"
#include "utility/taxpayer.h"

char g_returnName[kReturnNameLength + 1] = "        ";

namespace {

constexpr const char* kExtension = ".T95";

int32_t g_ownIndicator = 0;  // used until the shell's is installed
int32_t* g_indicator = &g_ownIndicator;
int16_t* g_screenIndex = nullptr;
int (*g_gotoScreen)(const char*, int16_t*) = nullptr;

std::vector<std::string> g_names;

void PaintReturn(int index, bool highlighted) {
  char line[32];
  if (index >= 0 && index < static_cast<int>(g_names.size()))
    std::snprintf(line, sizeof line, "%s%-8.8s", highlighted ? "->" : "  ", g_names[index].c_str());
  else
    std::snprintf(line, sizeof line, " ");
  plWriteLine(index, highlighted, line);
}

const PickList kReturnList = {
    {12, 6, 75, 16},
    {12, 8, 75, 14},
    &g_colourTable[kSlotMenu],
    PaintReturn,
    "  Tax return file name",
    "  or enter existing or new file name:  ",
    kReturnNameLength,
    nullptr,
    0,
    nullptr,
};

std::string Trimmed(const char* text) {
  std::string s(text);
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool NameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool ValidReturnName(const char* name) {
  size_t length = std::strlen(name);
  if (length < 1 || length > kReturnNameLength) return false;
  for (size_t i = 0; i < length; ++i)
    if (!NameCharacter(name[i])) return false;
  return true;
}

int NameOk(const char* name) {
  for (const char* p = name; *p; ++p) {
    if (!NameCharacter(*p)) {
      ErrorBox("ONLY LETTERS, NUMERALS and _ ALLOWED IN NAME");
      return 0;
    }
  }
  size_t length = std::strlen(name);
  if (length < 1 || length > kReturnNameLength) {
    ErrorBox("NAME MUST HAVE 1 TO 8 CHARACTERS");
    return 0;
  }
  return 1;
}

std::string RetFile(const char* name) {
  std::string file(name);
  while (!file.empty() && static_cast<unsigned char>(file.back()) <= ' ') file.pop_back();
  if (file.find('.') == std::string::npos) file += kExtension;
  return file;
}

std::vector<std::string> ListReturnNames(bool* tooMany) {
  std::vector<std::string> names;
  *tooMany = false;
  DIR* dir = opendir(".");
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    std::string file = entry->d_name;
    size_t ext = file.size() >= 4 ? file.size() - 4 : std::string::npos;
    if (ext == std::string::npos || file.compare(ext, 4, kExtension) != 0) continue;
    std::string stem = file.substr(0, ext);
    if (!ValidReturnName(stem.c_str())) continue;
    struct stat st;
    if (lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (static_cast<int>(names.size()) == kMaxListedReturns) {
      *tooMany = true;
      break;
    }
    stem.resize(kReturnNameLength, ' ');
    names.push_back(stem);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// The return whose instance letters the forms' screens remember; blank
// when none (at start, after a delete).
static char g_lettersOf[kReturnNameLength + 1] = "";

bool ReturnSelected() { return *g_indicator != 0; }
void SetReturnSelected(bool selected) {
  // Instance letters remembered on the forms' screens belong to the return
  // they were chosen in: another return starts without them, so its
  // screens offer only letters it has; the same return selected again
  // (after the setup screens, say) keeps them.
  if (selected && std::strcmp(g_lettersOf, g_returnName) != 0) {
    for (ScreenEntry& e : g_screens) e.lastInstance = 0;
    std::snprintf(g_lettersOf, sizeof g_lettersOf, "%s", g_returnName);
  }
  *g_indicator = selected ? 1 : 0;
}
void ForgetReturnLetters() { g_lettersOf[0] = 0; }

void GotoScreen(const char* id) {
  if (g_gotoScreen && g_screenIndex) g_gotoScreen(id, g_screenIndex);
}

void SetReturnShell(int32_t* returnSelected, int16_t* screenIndex,
                    int (*gotoScreen)(const char* id, int16_t* index)) {
  g_indicator = returnSelected ? returnSelected : &g_ownIndicator;
  g_screenIndex = screenIndex;
  g_gotoScreen = gotoScreen;
}

namespace {

// Temporary copies ("NAME.T95.~PID") that killed runs left beside returns
// of this directory are removed when the list is shown, as opening the
// return would remove them.
void RemoveStaleCopies() {
  DIR* dir = opendir(".");
  if (!dir) return;
  std::vector<std::string> returns;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    size_t mark = name.find(".T95.~");
    if (mark != std::string::npos && ValidReturnName(name.substr(0, mark).c_str()))
      returns.push_back(name.substr(0, mark + 4));
  }
  closedir(dir);
  for (const std::string& file : returns) filRemoveStale(file.c_str());
}

}  // namespace

int RetList() {
  RemoveStaleCopies();
  bool tooMany = false;
  g_names = ListReturnNames(&tooMany);
  if (tooMany) ErrorBox("Too many tax return files, not all displayed");
  int last = static_cast<int>(g_names.size()) - 1;
  plOpen(&kReturnList, 0, 0, last);
  if (g_names.empty()) plNote("*** No Tax Returns on File ***");
  SetReturnSelected(false);
  bool fresh = false;
  for (;;) {
    if (plKey()) continue;
    if (g_lastKey == kKeyEsc) {
      ClrTpr();
      plClose();
      return 0;
    }
    if (g_lastKey != kKeyEnter) {
      Beep();
      continue;
    }
    std::string typed = Trimmed(g_inputBuffer);
    std::string name;
    if (typed.empty()) {
      if (g_names.empty()) continue;
      name = g_names[g_pick.current];
    } else {
      if (!NameOk(typed.c_str())) continue;
      name = typed;
    }
    std::snprintf(g_returnName, sizeof g_returnName, "%-8.8s", name.c_str());
    if (!OpenRet(g_returnName)) continue;
    SetReturnSelected(true);
    fresh = !GetTpr();
    break;
  }
  plClose();
  if (fresh) GotoScreen("TPI");
  ShowRet(2);
  return 1;
}
