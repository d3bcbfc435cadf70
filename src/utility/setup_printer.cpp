// Printer setup (PRSU and page 2, PRSU2): the printer port, paper handling,
// use of underline and bold codes and the four control sequences, edited in
// the screen record's text as a mirror of the options record and copied
// back when the screen is left with a change.
#include <cstring>

#include "print/printer_table.h"
#include "screens/field_decl.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "storage/options.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/setup_screens.h"

namespace {

constexpr int kCheckDigit = 3;     // "1" to "3"
constexpr int kCheckSequence = 2;  // a control sequence in caret notation

// Text positions of the screen record.
constexpr int kTextPort = 0, kTextPaper = 1, kTextUnderline = 2, kTextBold = 3, kTextGraphics = 4;
constexpr int kMirrorText = 100;   // text 100-308 mirror option bytes 62-270
constexpr int kMirrorOption = 62;
constexpr int kMirrorLength = 209;
constexpr int kNameText = kMirrorText + (140 - kMirrorOption);  // the printer name
constexpr char kCustomName[] = "Custom Printer Setup";

constexpr FieldDecl kPrinterFields[] = {
    {.name = "printer port", .index = kTextPort + 1, .length = 1, .check = kCheckDigit,
     .enterable = true},
    {.name = "paper handling", .index = kTextPaper + 1, .length = 1, .check = kCheckDigit,
     .enterable = true},
    {.name = "underline codes", .kind = kKindYesNo, .index = kTextUnderline + 1, .length = 1,
     .enterable = true},
    {.name = "bold codes", .kind = kKindYesNo, .index = kTextBold + 1, .length = 1,
     .enterable = true},
    {.name = "graphics", .index = kTextGraphics + 1, .length = 1},
    {.name = "printer name", .index = kNameText + 1, .length = kPrinterNameLength},
};

constexpr FieldDecl kCodeFields[] = {
    {.name = "underline on", .index = kMirrorText + 1, .length = kControlSequenceLength,
     .check = kCheckSequence, .enterable = true},
    {.name = "underline off", .index = kMirrorText + 16, .length = kControlSequenceLength,
     .check = kCheckSequence, .enterable = true},
    {.name = "bold on", .index = kMirrorText + 31, .length = kControlSequenceLength,
     .check = kCheckSequence, .enterable = true},
    {.name = "bold off", .index = kMirrorText + 46, .length = kControlSequenceLength,
     .check = kCheckSequence, .enterable = true},
    {.name = "printer name", .index = kNameText + 1, .length = kPrinterNameLength},
};

// The caret notation, written by the program: the screen source cannot hold
// the caret, which marks fields there.
const char* const kCaretNotes[] = {
    "      ^[  = ESC (27)        ^@ to ^_  = codes 0 to 31",
    "      ^?  = DEL (127)       ^!  = the caret itself        ^#  = a blank",
    "  Blanks are ignored.  Example: ^[-1 sends ESC, \"-\" and \"1\".",
};
constexpr int kCaretNotesRow = 6;

char* Text() { return g_currentRecord->text; }
uint8_t* OptionBytes() { return reinterpret_cast<uint8_t*>(&g_options); }

void Load() {
  OptionBytes()[6] = 0;
  Text()[kTextPort] = g_options.printerPort;
  Text()[kTextPaper] = g_options.pauseForForm ? '1' : g_options.formFeedBeforePages ? '2' : '3';
  Text()[kTextUnderline] = g_options.underline ? 'Y' : 'N';
  Text()[kTextBold] = g_options.bold ? 'Y' : 'N';
  Text()[kTextGraphics] = g_options.printerKind == kGraphicsNone ? 'N' : 'Y';
  std::memcpy(Text() + kMirrorText, OptionBytes() + kMirrorOption, kMirrorLength);
  if (g_fieldTable == g_fields_PRSU2.data()) {
    SetColour(kSlotNormal);
    for (int i = 0; i < 3; ++i) {
      GotoXY(0, kCaretNotesRow + i);
      PutString(kCaretNotes[i]);
    }
  }
}

void Store() {
  char paper = Text()[kTextPaper];
  g_options.formFeedBeforePages = paper == '2' ? 1 : 0;
  g_options.pauseForForm = paper == '1' ? 1 : 0;
  g_options.underline = Text()[kTextUnderline] == 'Y' ? 1 : 0;
  g_options.bold = Text()[kTextBold] == 'Y' ? 1 : 0;
  std::memcpy(OptionBytes() + kMirrorOption, Text() + kMirrorText, kMirrorLength);
  g_options.printerPort = Text()[kTextPort];
}

void Check() {
  if (g_field.check == kCheckDigit) {
    char c = g_displayBuffer[0];
    if (c == 0 || !std::strchr("123", c)) g_errorText = "MUST BE 1, 2 OR 3";
    return;
  }
  if (g_field.check != kCheckSequence) return;
  ControlBytes converted;
  if (!ConvertControlSequence(g_displayBuffer, &converted)) {
    g_errorText = "INVALID COMMAND SEQUENCE";
    return;
  }
  std::memset(Text() + kNameText, ' ', kPrinterNameLength);
  std::memcpy(Text() + kNameText, kCustomName, sizeof kCustomName - 1);
  int counter = g_fieldCounter;
  for (int n = 1; n <= g_fieldCount; ++n) {
    g_fieldCounter = n;
    DecodeField(n);
    ShowField();
  }
  g_fieldCounter = counter;
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_PRSU.size()> g_fields_PRSU = JoinFieldDecls(kScreenMarks_PRSU, kPrinterFields);
constinit std::array<FieldEntry, kScreenMarks_PRSU2.size()> g_fields_PRSU2 = JoinFieldDecls(kScreenMarks_PRSU2, kCodeFields);

int PrinterSetupFields(int mode) {
  switch (mode) {
    case kModeOpen:
      Load();
      break;
    case kModeCheckField:
      Check();
      break;
    case kModeSave:
      Store();
      break;
    case kModeSetupShow:
      ShowField();
      break;
    case kModeSetupEdit:
      return EditField(kFieldTerminators);
    default:
      break;
  }
  return 1;
}

int PrinterSetup(int /*mode*/) { return SetupLoop(1, "PRSU", PrinterSetupFields); }
int PrinterSetupCodes(int /*mode*/) { return SetupLoop(1, "PRSU2", PrinterSetupFields); }
