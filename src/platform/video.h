// The machine's text display: an 80 x 25 array of cells (character in the low
// byte, attribute in the high byte: foreground bits 0-3, background bits 4-6,
// blink bit 7), the BIOS cursor and its shape, and the BIOS video functions
// the terminal layer uses. Every write lands in the cell array; the active
// backend shows the array to the user when the program waits for input.
#pragma once
#include <cstdint>

namespace plat {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kCells = kColumns * kRows;

// Cursor shape word: start line in the high byte, end line in the low byte;
// bit 13 of the start byte (0x2000) hides the cursor.
constexpr uint16_t kCursorHidden = 0x2000;
constexpr uint16_t kCursorDefault = 0x0607;

// BIOS interrupt 10h services (page 0 only; other pages are accepted and
// ignored).
void BiosSetMode(int mode);                       // 00h: 3 = 80x25 colour; clears, cursor home
void BiosSetCursorShape(uint16_t shape);          // 01h
void BiosSetCursor(int column, int row);          // 02h
void BiosGetCursor(int* column, int* row, uint16_t* shape);  // 03h
void BiosSelectPage(int page);                    // 05h
// 06h/07h: scroll the window up/down by lines (0 = clear it), filling with
// blanks in attr.
void BiosScrollUp(int lines, int left, int top, int right, int bottom, uint8_t attr);
void BiosScrollDown(int lines, int left, int top, int right, int bottom, uint8_t attr);
uint16_t BiosReadCell();                          // 08h: cell at the cursor
void BiosWriteCell(uint8_t ch, uint8_t attr, int count);  // 09h: at the cursor, cursor stays
void BiosTeletype(uint8_t ch);                    // 0Eh: 7 rings the bell; 8, 10, 13 move
int BiosGetMode();                                // 0Fh

// Direct access to the text buffer (B800h:0000 or B000h:0000): kCells words.
uint16_t* VideoBuffer();
// CGA status port 3DAh; bit 0 toggles so that retrace waits terminate.
uint8_t ReadRetracePort();

// Count of bells rung since start (the backend makes them audible).
int BellCount();

}  // namespace plat
