// Screen colour setup (COLOR): nine samples, each in the attribute of one
// slot of the colour table, changed at once by "F" (next foreground) and
// "B" (next background); the screen output method and the display kind,
// applied as soon as they are typed. Leaving with a change stores the
// colour table in the attribute set in use.
#include <cstring>

#include "screens/field_decl.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "storage/options.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/setup_screens.h"

namespace {

constexpr int kCheckOutput = 1;   // screen output method "1" to "3"
constexpr int kCheckDisplay = 2;  // display kind "1" colour, "2" black and white
constexpr int kTextOutput = 99, kTextDisplay = 100;
constexpr int kBrightColumn = 56;  // samples from this column show the odd slot

constexpr FieldDecl Sample(const char* name) {
  return {.name = name, .index = 1, .length = 8, .enterable = true};
}

constexpr FieldDecl kColourFields[] = {
    Sample("screen text"), Sample("computed field"), Sample("enterable field"),
    Sample("menu"), Sample("hot letter"), Sample("message line"), Sample("copy name input"),
    Sample("error frame"), Sample("error message"),
    {.name = "output method", .index = kTextOutput + 1, .length = 1, .check = kCheckOutput,
     .enterable = true},
    {.name = "display kind", .index = kTextDisplay + 1, .length = 1, .check = kCheckDisplay,
     .enterable = true},
};

int g_firstRow = 0;  // row of the first sample

int SampleSlot() {
  return ((g_field.row - g_firstRow) / 2) * 2 + (g_field.column >= kBrightColumn ? 1 : 0);
}

// The colour table into the attribute set in use.
void StoreColours() {
  uint8_t* set = g_monoColourSet ? g_options.mono : g_options.colour;
  std::memcpy(set, g_colourTable, kColourSlots);
}

// Keeps the colours changed so far in their set, then applies the options.
void Apply() {
  StoreColours();
  DisplayOptions display;
  OptionsToDisplay(g_options, &display);
  ApplyDisplayOptions(display);
}

void Check() {
  char c = g_displayBuffer[0];
  if (g_field.check == kCheckOutput) {
    if (c == 0 || !std::strchr("123", c)) {
      g_errorText = "MUST BE 1, 2 or 3";
      return;
    }
    g_options.outputMethod = c;
    Apply();
  } else if (g_field.check == kCheckDisplay) {
    g_blackAndWhite = false;
    if (c == 0 || !std::strchr("12", c)) {
      g_errorText = "MUST BE 1 or 2";
      return;
    }
    g_options.displayType = c;
    Apply();
  }
}

void ShowSample() {
  SetColour(SampleSlot());
  GotoXY(g_field.column, g_field.row);
  PutString(g_field.column < kBrightColumn ? " Normal " : " Bright ");
  SetColour(kSlotNormal);
}

int EditSample() {
  GotoXY(g_field.column, g_field.row);
  SetCursorShape(g_startupCursorShape);
  uint16_t key = GetEvent();
  SetCursorShape(0);
  if (key >= 'a' && key <= 'z') key = static_cast<uint16_t>(key - 'a' + 'A');
  uint8_t& a = g_colourTable[SampleSlot()];
  if (key == 'F') {
    a = static_cast<uint8_t>((a & 0xF0) | (((a & 0x0F) + 1) % 16));
  } else if (key == 'B') {
    a = static_cast<uint8_t>((((((a >> 4) & 0x07) + 1) % 8) << 4) | (a & 0x0F));
  } else {
    return key;
  }
  ShowSample();
  g_setupChanged = true;
  return 0;
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_COLOR.size()> g_fields_COLOR = JoinFieldDecls(kScreenMarks_COLOR, kColourFields);

int ColourSetupFields(int mode) {
  switch (mode) {
    case kModeOpen:
      g_currentRecord->text[kTextOutput] = g_options.outputMethod;
      g_currentRecord->text[kTextDisplay] = g_options.displayType;
      DecodeField(1);
      g_firstRow = g_field.row;
      break;
    case kModeCheckField:
      Check();
      break;
    case kModeSave:
      StoreColours();
      break;
    case kModeSetupShow:
      if (g_field.check) ShowField();
      else ShowSample();
      break;
    case kModeSetupEdit:
      return g_field.check ? EditField(kFieldTerminators) : EditSample();
    default:
      break;
  }
  return 1;
}

int ColourSetup(int /*mode*/) { return SetupLoop(0, "COLOR", ColourSetupFields); }
