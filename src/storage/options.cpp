// GetOpt reads up to 272 bytes so that a longer file shows as the wrong
// length; PutOpt rewrites the 271 bytes in place.
#include "storage/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "storage/io_error.h"

OptionsRecord g_options;

void GetOpt() {
  int fd = open(kOptionsFile, O_RDONLY);
  if (fd < 0) IoError("1100: CAN'T OPEN FILE FOR READING: \"%s\"", kOptionsFile);
  uint8_t stored[kOptionsSize + 1];
  int got = 0;
  errno = 0;
  while (got < kOptionsSize + 1) {
    ssize_t r = read(fd, stored + got, sizeof stored - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<int>(r);
  }
  int error = errno;
  close(fd);
  OptionsRecord plain;
  if (got == kOptionsSize) {
    UnscrambleOptions(stored, reinterpret_cast<uint8_t*>(&plain));
    if (std::memcmp(plain.formatTag, kOptionsTag, 8) == 0) {
      g_options = plain;
      return;
    }
  }
  IoError("1101: INVALID FILE FORMAT \"%s\", %d, %d", kOptionsFile, error, got);
}

void PutOpt() {
  uint8_t stored[kOptionsSize];
  ScrambleOptions(reinterpret_cast<const uint8_t*>(&g_options), stored);
  int fd = open(kOptionsFile, O_WRONLY | O_CREAT, 0644);
  if (fd < 0) IoError("1102: ERROR WRITING FILE: \"%s\", %d", kOptionsFile, errno);
  ssize_t put = write(fd, stored, sizeof stored);
  int error = errno;
  if (close(fd) != 0) error = errno;
  else if (put == kOptionsSize) return;
  IoError("1102: ERROR WRITING FILE: \"%s\", %d", kOptionsFile, error);
}

void OptionsToDisplay(const OptionsRecord& options, DisplayOptions* display) {
  display->outputMethod = options.outputMethod;
  display->displayType = options.displayType;
  std::memcpy(display->colour, options.colour, sizeof display->colour);
  std::memcpy(display->mono, options.mono, sizeof display->mono);
}
