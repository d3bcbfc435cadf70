// The mouse driver (interrupt 33h), positions in mouse units of 8 per text
// cell. Only the functions the program uses exist.
#pragma once

namespace plat {

int MouseReset(int* buttons);                        // 0: FFFFh present, 0 absent
void MouseShowCursor();                              // 1
void MouseHideCursor();                              // 2
void MouseGetState(int* buttons, int* x, int* y);    // 3
void MouseSetPosition(int x, int y);                 // 4
// 5: presses of button (0 = left) since the last call; x, y of the last one.
// Returns the current button state.
int MouseButtonPresses(int button, int* count, int* x, int* y);
void MouseSetHorizontalRange(int min, int max);      // 7
void MouseSetVerticalRange(int min, int max);        // 8

// Fed by the backend: a left-button press at a position in mouse units.
void MouseFeedPress(int x, int y);

}  // namespace plat
