// Moving the current field: forward and backward in reading order with
// wrap-around, left and right along a row, up and down to the field nearest
// the preferred column, and the keys that drive these moves.
#include <cstdlib>

#include "screens/field_engine.h"
#include "ui/terminal.h"

namespace {

void (*g_helpRoutine)() = nullptr;

bool Navigable(int n) {
  return g_fieldTable && n > g_skippedFields && n <= g_fieldCount &&
         FieldEnterable(g_fieldTable[n - 1]);
}
int RowOf(int n) { return FieldRow(g_fieldTable[n - 1]); }
int ColumnOf(int n) { return FieldColumn(g_fieldTable[n - 1]); }

void PreferCurrentColumn() {
  if (g_fieldTable && g_currentField >= 1 && g_currentField <= g_fieldCount)
    g_preferredColumn = ColumnOf(g_currentField);
}

}  // namespace

void SetFieldHelpRoutine(void (*routine)()) { g_helpRoutine = routine; }

int NextEnterableField() {
  if (!g_fieldTable || g_fieldCount <= g_skippedFields) return 0;
  if (g_currentField < g_skippedFields) g_currentField = g_skippedFields;
  int start = g_currentField;
  for (int k = 0; k < g_fieldCount; ++k) {
    if (++g_currentField > g_fieldCount) g_currentField = g_skippedFields + 1;
    if (Navigable(g_currentField)) return 1;
  }
  g_currentField = start;
  return 0;
}

int PreviousEnterableField() {
  if (!g_fieldTable || g_fieldCount <= g_skippedFields) return 0;
  if (g_currentField > g_fieldCount + 1) g_currentField = g_fieldCount + 1;
  int start = g_currentField;
  for (int k = 0; k < g_fieldCount; ++k) {
    if (--g_currentField <= g_skippedFields) g_currentField = g_fieldCount;
    if (Navigable(g_currentField)) return 1;
  }
  g_currentField = start;
  return 0;
}

void FirstEnterableField() {
  int start = g_currentField;
  g_currentField = g_fieldCount;
  if (NextEnterableField()) PreferCurrentColumn();
  else g_currentField = start;
}

void LastEnterableField() {
  int start = g_currentField;
  g_currentField = g_skippedFields + 1;
  if (PreviousEnterableField()) PreferCurrentColumn();
  else g_currentField = start;
}

void MoveHorizontal(int direction) {
  if (!g_fieldTable || g_currentField < 1 || g_currentField > g_fieldCount) {
    if (direction > 0) FirstEnterableField();
    else LastEnterableField();
    return;
  }
  const int row = RowOf(g_currentField), column = ColumnOf(g_currentField);
  int best = 0;
  // The nearest field on this row in the direction.
  for (int n = g_skippedFields + 1; n <= g_fieldCount; ++n) {
    if (!Navigable(n) || RowOf(n) != row) continue;
    int c = ColumnOf(n);
    if (direction > 0 ? c <= column : c >= column) continue;
    if (!best || (direction > 0 ? c < ColumnOf(best) : c > ColumnOf(best))) best = n;
  }
  // Else the nearest row in the direction, its first field in that direction.
  if (!best) {
    int target = -1;
    for (int n = g_skippedFields + 1; n <= g_fieldCount; ++n) {
      if (!Navigable(n)) continue;
      int r = RowOf(n);
      if (direction > 0 ? r <= row : r >= row) continue;
      if (target < 0 || (direction > 0 ? r < target : r > target)) target = r;
    }
    for (int n = g_skippedFields + 1; target >= 0 && n <= g_fieldCount; ++n) {
      if (!Navigable(n) || RowOf(n) != target) continue;
      int c = ColumnOf(n);
      if (!best || (direction > 0 ? c < ColumnOf(best) : c > ColumnOf(best))) best = n;
    }
  }
  if (best) {
    g_currentField = best;
    return;
  }
  if (direction > 0) FirstEnterableField();
  else LastEnterableField();
}

void MoveVertical(int column, int direction) {
  if (!g_fieldTable || g_currentField < 1 || g_currentField > g_fieldCount) return;
  const int row = RowOf(g_currentField);
  // Nearest row in the direction (up = smaller row numbers), else wrap to
  // the farthest row on the other side.
  int ahead = -1, behind = -1;
  for (int n = g_skippedFields + 1; n <= g_fieldCount; ++n) {
    if (!Navigable(n)) continue;
    int r = RowOf(n);
    if (r == row) continue;
    bool isAhead = direction > 0 ? r < row : r > row;
    if (isAhead) {
      if (ahead < 0 || (direction > 0 ? r > ahead : r < ahead)) ahead = r;
    } else if (behind < 0 || (direction > 0 ? r > behind : r < behind)) {
      behind = r;
    }
  }
  int target = ahead >= 0 ? ahead : behind;
  if (target < 0) return;
  int best = 0;
  for (int n = g_skippedFields + 1; n <= g_fieldCount; ++n) {
    if (!Navigable(n) || RowOf(n) != target) continue;
    if (!best || std::abs(ColumnOf(n) - column) < std::abs(ColumnOf(best) - column)) best = n;
  }
  g_currentField = best;
}

int FieldNavigation(uint16_t key) {
  switch (key) {
    case kKeyTab:
      MoveHorizontal(+1);
      break;
    case kKeyShiftTab:
      MoveHorizontal(-1);
      break;
    case kKeyEnter:
      NextEnterableField();
      break;
    case kKeyUp:
      MoveVertical(g_preferredColumn, +1);
      return 1;
    case kKeyDown:
      MoveVertical(g_preferredColumn, -1);
      return 1;
    case kKeyCtrlHome:
    case kKeyCtrlPgUp:
      FirstEnterableField();
      return 1;
    case kKeyCtrlEnd:
    case kKeyCtrlPgDn:
      LastEnterableField();
      return 1;
    case kKeyFieldClick:
      if (g_clickedField) g_currentField = g_clickedField;
      g_clickedField = 0;
      break;
    case kKeyF1:
      if (!g_helpRoutine) return 0;
      g_helpRoutine();
      return 1;
    default:
      return 0;
  }
  PreferCurrentColumn();
  return 1;
}
