// A small program for SETUP's test kit; its version resource carries the
// FileVersion text the kit is built with.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }
