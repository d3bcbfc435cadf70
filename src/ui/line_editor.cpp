// The line editor every typed input goes through: overtype and insert modes,
// a fresh first key that replaces the old text, word moves, ESC restoring the
// old text, and an empty buffer when nothing was typed. Also the shared input
// buffer and the built-in terminator lists.
#include <cstring>

#include "ui/menu.h"
#include "ui/terminal.h"
#include "ui/windows.h"

char g_inputBuffer[kInputBufferSize];

const uint16_t kFieldTerminators[] = {
    kKeyF1,       kKeyF2,       kKeyF3,       kKeyF4,      kKeyF5,       kKeyPgUp,
    kKeyF6,       kKeyPgDn,     kKeyF7,       kKeyUp,      kKeyF8,       kKeyDown,
    kKeyEnter,    kKeyF9,       kKeyShiftTab, kKeyF10,     kKeyTab,      kKeyCtrlHome,
    kKeyCtrlPgUp, kKeyCtrlEnd,  kKeyCtrlPgDn, kKeyEsc,     kKeyFieldClick, 0,
};
const uint16_t kPromptTerminators[] = {kKeyEnter, kKeyEsc, 0};

namespace {

constexpr uint16_t kShapeOvertype = 0x0607;
constexpr uint16_t kShapeInsert = 0x0407;
constexpr int kLongestEdit = 255;

bool InList(const uint16_t* list, uint16_t key) {
  for (; *list; ++list)
    if (*list == key) return true;
  return false;
}

bool HasFlag(const char* flags, char flag) { return flags && std::strchr(flags, flag); }

// Editing state of the running LineEdit.
struct Edit {
  char* buffer;
  int length;
  int column, row;  // where the text starts

  void Show(int from) {
    GotoXY(column + from, row);
    for (int i = from; i < length; ++i) PutChar(static_cast<unsigned char>(buffer[i]));
  }
  int FirstNonBlank() const {
    for (int i = 0; i < length; ++i)
      if (buffer[i] != ' ') return i;
    return 0;
  }
  int AfterLastNonBlank() const {
    for (int i = length; i > 0; --i)
      if (buffer[i - 1] != ' ') return i;
    return 0;
  }
  void DeleteAt(int position) {
    std::memmove(buffer + position, buffer + position + 1, length - position - 1);
    buffer[length - 1] = ' ';
    Show(position);
  }
};

}  // namespace

int LineEdit(char* buffer, int length, const uint16_t* terminators, const char* flags) {
  if (length > kLongestEdit) length = kLongestEdit;
  Edit e{buffer, length, g_column, g_row};
  // The text occupies length cells: a shorter text is padded with blanks.
  int given = static_cast<int>(strnlen(buffer, length > 0 ? length : 0));
  if (length > 0) {
    std::memset(buffer + given, ' ', length - given);
    buffer[length] = 0;
  }
  SetCursorShape(kShapeOvertype);
  char original[kLongestEdit];
  std::memcpy(original, buffer, length > 0 ? length : 0);
  bool fresh = true, insert = false;
  int changed = 0;
  int position = e.FirstNonBlank();
  uint16_t key = 0;
  for (;;) {
    int at = position == length ? length - 1 : position;
    GotoXY(e.column + (at > 0 ? at : 0), e.row);
    key = GetEvent();
    if (key == kKeyEnter || InList(terminators, key) || AltKeyToMenu(key) != 0) break;
    if (length <= 0) {
      Beep();
      continue;
    }
    bool rejected = false;
    if (key >= 32 && key <= 126) {
      if (position < length) {
        if (fresh) {
          std::memset(buffer, ' ', length);
          e.Show(0);
          position = 0;
        }
        char c = static_cast<char>(key);
        if (HasFlag(flags, 'u') && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (insert) {
          std::memmove(buffer + position + 1, buffer + position, length - position - 1);
          buffer[position] = c;
          e.Show(position);
        } else {
          buffer[position] = c;
          GotoXY(e.column + position, e.row);
          PutChar(static_cast<unsigned char>(c));
        }
        if (length > 1) ++position;
        changed = 1;
      } else {
        rejected = true;
      }
    } else {
      switch (key) {
        case kKeyBackspace:
          if (position > 0) {
            --position;
            e.DeleteAt(position);
            changed = 1;
          }
          break;
        case kKeyDel:
          if (position == length) position = length - 1;
          e.DeleteAt(position);
          changed = 1;
          break;
        case kKeyCtrlBackspace:
          std::memset(buffer, ' ', length);
          e.Show(0);
          position = 0;
          changed = 1;
          break;
        case kKeyEsc:
          std::memcpy(buffer, original, length);
          e.Show(0);
          position = 0;
          changed = 0;
          break;
        case kKeyHome:
          position = e.FirstNonBlank();
          break;
        case kKeyEnd:
          position = e.AfterLastNonBlank();
          break;
        case kKeyLeft:
          if (position == length) position = length - 1;
          if (position > 0) --position;
          break;
        case kKeyRight:
          if (position < length - 1) ++position;
          break;
        case kKeyCtrlLeft:
          while (position > 0 && buffer[position - 1] == ' ') --position;
          while (position > 0 && buffer[position - 1] != ' ') --position;
          break;
        case kKeyCtrlRight:
          if (position > length - 1) position = length - 1;
          while (position < length - 1 && buffer[position] != ' ') ++position;
          while (position < length - 1 && buffer[position] == ' ') ++position;
          break;
        case kKeyIns:
          insert = !insert;
          SetCursorShape(insert ? kShapeInsert : kShapeOvertype);
          break;
        default:
          rejected = true;
          break;
      }
    }
    if (rejected)
      Beep();
    else
      fresh = false;
  }
  g_lastKey = key;
  if (!changed) buffer[0] = 0;
  SetCursorShape(0);
  return changed;
}

void EditText(int column, int row, char* buffer, int length, const uint16_t* terminators,
              const char* flags) {
  if (length > kLongestEdit) length = kLongestEdit;
  if (length < 0) length = 0;
  int given = static_cast<int>(strnlen(buffer, length));
  std::memset(buffer + given, ' ', length - given);
  buffer[length] = 0;
  WriteField(column, row, buffer, length);
  GotoXY(column, row);
  LineEdit(buffer, length, terminators, flags);
  if (HasFlag(flags, 't')) {
    int end = static_cast<int>(std::strlen(buffer));
    while (end > 0 && buffer[end - 1] == ' ') --end;
    buffer[end] = 0;
  }
  if (!HasFlag(flags, 'n')) WriteField(column, row, buffer, length);
}

void WriteField(int column, int row, const char* text, int width) {
  if (column >= 0) GotoXY(column, row);
  int length = static_cast<int>(std::strlen(text));
  if (width == 0) width = length;
  for (int i = 0; i < width; ++i) PutChar(i < length ? static_cast<unsigned char>(text[i]) : ' ');
}
