// The field engine's process-wide state, DecodeField, and the reads and
// writes of field values in the current record areas.
#include <cstring>

#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "ui/terminal.h"

FieldEntry* g_fieldTable = nullptr;
int g_fieldCount = 0;
int g_currentField = 0;
int g_fieldCounter = 1;
int g_skippedFields = 0;
int g_preferredColumn = 0;
int g_clickedField = 0;
const char* g_errorText = nullptr;
DecodedField g_field;
char g_displayBuffer[kFieldBufferSize];
int g_typedLength = 0;
int32_t g_enteredNumber = 0;
int32_t g_oldNumber = 0;

namespace {
FieldAreas g_areas;
FieldHandler g_handler = nullptr;
}  // namespace

void SetFieldAreas(const FieldAreas& areas) { g_areas = areas; }
const FieldAreas& CurrentFieldAreas() { return g_areas; }

void SetFieldTable(FieldEntry* table, int count) {
  g_fieldTable = table;
  g_fieldCount = table ? count : 0;
  g_clickedField = 0;
  // A new table is editable until its screen's handler makes it read-only,
  // so a read-only screen left behind does not hide the next one's values.
  g_readOnlyFlag = false;
  SetFieldClickRoutine(FieldClickRoutine);
}

void SetFieldHandler(FieldHandler handler) { g_handler = handler; }
int CallFieldHandler(int mode) { return g_handler ? g_handler(mode) : 1; }

void DecodeField(int n) {
  g_field = DecodedField{};
  g_field.number = n;
  if (!g_fieldTable || n < 1 || n > g_fieldCount) return;
  const FieldEntry& f = g_fieldTable[n - 1];
  g_field.column = FieldColumn(f);
  g_field.row = FieldRow(f);
  g_field.length = FieldLength(f);
  g_field.index = FieldIndex(f);
  g_field.kind = FieldKind(f);
  g_field.check = FieldCheck(f);
  g_field.enterable = FieldEnterable(f);
  g_field.upper = FieldUpper(f) || g_field.kind == kKindCheck || g_field.kind == kKindYesNo ||
                  g_field.kind == kKindTaxpayerSpouse;
}

bool IsNumericField() {
  return g_field.kind == kKindAmount ||
         (g_field.kind >= kKindWholeAmount && g_field.kind <= kKindDecimalLast);
}

int FieldWidth() {
  int w = g_field.length + (IsNumericField() ? 1 : 0);
  return w < kFieldBufferSize - 1 ? w : kFieldBufferSize - 2;
}

int32_t FieldAmount() {
  int i = g_field.index;
  return (g_areas.numbers && i >= 0 && i < g_areas.numberCount) ? g_areas.numbers[i] : 0;
}

void SetFieldAmount(int32_t value) {
  int i = g_field.index;
  if (g_areas.numbers && i >= 0 && i < g_areas.numberCount) g_areas.numbers[i] = value;
}

void StoreText(int index, int length, const char* text) {
  if (!g_areas.text) return;
  size_t n = strnlen(text, size_t(length > 0 ? length : 0));
  for (int k = 0; k < length; ++k) {
    int at = index - 1 + k;
    if (at < 0 || at >= g_areas.textSize) continue;
    g_areas.text[at] = size_t(k) < n ? text[k] : ' ';
  }
}

void FetchText(char* text, int index, int length) {
  for (int k = 0; k < length; ++k) {
    int at = index - 1 + k;
    char c = (g_areas.text && at >= 0 && at < g_areas.textSize) ? g_areas.text[at] : ' ';
    text[k] = (c >= 32 && c <= 126) ? c : ' ';
  }
  text[length > 0 ? length : 0] = 0;
}

void SetFieldEnterable(int n, bool on) {
  if (g_fieldTable && n >= 1 && n <= g_fieldCount) SetFieldEnterableBit(g_fieldTable[n - 1], on);
}

void SetAmountFieldEnterable(int index, bool on) {
  for (int n = 0; g_fieldTable && n < g_fieldCount; ++n) {
    FieldEntry& f = g_fieldTable[n];
    if (FieldKind(f) == kKindAmount && FieldIndex(f) == index) {
      SetFieldEnterableBit(f, on);
      return;
    }
  }
}
