// EditField: the user edits the field under the field counter in the line
// editor; the typed text is converted and checked by kind, then by the
// screen's handler (mode 4) for fields with a check code, and stored. A
// refused entry shows the error box and edits the unchanged value again.
// An amount whose line is never negative refuses a minus sign as it refuses
// any other character a number does not have.
#include <cstring>

#include "screens/field_convert.h"
#include "screens/field_engine.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

// Asks the handler without letting it disturb the field in hand: a handler
// may decode and format other fields while it checks or shows this one.
int AskHandler(int mode) {
  DecodedField field = g_field;
  char display[kFieldBufferSize];
  memcpy(display, g_displayBuffer, sizeof display);
  int result = CallFieldHandler(mode);
  g_field = field;
  memcpy(g_displayBuffer, display, sizeof display);
  return result;
}

// Converts the typed one-letter answers of kinds 7, 8 and 9.
void CheckLetter() {
  char c = g_inputBuffer[0];
  switch (g_field.kind) {
    case kKindCheck:
      if (c == 'X' || c == 'x' || c == '1') g_displayBuffer[0] = 'X';
      else if (c == ' ') g_displayBuffer[0] = ' ';
      else g_errorText = "MUST BE \"X\", \"1\", or BLANK";
      break;
    case kKindYesNo:
      if (c == 'Y' || c == 'y' || c == '1') g_displayBuffer[0] = 'Y';
      else if (c == 'N' || c == 'n' || c == '2') g_displayBuffer[0] = 'N';
      else if (c == ' ') g_displayBuffer[0] = ' ';
      else g_errorText = "MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK";
      break;
    default:  // taxpayer/spouse
      if (c != 'T' && c != 't' && c != 'S' && c != 's' && c != ' ') {
        g_errorText = "MUST BE \"T\" or \"S\"";
        break;
      }
      for (char* p = g_displayBuffer; *p; ++p) {
        if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A');
      }
      break;
  }
}

bool AllBlank(const char* text) {
  for (; *text; ++text) {
    if (*text != ' ') return false;
  }
  return true;
}

}  // namespace

uint16_t EditField(const uint16_t* terminators) {
  DecodeField(g_fieldCounter);
  const bool numeric = IsNumericField();
  if (numeric) g_oldNumber = FieldAmount();
  int w = FieldWidth();
  if (w > kInputBufferSize - 1) w = kInputBufferSize - 1;
  for (;;) {
    FormatField(0);
    g_displayBuffer[w] = 0;
    strcpy(g_inputBuffer, g_displayBuffer);
    SetColour(kSlotEnterable);
    EditText(g_field.column, g_field.row, g_inputBuffer, int(strlen(g_displayBuffer)),
             terminators, g_field.upper && !numeric ? "npu" : "np");
    if (g_lastKey == kKeyEsc) g_inputBuffer[0] = 0;
    g_typedLength = int(strlen(g_inputBuffer));
    if (g_typedLength == 0) {
      FormatField(1);
      SetColour(kSlotEnterable);
      WriteField(g_field.column, g_field.row, g_displayBuffer, int(strlen(g_displayBuffer)));
      return g_lastKey;
    }

    g_errorText = nullptr;
    memset(g_displayBuffer, ' ', size_t(w));
    memcpy(g_displayBuffer, g_inputBuffer, size_t(g_typedLength < w ? g_typedLength : w));
    g_displayBuffer[w] = 0;
    if (numeric) {
      int decimals = g_field.kind > kKindWholeAmount ? g_field.kind - 10 : 0;
      g_enteredNumber = ParseNumber(g_inputBuffer, decimals);
      if (!g_errorText && g_enteredNumber < 0 &&
          FieldRefusesNegative(g_fieldTable[g_field.number - 1]))
        g_errorText = "INVALID NUMERIC VALUE";
      if (!g_errorText) {
        SetFieldAmount(g_enteredNumber);
        if (FormatField(1)) g_errorText = "NUMBER TOO LONG";
        SetFieldAmount(g_oldNumber);
      }
    } else if (g_field.kind == kKindCheck || g_field.kind == kKindYesNo ||
               g_field.kind == kKindTaxpayerSpouse) {
      CheckLetter();
    } else if (g_field.kind == kKindSsn) {
      if (!AllBlank(g_inputBuffer) && !ParseSsn(g_displayBuffer, g_inputBuffer))
        g_errorText = "INVALID SOCIAL SECURITY NUMBER";
    } else if (g_field.kind == kKindDate || g_field.kind == kKindDateOrText) {
      if (!AllBlank(g_inputBuffer) &&
          !ParseDate(g_displayBuffer, g_inputBuffer, g_field.kind == kKindDateOrText))
        g_errorText = "INVALID DATE";
    }
    if (!g_errorText && g_field.check) AskHandler(kModeCheckField);
    if (g_errorText) {
      ErrorBox(g_errorText);
      continue;
    }

    GotoXY(g_field.column, g_field.row);
    if (!(g_field.check && AskHandler(kModeShowField) == 0)) {
      SetColour(kSlotEnterable);
      WriteField(g_field.column, g_field.row, g_displayBuffer, w);
    }
    if (numeric) SetFieldAmount(g_enteredNumber);
    else StoreText(g_field.index, g_field.length, g_displayBuffer);
    return g_lastKey;
  }
}
