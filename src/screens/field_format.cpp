// FormatField and ShowField: the decoded field's value as the screen shows
// it, numbers through the tail of their kind's picture (one cell more than
// the length, for the sign), other kinds as their stored characters.
#include <cstring>

#include "screens/field_convert.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

// The picture of a numeric kind: whole amounts, or kind - 10 decimals.
void KindPicture(int kind, char* picture) {
  if (kind == kKindAmount || kind == kKindWholeAmount) {
    strcpy(picture, "###,###,##0-");
    return;
  }
  strcpy(picture, "###,###,###.");
  size_t n = strlen(picture);
  for (int d = 0; d < kind - 10; ++d) picture[n++] = '0';
  picture[n++] = '-';
  picture[n] = 0;
}

}  // namespace

int FormatField(int force) {
  if (!IsNumericField()) {
    FetchText(g_displayBuffer, g_field.index, g_field.length);
    return 0;
  }
  int w = FieldWidth();
  int32_t v = FieldAmount();
  if (!force && v == 0) {
    memset(g_displayBuffer, ' ', size_t(w));
    g_displayBuffer[w] = 0;
    return 0;
  }
  char picture[32];
  KindPicture(g_field.kind, picture);
  int n = int(strlen(picture));
  // A field wider than its picture is padded on the left with blanks.
  char tail[kFieldBufferSize];
  int pad = w > n ? w - n : 0;
  memset(tail, ' ', size_t(pad));
  strcpy(tail + pad, picture + (w > n ? 0 : n - w));
  if (tail[0] == ',') tail[0] = '#';
  bool overflow = false;
  strcpy(g_displayBuffer, PictureFormat(tail, v, &overflow));
  return overflow ? 1 : 0;
}

void ShowField() {
  if (g_field.check && CallFieldHandler(kModeShowField) == 0) return;
  SetColour(g_field.enterable ? kSlotEnterable : kSlotComputed);
  FormatField(1);
  int w = int(strlen(g_displayBuffer));
  // Read-only: the engine's own switch, or the screen's handler said so in
  // mode 0 (SetReadOnlyScreen).
  if (g_readOnlyFlag) memset(g_displayBuffer, '_', size_t(w));
  WriteField(g_field.column, g_field.row, g_displayBuffer, w);
}
