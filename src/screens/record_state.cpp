// Record-screen state shared with the handlers, and the standard handling of
// forms with several instances (the instance letter prompt).
#include "screens/record_state.h"

#include <cstring>

#include "screens/field_engine.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"
#include "ui/windows.h"

char g_recordKey[7] = "      ";
char g_instanceLetter = ' ';
RecordDescriptor* g_currentRecord = &g_screenRecord;
int32_t g_savedNumbers[kMaxSavedNumbers];
char g_savedText[kMaxSavedText];
ScreenVariables g_screenVariables;
const char*& g_eraseText = g_screenVariables.eraseText;
const char* const*& g_hintList = g_screenVariables.hintList;
int& g_noModifyField = g_screenVariables.noModifyField;
bool& g_readOnlyFlag = g_screenVariables.readOnly;
int16_t& g_instanceNameIndex = g_screenVariables.instanceNameIndex;
int16_t& g_instanceNameLength = g_screenVariables.instanceNameLength;
int g_fieldRequest = 0;
int g_fieldRequestScreen = -1;

void ResetScreenVariables() { g_screenVariables = ScreenVariables{}; }

namespace {

void (*g_instanceList)() = nullptr;

const char* const kPromptHint[] = {
    "A tax return may have more than one instance of this form.  Type a letter",
    "to select an existing form or to add a new one, or press F2 for lookup.",
    nullptr,
};
const char* const kListHint[] = {
    "A tax return may have more than one instance of this form.",
    "Type a letter to select an existing form or to add a new one.",
    nullptr,
};
const char* const kReadOnlyHint[] = {
    "This is last year's form because the 1995 form was not available from",
    "the IRS at the time of publication of this version.  If you need this",
    "form, ask for a free update diskette when you pay the shareware fee.",
    nullptr,
};

}  // namespace

void UseDescriptor(RecordDescriptor* d) {
  g_currentRecord = d;
  FieldAreas areas;
  areas.numbers = d->values;
  areas.numberCount = d->n;
  areas.text = d->text;
  areas.textSize = d->t;
  SetFieldAreas(areas);
}

void SaveLiveAreas() {
  std::memcpy(g_savedNumbers, g_currentRecord->values, sizeof(int32_t) * g_currentRecord->n);
  std::memcpy(g_savedText, g_currentRecord->text, g_currentRecord->t);
}

bool LiveAreasDiffer() {
  return std::memcmp(g_savedNumbers, g_currentRecord->values, sizeof(int32_t) * g_currentRecord->n) != 0 ||
         std::memcmp(g_savedText, g_currentRecord->text, g_currentRecord->t) != 0;
}

void SetReadOnlyScreen() {
  g_readOnlyFlag = true;
  g_hintList = kReadOnlyHint;
}

void SetInstanceListRoutine(void (*routine)()) { g_instanceList = routine; }

int InstancePrompt(int field, int letters) {
  HelpWindow(kPromptHint, 18);
  int savedCounter = g_fieldCounter;
  DecodeField(field);
  for (;;) {
    g_inputBuffer[0] = 0;
    SetColour(kSlotEnterable);
    EditText(g_field.column, g_field.row, g_inputBuffer, g_field.length, kFieldTerminators, "u");
    if (g_lastKey == kKeyF2) {
      CloseHelpWindow();
      HelpWindow(kListHint, 18);
      if (g_instanceList) g_instanceList();
      else g_lastKey = kKeyEsc;
    }
    if (g_lastKey == kKeyEnter) {
      char letter = g_inputBuffer[0];
      if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
      const char* error = nullptr;
      if (letters == kTaxpayerOrSpouse) {
        if (letter != 'T' && letter != 'S') error = "MUST BE T OR S";
      } else if (letter < 'A' || letter > 'Z') {
        error = "MUST BE A LETTER";
      }
      if (error) {
        ErrorBox(error);
        continue;
      }
      g_recordKey[5] = letter;
      g_fieldCounter = savedCounter;
      CloseHelpWindow();
      return 1;
    }
    g_instanceLetter = ' ';
    g_fieldCounter = savedCounter;
    CloseHelpWindow();
    return 0;
  }
}

int StandardInstanceHandling(int mode, int letters) {
  switch (mode) {
    case kModeOpen:
      return kOpenSeveralInstances;
    case kModeChooseInstance:
      g_noModifyField = 1;
      g_skippedFields = 1;
      return InstancePrompt(1, letters);
    case kModeRecordRead:
      DecodeField(1);
      if (g_field.index >= 1 && g_field.index <= g_currentRecord->t - 1)
        g_currentRecord->text[g_field.index - 1] = g_recordKey[5];
      return 1;
    default:
      return kModeUnused;
  }
}
