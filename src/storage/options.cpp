// GetOpt reads up to 272 bytes so that a longer file shows as the wrong
// length; PutOpt replaces the file with the 271 bytes.
#include "storage/options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "storage/file_layer.h"
#include "storage/io_error.h"

OptionsRecord g_options;

void GetOpt() {
  // Only a regular file, never through a symbolic link or a FIFO.
  struct stat st;
  FileProblem problem;
  int fd = filOpen(kOptionsFile, FileAccess::kRead, &st, &problem);
  if (fd < 0) IoError("1100: CAN'T OPEN FILE FOR READING: \"%s\"", kOptionsFile);
  uint8_t stored[kOptionsSize + 1];
  errno = 0;
  int got = static_cast<int>(filReadAll(fd, stored, sizeof stored, 0));
  int error = errno;
  if (got < 0) got = 0;
  Files().close(fd);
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

// The options file is replaced whole (a new copy renamed into place), so a
// crash never leaves half a record; a symbolic link or another kind of file
// under its name is not written through.
void PutOpt() {
  uint8_t stored[kOptionsSize];
  ScrambleOptions(reinterpret_cast<const uint8_t*>(&g_options), stored);
  struct stat st;
  bool exists = lstat(kOptionsFile, &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) IoError("1102: ERROR WRITING FILE: \"%s\", %d", kOptionsFile, ELOOP);
  if (!exists) {
    st = {};
    st.st_mode = 0644;
    st.st_uid = geteuid();
  }
  int fd = filReplace(kOptionsFile, stored, sizeof stored, &st, !exists);
  if (fd < 0) IoError("1102: ERROR WRITING FILE: \"%s\", %d", kOptionsFile, errno);
  Files().close(fd);
}

void OptionsToDisplay(const OptionsRecord& options, DisplayOptions* display) {
  display->outputMethod = options.outputMethod;
  display->displayType = options.displayType;
  std::memcpy(display->colour, options.colour, sizeof display->colour);
  std::memcpy(display->mono, options.mono, sizeof display->mono);
}
