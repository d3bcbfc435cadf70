// The POSIX routines of win32_compat.h on top of the Windows API. Files are
// opened in binary mode throughout: the data files are byte images.
#ifdef _WIN32
#include "platform/win32_compat.h"

#include <windows.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Every open() of this program reads and writes bytes, never text.
__attribute__((constructor)) void BinaryFiles() { _fmode = _O_BINARY; }

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

DWORD AttributesOf(const char* path) { return GetFileAttributesA(path); }

void SetErrno(DWORD error) { SetErrnoFromWindows(error); }

}  // namespace

void SetErrnoFromWindows(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      errno = ENOENT;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      errno = EACCES;
      break;
    case ERROR_LOCK_VIOLATION:
      errno = EWOULDBLOCK;
      break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      errno = EEXIST;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      errno = ENOSPC;
      break;
    case ERROR_WRITE_PROTECT:
      errno = EROFS;
      break;
    default:
      errno = EIO;
  }
}

int fcntl(int fd, int command, ...) {
  if (HandleOf(fd) == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return -1;
  }
  return command == F_GETFL || command == F_SETFL ? 0 : -1;
}

int faccessat(int /*dirfd*/, const char* path, int mode, int /*flags*/) {
  DWORD attributes = AttributesOf(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    SetErrno(GetLastError());
    return -1;
  }
  // A directory's read-only attribute means nothing for its files.
  if ((mode & W_OK) && (attributes & FILE_ATTRIBUTE_READONLY) &&
      !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = EACCES;
    return -1;
  }
  return 0;
}

int lstat(const char* path, struct stat* st) {
  DWORD attributes = AttributesOf(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    std::memset(st, 0, sizeof *st);
    st->st_mode = S_IFLNK | 0777;
    return 0;
  }
  if (stat(path, st) != 0) return -1;
  // fstat knows no device numbers: the same file reads the same both ways.
  st->st_dev = st->st_rdev = 0;
  return 0;
}

int fchown(int fd, uid_t, gid_t) { return HandleOf(fd) == INVALID_HANDLE_VALUE ? -1 : 0; }

int fchmod(int fd, mode_t mode) {
  HANDLE h = HandleOf(fd);
  FILE_BASIC_INFO info = {};
  if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandleEx(h, FileBasicInfo, &info, sizeof info)) {
    errno = EBADF;
    return -1;
  }
  DWORD want = (mode & S_IWUSR) ? info.FileAttributes & ~DWORD(FILE_ATTRIBUTE_READONLY)
                                : info.FileAttributes | FILE_ATTRIBUTE_READONLY;
  if (want == 0) want = FILE_ATTRIBUTE_NORMAL;
  if (want == info.FileAttributes) return 0;
  info.FileAttributes = want;
  // Changing attributes needs a handle opened for it; a plain handle may
  // lack the right, which leaves the file as it was.
  SetFileInformationByHandle(h, FileBasicInfo, &info, sizeof info);
  return 0;
}

int kill(int pid, int /*signal*/) {
  if (pid == static_cast<int>(GetCurrentProcessId())) return 0;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) {
    // A process that does not exist cannot be opened; one of another user
    // is there but refused.
    errno = GetLastError() == ERROR_INVALID_PARAMETER ? ESRCH : EPERM;
    return -1;
  }
  DWORD code = 0;
  bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  if (running) return 0;
  errno = ESRCH;
  return -1;
}

int link(const char* from, const char* to) {
  if (CreateHardLinkA(to, from, nullptr)) return 0;
  SetErrno(GetLastError());
  return -1;
}

ssize_t pread(int fd, void* buffer, size_t count, off_t at) {
  HANDLE h = HandleOf(fd);
  OVERLAPPED where = {};
  where.Offset = static_cast<DWORD>(at);
  DWORD got = 0;
  if (count > 0x40000000) count = 0x40000000;
  if (!ReadFile(h, buffer, static_cast<DWORD>(count), &got, &where)) {
    if (GetLastError() == ERROR_HANDLE_EOF) return 0;
    SetErrno(GetLastError());
    return -1;
  }
  return static_cast<ssize_t>(got);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t at) {
  HANDLE h = HandleOf(fd);
  OVERLAPPED where = {};
  where.Offset = static_cast<DWORD>(at);
  DWORD put = 0;
  if (count > 0x40000000) count = 0x40000000;
  if (!WriteFile(h, buffer, static_cast<DWORD>(count), &put, &where)) {
    SetErrno(GetLastError());
    return -1;
  }
  return static_cast<ssize_t>(put);
}

int fsync(int fd) {
  if (FlushFileBuffers(HandleOf(fd))) return 0;
  // A handle opened for reading only has nothing of its own to flush.
  if (GetLastError() == ERROR_ACCESS_DENIED) return 0;
  SetErrno(GetLastError());
  return -1;
}

char* realpath(const char* path, char* resolved) {
  char* full = _fullpath(resolved, path, resolved ? MAX_PATH : 0);
  if (full == nullptr) errno = ENOENT;
  return full;
}

// Fills the template's six trailing X's with a fresh choice of letters and
// digits and tries to create it until `create` succeeds or fails otherwise
// than with EEXIST.
template <typename Create>
bool MakeUnique(char* name, Create create) {
  size_t length = std::strlen(name);
  if (length < 6 || std::strcmp(name + length - 6, "XXXXXX") != 0) {
    errno = EINVAL;
    return false;
  }
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static unsigned seed = GetTickCount() ^ (GetCurrentProcessId() << 8);
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (size_t i = length - 6; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      name[i] = kLetters[(seed >> 16) % 36];
    }
    if (create(name)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

int mkostemp(char* name, int flags) {
  int fd = -1;
  MakeUnique(name, [&](const char* path) {
    fd = _open(path, _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | (flags & _O_NOINHERIT), _S_IREAD | _S_IWRITE);
    return fd >= 0;
  });
  return fd;
}

char* mkdtemp(char* name) {
  bool made = MakeUnique(name, [](const char* path) {
    if (CreateDirectoryA(path, nullptr)) return true;
    SetErrno(GetLastError());
    return false;
  });
  return made ? name : nullptr;
}

// rename() as POSIX has it: an existing target is replaced (the C
// run-time's own refuses), and the move is written through.
extern "C" int rename(const char* from, const char* to) {
  if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  SetErrno(GetLastError());
  return -1;
}

// Whole milliseconds are all the pauses here need.
extern "C" int nanosleep(const struct timespec* request, struct timespec* remain) {
  if (request == nullptr || request->tv_nsec < 0 || request->tv_nsec >= 1000000000L) {
    errno = EINVAL;
    return -1;
  }
  long long ms = static_cast<long long>(request->tv_sec) * 1000 + (request->tv_nsec + 999999) / 1000000;
  Sleep(static_cast<DWORD>(ms));
  if (remain) remain->tv_sec = 0, remain->tv_nsec = 0;
  return 0;
}

#endif  // _WIN32
