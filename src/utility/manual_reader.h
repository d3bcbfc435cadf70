// The manual reader: the manual file "QFIL95.MAN" read through one 1024-byte
// buffer aligned to multiples of 1024, line by line forward and backward.
// One reader for the whole run; the file is opened at the first use and
// stays open. Also the manual's line count (its first line) and the item
// index of the line that starts at the read position.
#pragma once
#include <cstdint>

constexpr const char* kManualFileName = "QFIL95.MAN";
constexpr int kManualBlock = 1024;
// Bytes of one manual line with its line end; a line buffer holds one more.
constexpr int kManualLineBytes = 80;

struct ManualReader {
  void* file = nullptr;   // the open file (a std::FILE*), nullptr = not open
  int32_t bufferStart = 0;  // file position of the buffer's first byte
  int16_t readPosition = 0;
  int16_t bytesInBuffer = 0;
  uint8_t buffer[kManualBlock] = {};
  int lastItem = -1;      // count - 1, from the first line
  int lineNumber = 0;     // item of the line starting at the read position
  int firstVisible = 0;   // first visible item of the last viewing
};
extern ManualReader g_manual;

// Opens the manual when it is not open: reads the first block and the count
// line. False when the file cannot be opened.
bool mrOpen(const char* name = kManualFileName);
// Closes the file and forgets everything read and the place of the last
// viewing (for tests and exit).
void mrClose();
void mrSeek(int32_t position);
int32_t mrTell();
// The next byte, or -1 at the end of the file or when the file is not open.
int mrGetc();
// Reads forward to and including a line feed, at most size - 1 bytes; the
// result is empty when nothing was read.
void mrGets(char* buffer, int size);
// Reads the line that ends just before the read position (without its line
// feed) and leaves the read position at that line's start.
void mrGetPrev(char* buffer, int size);
