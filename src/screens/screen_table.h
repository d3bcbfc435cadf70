// The table of screens: one ScreenEntry per screen, in PgUp/PgDn order. A row
// names the stored definition to paint, its field table, the handler that
// gives the screen its behaviour (driven by mode numbers), whether it has
// forms to print, and the letters and numbers that drive navigation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The handler protocol. A ScreenHandler gives a screen its behaviour; the
// record screen, the complete calculation and the setup loops drive it with
// these modes, and it answers with a 16-bit result. Every handler answers 1
// to a mode it does not use. The record screen's order: open, choose instance
// (only when needed), GetRec, record read, compute, show; per changed field
// check field (with a check code), compute; on leaving may leave, save,
// PutRec, after save; on an erase erase, EraRec, record read, compute.
enum HandlerMode : int {
  // Record screen, each time the screen is entered, before the record is
  // read. May set the erase text, the hints, the read-only flag, the
  // instance-name declaration and the record descriptor. Answers with an
  // OpenAnswer.
  kModeOpen = 0,
  // Record screen, when open answered kSeveralInstances and no letter is
  // current, or after F2: lets the user choose; puts the letter into
  // g_recordKey[5] and answers nonzero, or answers 0.
  kModeChooseInstance = 1,
  // Record screen, after the record was read (found or not) and after an
  // erase: adjusts the record as read (the instance letter into field 1).
  kModeRecordRead = 2,
  // Record screen after record read and after each change of a field; the
  // complete calculation for each single record. Computes every calculated
  // field of the current record and posts its results to the summary.
  kModeCompute = 3,
  // Record screen, after the user entered a field whose check code is not
  // 0: checks the entry; refuses by setting the error text.
  kModeCheckField = 4,
  // Record screen, before the screen is left: nonzero = it may be left; 0 =
  // refused, with the reason in the error text.
  kModeMayLeave = 5,
  // Record screen, before a field with a check code is shown: nonzero = show
  // it the standard way; 0 = the handler showed it (or left it blank).
  kModeShowField = 7,
  // Record screen, after the record was written: follow-up only (carry
  // values to the taxpayer record).
  kModeAfterSave = 8,
  // Record screen, when leaving and may leave agreed: nonzero = write the
  // record; 0 = do not.
  kModeSave = 9,
  // Record screen, after the user confirmed an erase: nonzero = erase the
  // record (a form takes back what it posted; the taxpayer screen deletes
  // the whole return file).
  kModeErase = 10,
  // Complete calculation, for lettered forms: before the first instance
  // (clear the form's summary sums), once per instance with its record
  // loaded as current (compute and post; may write the record), after the
  // last instance.
  kModeCalcBegin = 11,
  kModeCalcInstance = 12,
  kModeCalcEnd = 13,
  // Setup screens' own loops: show the current field; edit it and answer the
  // key that ended the edit.
  kModeSetupShow = 20,
  kModeSetupEdit = 21,
};

// The answers to kModeOpen.
enum OpenAnswer : int {
  kOpenSingleRecord = 1,     // any answer other than the two below
  kOpenSeveralInstances = 2, // an instance letter is needed; F2 chooses another
  kOpenReturnScreen = 3,     // F2 chooses another tax return (taxpayer screen)
};

// The answer to a mode the handler does not use.
constexpr int kModeUnused = 1;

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

// The index of the screen with this ID (up to five characters), -1 when
// there is none.
inline int ScreenIndexById(const char* id) {
  if (id == nullptr) return -1;
  char padded[5];
  int n = 0;
  for (; n < 5 && id[n]; ++n) padded[n] = id[n];
  for (; n < 5; ++n) padded[n] = ' ';
  for (int k = 0; k < kScreenCount; ++k)
    if (std::memcmp(g_screens[k].id, padded, 5) == 0) return k;
  return -1;
}
