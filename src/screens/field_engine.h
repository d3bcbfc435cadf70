// The field engine: decodes a screen's field entries, shows and edits field
// values in the current record areas, and moves the cursor between fields.
// All state is process-wide, as the handlers read and set it: the current
// field table and its navigation variables, the decoded field, the display
// buffer, the typed length, the entered and old numbers, the preferred
// column of vertical moves, the error text and the read-only flag.
// The input buffer typed into is the terminal layer's g_inputBuffer.
#pragma once
#include <cstdint>

#include "screens/field_entry.h"

// Field kinds.
enum FieldKind : int {
  kKindText = 0, kKindAmount = 1, kKindDate = 2, kKindDateOrText = 3,
  kKindSsn = 4,  // a social security number, kept as "000-00-0000"
  kKindCheck = 7,
  kKindYesNo = 8, kKindTaxpayerSpouse = 9, kKindWholeAmount = 10, kKindDecimalFirst = 11,
  kKindDecimalLast = 19,  // kinds 11-19 hold kind - 10 decimals
};

// The numeric and string areas that fields read and write: normally the
// current ScreenRecord's live areas; utility screens point them elsewhere.
// Numeric fields index numbers[0..numberCount-1]; text fields use 1-based
// offsets into text[0..textSize-1]. Out-of-range positions read as zero or
// blanks and are never written.
struct FieldAreas {
  int32_t* numbers = nullptr;
  char* text = nullptr;
  int textSize = 0;
  int numberCount = 0;
};
void SetFieldAreas(const FieldAreas& areas);
const FieldAreas& CurrentFieldAreas();

// The current field table and the navigation variables of the screen in hand.
// SetFieldTable(nullptr, 0) when no screen with fields is current, so that a
// mouse click is not taken as a click into a stale table.
extern FieldEntry* g_fieldTable;
extern int g_fieldCount;       // entries in g_fieldTable
extern int g_currentField;     // 1-based field the cursor is on
extern int g_fieldCounter;     // field used by loops over fields and by EditField
extern int g_skippedFields;    // leading fields navigation never enters
extern int g_preferredColumn;  // column that vertical moves aim at
extern int g_clickedField;     // field taken by the last accepted click, 0 none
void SetFieldTable(FieldEntry* table, int count);

// The screen's handler, asked in mode 4 after a field with a check code is
// entered and in mode 7 before such a field is shown. None: both answer 1.
using FieldHandler = int (*)(int mode);
void SetFieldHandler(FieldHandler handler);
int CallFieldHandler(int mode);

// F1 inside field navigation: the manual viewer, supplied by an upper layer.
// Without one, FieldNavigation leaves F1 to its caller.
void SetFieldHelpRoutine(void (*routine)());

// Refusals and failed conversions set the error text; nullptr = no error.
extern const char* g_errorText;

// The decoded field (DecodeField).
struct DecodedField {
  int number = 0;  // 1-based entry of the field table
  int column = 0, row = 0, length = 0, index = 0, kind = 0, check = 0;
  bool enterable = false, upper = false;
};
extern DecodedField g_field;

// Display buffer: the formatted value of the field last formatted (up to 127
// cells and the sign cell).
constexpr int kFieldBufferSize = 130;
extern char g_displayBuffer[kFieldBufferSize];
extern int g_typedLength;      // length of the last input, 0 when nothing typed
extern int32_t g_enteredNumber;  // a numeric entry, for the handler's mode 4
extern int32_t g_oldNumber;      // the amount before editing

void DecodeField(int n);
bool IsNumericField();
int FieldWidth();  // cells of the decoded field: length, plus the sign cell for numbers

// The decoded numeric field's amount (0 when the index is out of range).
int32_t FieldAmount();
void SetFieldAmount(int32_t value);
void StoreText(int index, int length, const char* text);
void FetchText(char* text, int index, int length);

int FormatField(int force);  // returns 1 on overflow
void ShowField();
uint16_t EditField(const uint16_t* terminators);

// Navigation over fields skipped + 1 .. count; only enterable fields are chosen.
int FieldNavigation(uint16_t key);
int NextEnterableField();
int PreviousEnterableField();
void FirstEnterableField();
void LastEnterableField();
void MoveHorizontal(int direction);             // +1 right, -1 left
void MoveVertical(int column, int direction);   // +1 up, -1 down

// Mouse clicks: FieldUnderClick finds the enterable navigable field covering
// the cell (its sign cell excluded), 0 when none. FieldAtClick makes it the
// current field and returns kKeyFieldClick. FieldClickRoutine, the routine
// GetEvent offers clicks to, only remembers it in g_clickedField; the field
// being edited stays current until FieldNavigation takes the click.
int FieldUnderClick(int row, int column);
uint16_t FieldAtClick(int row, int column);
uint16_t FieldClickRoutine(int row, int column);

void SetFieldEnterable(int n, bool on);
void SetAmountFieldEnterable(int index, bool on);
