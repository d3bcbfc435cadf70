// The fatal I/O report shared by the whole storage layer. Every file error
// is numbered and ends the program: an explanation in a help window, "File
// I/O error " and the message in the error box until ESC, then the program's
// exit routine with status 1.
#pragma once

// Formats the message like printf (it begins with its number, e.g.
// "1212: CRC error in record %d") and runs the report. Never returns.
[[noreturn]] void IoError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Test seam: when a hook is set, IoError hands it the whole error-box text
// ("File I/O error 1212: CRC error in record 7") instead of showing the
// report. The hook must not return (tests throw from it); if it does, the
// ordinary report follows. Returns the previous hook.
using IoErrorHook = void (*)(const char* text);
IoErrorHook SetIoErrorHook(IoErrorHook hook);
