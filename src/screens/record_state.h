// The state of the record screen that handlers read and set: the current
// record key and record descriptor with its saved copies, and the screen
// variables (erase text, hint list, no-modify field, read-only flag, legend
// flags). The record screen itself (in the shell) drives the handler through
// its modes; these pieces sit here so that every handler can reach them.
#pragma once
#include <cstdint>

#include "storage/record.h"

// Six characters of record key (five of record name, the instance letter)
// and a terminating 0.
extern char g_recordKey[7];
// The current instance letter, kept while the user moves between screens of
// one instance kind; a space when none is chosen.
extern char g_instanceLetter;

// The record the current screen edits: normally g_screenRecord; a handler
// may select another descriptor in mode 0 (the taxpayer screen uses the
// taxpayer record). UseDescriptor also points the field engine's areas at it.
extern RecordDescriptor* g_currentRecord;
void UseDescriptor(RecordDescriptor* d);

// Saved copies of the live areas, taken when the record was read and before
// each edit, used to find out what changed.
constexpr int kMaxSavedNumbers = 310;
constexpr int kMaxSavedText = 1001;
extern int32_t g_savedNumbers[kMaxSavedNumbers];
extern char g_savedText[kMaxSavedText];
void SaveLiveAreas();
bool LiveAreasDiffer();  // numeric area first, then the text area

// The screen variables: what a handler may say about its screen in mode 0.
// They live in one struct so that the record screen resets all of them at
// once before each mode 0 (ResetScreenVariables); a value set for one screen
// never reaches the next. A new screen variable goes into the struct, and
// its default is the member's initializer.
struct ScreenVariables {
  const char* eraseText = "ERASE THIS SCREEN";  // the erase question's subject
  const char* const* hintList = nullptr;  // shown at row 18 when the screen opens
  int noModifyField = 0;                  // editing it does not mark the record modified
  bool readOnly = false;                  // set by SetReadOnlyScreen
  // The instance-name declaration of a multi-instance form: the 1-based
  // index of the text field that names an instance (0 when instances have
  // no name) and its length. The instance list shows it.
  int16_t instanceNameIndex = 0;
  int16_t instanceNameLength = 0;
};
extern ScreenVariables g_screenVariables;
void ResetScreenVariables();

// The handlers' names for the members of g_screenVariables.
extern const char*& g_eraseText;
extern const char* const*& g_hintList;
extern int& g_noModifyField;
extern bool& g_readOnlyFlag;
extern int16_t& g_instanceNameIndex;
extern int16_t& g_instanceNameLength;

// The field asked for by the subject index, 0 none, and the screen (its
// index in the table of screens) it was asked for. It is set before the
// screen opens and taken after mode 0, so the reset leaves it alone; only
// the screen it was asked for uses it (TakeFieldRequest).
extern int g_fieldRequest;
extern int g_fieldRequestScreen;

void SetReadOnlyScreen();

// The letters a multi-instance form's instances take.
enum InstanceLetters : int {
  kLettersAToZ = 0,       // one instance per letter A to Z
  kTaxpayerOrSpouse = 1,  // "T" or "S", one instance per person
};

// The standard handling of multi-instance forms, called first by their
// handlers with the mode: kModeOpen answers kOpenSeveralInstances,
// kModeChooseInstance asks for the letter (InstancePrompt on field 1),
// kModeRecordRead puts the letter into the text of field 1. InstancePrompt
// asks for the instance letter in `field`.
int StandardInstanceHandling(int mode, int letters);
int InstancePrompt(int field, int letters);

// The instance list opened by F2 in the instance prompt; it puts the chosen
// letter into the input buffer and ends with Enter or ESC (the return-files
// layer installs it).
void SetInstanceListRoutine(void (*routine)());
