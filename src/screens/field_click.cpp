// Mouse clicks into fields: a click selects an enterable navigable field
// when it lands on one of the field's value cells (not its sign cell).
#include "screens/field_engine.h"
#include "ui/terminal.h"

int FieldUnderClick(int row, int column) {
  for (int n = g_skippedFields + 1; g_fieldTable && n <= g_fieldCount; ++n) {
    const FieldEntry& f = g_fieldTable[n - 1];
    if (!FieldEnterable(f) || FieldRow(f) != row) continue;
    if (column >= FieldColumn(f) && column < FieldColumn(f) + FieldLength(f)) return n;
  }
  return 0;
}

uint16_t FieldAtClick(int row, int column) {
  int n = FieldUnderClick(row, column);
  if (!n) return 0;
  g_currentField = n;
  return kKeyFieldClick;
}

uint16_t FieldClickRoutine(int row, int column) {
  int n = FieldUnderClick(row, column);
  if (!n) return 0;
  g_clickedField = n;
  return kKeyFieldClick;
}
