// The selector list: the instances on file of the current form, each with
// the name its record gives it, in a pick list with a typed letter.
#include "utility/instance_list.h"

#include <cstdio>
#include <cstring>

#include "screens/record_state.h"
#include "storage/record.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/pick_list.h"


namespace {

constexpr int kMaxSelectors = 26;
constexpr int kNameCache = 60;

struct Line {
  char letter;
  char name[kNameCache + 1];
};
Line g_lines[kMaxSelectors];
int g_count = 0;

void PaintSelector(int index, bool highlighted) {
  char text[96];
  if (index >= 0 && index < g_count) {
    int width = g_pick.width - 5;
    std::snprintf(text, sizeof text, "%s%c  %-*.*s", highlighted ? "->" : "  ", g_lines[index].letter,
                  width, width, g_lines[index].name);
  } else {
    std::snprintf(text, sizeof text, " ");
  }
  plWriteLine(index, highlighted, text);
}

const PickList kSelectorList = {
    {5, 5, 67, 15},
    {5, 7, 67, 13},
    &g_colourTable[kSlotMenu],
    PaintSelector,
    "Letter  Name",
    "  Existing or new selector letter:  ",
    1,
    nullptr,
    0,
    nullptr,
};

// The instance's name from its record (read into the work record, so that
// the record in hand is not disturbed), trailing blanks removed.
void ReadName(char letter, char* name) {
  name[0] = 0;
  int index = g_instanceNameIndex, length = g_instanceNameLength;
  if (index <= 0) {
    std::strcpy(name, " ");
    return;
  }
  char key[7];
  std::memcpy(key, g_recordKey, 6);
  key[5] = letter;
  key[6] = 0;
  GetRec(&g_workRecord, key);
  if (length > kNameCache) length = kNameCache;
  if (index - 1 + length > g_workRecord.t - 1) length = g_workRecord.t - index;
  if (length < 0) length = 0;
  std::memcpy(name, g_workRecord.text + index - 1, length);
  name[length] = 0;
  for (int i = 0; i < length; ++i)
    if (name[i] < 32 || name[i] > 126) name[i] = ' ';
  while (length > 0 && name[length - 1] == ' ') name[--length] = 0;
}

}  // namespace

void SelList() {
  char selectors[kMaxSelectors + 8] = {};
  GetSel(selectors, g_recordKey);
  g_count = static_cast<int>(strnlen(selectors, kMaxSelectors));
  for (int i = 0; i < g_count; ++i) {
    g_lines[i].letter = selectors[i];
    ReadName(selectors[i], g_lines[i].name);
  }
  plOpen(&kSelectorList, 0, 0, g_count - 1);
  if (g_count == 0) plNote("*** No Instances of this Screen on File ***");
  char letter = ' ';
  uint16_t key = kKeyEsc;
  for (;;) {
    if (plKey()) continue;
    key = g_lastKey;
    if (key == kKeyEsc) {
      letter = g_inputBuffer[0] ? g_inputBuffer[0] : ' ';
      break;
    }
    if (key != kKeyEnter) {
      Beep();
      continue;
    }
    if (g_inputBuffer[0] && g_inputBuffer[0] != ' ') {
      letter = g_inputBuffer[0];
      break;
    }
    if (g_count > 0) {
      letter = g_lines[g_pick.current].letter;
      break;
    }
  }
  plClose();
  g_recordKey[5] = letter;
  GetRec(g_currentRecord, g_recordKey);
  g_inputBuffer[0] = letter == ' ' ? 0 : letter;
  g_inputBuffer[1] = 0;
  g_lastKey = key;
}
