// The terminal layer: the only code above the platform that touches the
// display, keyboard, mouse and Ctrl-Break vector. An 80 x 25 character screen
// with a software cursor and a current attribute, three output methods (BIOS
// calls, retrace-wait direct writes, plain direct writes), the colour table,
// the single input routine GetEvent and the key queue, the one-shot
// Ctrl-Break hook, and the date and time texts.
#pragma once
#include <cstdint>

// Key codes: a character key is its character (Enter 10); other keys are the
// BIOS scan code times 256.
enum : uint16_t {
  kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 10, kKeyEsc = 27, kKeyCtrlBackspace = 127,
  kKeyF1 = 0x3B00, kKeyF2 = 0x3C00, kKeyF3 = 0x3D00, kKeyF4 = 0x3E00, kKeyF5 = 0x3F00,
  kKeyF6 = 0x4000, kKeyF7 = 0x4100, kKeyF8 = 0x4200, kKeyF9 = 0x4300, kKeyF10 = 0x4400,
  kKeyHome = 0x4700, kKeyUp = 0x4800, kKeyPgUp = 0x4900, kKeyLeft = 0x4B00,
  kKeyRight = 0x4D00, kKeyEnd = 0x4F00, kKeyDown = 0x5000, kKeyPgDn = 0x5100,
  kKeyIns = 0x5200, kKeyDel = 0x5300, kKeyShiftTab = 0x0F00,
  kKeyCtrlLeft = 0x7300, kKeyCtrlRight = 0x7400, kKeyCtrlEnd = 0x7500,
  kKeyCtrlPgDn = 0x7600, kKeyCtrlHome = 0x7700, kKeyCtrlPgUp = 0x8400,
  kKeyFieldClick = 0xF001,
};

// Colour table slots.
enum ColourSlot : int {
  kSlotNormal = 0, kSlotComputed = 2, kSlotEnterable = 4, kSlotMenu = 6,
  kSlotHot = 7, kSlotMessage = 8, kSlotCopyInput = 9, kSlotErrorFrame = 10,
  kSlotErrorText = 11,
};
constexpr int kColourSlots = 14;

// Screen state (process-wide).
extern int g_column, g_row;          // software cursor
extern uint8_t g_attribute;          // current attribute, 7 at start
extern bool g_biosOutput, g_retraceWait, g_monoAdapter, g_monoColourSet;
extern uint8_t g_colourTable[kColourSlots];
extern bool g_blackAndWhite;         // /B (the shell sets it)
extern bool g_mouseOff;              // /N; the shell sets it
extern bool g_mousePresent;
extern bool g_echo;                  // GetKeyEcho echoes printable keys
extern uint16_t g_lastKey;           // key that ended the last line edit
extern char g_dateText[9], g_timeText[6];
// Cursor shape read by InitScreen after setting the mode; GetKeyEcho shows
// the cursor in it while it waits.
extern uint16_t g_startupCursorShape;

// Output method and colours from the options record (its output method and
// display type characters and its colour and monochrome tables, 14 slots
// used each).
struct DisplayOptions {
  char outputMethod = '1';
  char displayType = '1';
  uint8_t colour[15] = {0x07, 0x0F, 0x70, 0x0F, 0x0F, 0x0F, 0x70, 0x0F, 0x70, 0x0F, 0x70, 0x0F, 0x07, 0x00, 0};
  uint8_t mono[15] = {0x07, 0x0F, 0x70, 0x0F, 0x0F, 0x0F, 0x70, 0x0F, 0x70, 0x0F, 0x70, 0x0F, 0x07, 0x00, 0};
};

void InitScreen();
void ApplyDisplayOptions(const DisplayOptions& options);
void GotoXY(int column, int row);
void PutChar(int ch);
void PutCharStay(int ch);
void PutString(const char* text);
void FillBlank(int column, int row, int count, uint8_t attribute);
void ClearScreen();
void ClearToEndOfLine();
void WriteCells(const uint16_t* cells, int column, int row, int count);
void ReadCells(uint16_t* cells, int column, int row, int count);
void ReadScreenText(int column, int row, char* buffer, int count);
void Beep();
void SetColour(int slot);
uint16_t GetCursorShape();
void SetCursorShape(uint16_t shape);  // 0 hides the cursor

void InitMouse();
void MouseShow();
void MouseHide();
void MouseState(int* buttons, int* column, int* row);

// Routines offered a mouse click by GetEvent, in order after the legend and
// the registered click routine: the menu bar (set by the menu) and the fields
// of the current screen (set by the field engine). Each returns a key or 0.
using ClickRoutine = uint16_t (*)(int row, int column);
ClickRoutine SetClickRoutine(ClickRoutine routine);  // returns the previous one
void SetMenuClickRoutine(ClickRoutine routine);
void SetFieldClickRoutine(ClickRoutine routine);
// The key legend's click test (set by the windows layer): key, -1 or 0.
using LegendClickRoutine = int (*)(int row, int column);
void SetLegendClickRoutine(LegendClickRoutine routine);

uint16_t GetEvent();
void PushKey(uint16_t code);
uint16_t PopKey();
void FlushKeyboard();
uint16_t GetKeyEcho();

void HookCtrlBreak(void (*routine)());
void UnhookCtrlBreak();
extern volatile bool g_breakSeen;

void MakeDateTime();
void DosVersion(int* major, int* minor);
