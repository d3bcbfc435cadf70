// The table of screens: one ScreenEntry per screen, in PgUp/PgDn order. A row
// names the stored definition to paint, its field table, the handler that
// gives the screen its behaviour (driven by mode numbers), whether it has
// forms to print, and the letters and numbers that drive navigation.
#pragma once
#include <cstddef>
#include <cstdint>

#include "screens/field_entry.h"

// A screen definition: the number of fields, the record key template (five
// characters of record name and a blank instance slot) and the packed text.
struct ScreenDefinition {
  uint8_t fieldCount;
  char keyTemplate[7];
  const uint8_t* packed;
  size_t packedSize;
  const FieldMark* marks;  // fieldCount marks from the screen source
};

// Result of a handler for a mode.
using ScreenHandler = int (*)(int mode);

struct ScreenEntry {
  const ScreenDefinition* definition;
  FieldEntry* fields;          // writable: handlers switch fields at run time
  ScreenHandler handler;       // nullptr: no handler yet
  bool hasPrintList;
  char type;                   // 'S', 'C', 'H', 'O' or ' '
  char kind;                   // instance kind letter
  char id[6];                  // five characters padded with blanks, then 0
  uint8_t group;               // form group 1..41, 0 outside the return
  char lastInstance;           // run time: instance letter last used, 0 none
};

constexpr int kScreenCount = 118;
constexpr int kLastScreen = kScreenCount - 1;
extern ScreenEntry g_screens[kScreenCount];
