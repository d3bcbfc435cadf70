// The system's file routines on Windows. Files are opened so that a file
// held open may still be renamed over or removed (the way a return is
// replaced by its new copy); a reparse point (symbolic link, junction) is
// never opened; a new file is put in place by a move that fails when the
// name is taken; the writer's lock is an exclusive lock on one byte far past
// any end of file, so that it keeps other writers out without blocking
// anybody's reads; a rename replaces the target and is written through.
#ifdef _WIN32
#include <windows.h>

#include <dirent.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "storage/file_layer.h"
#include "storage/file_ops_common.h"

namespace {

// Where the writer's lock lies: beyond every file these programs write.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;

void SetErrno(DWORD error) { SetErrnoFromWindows(error); }

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// The directory "handle" the file layer flushes after a rename: the rename
// itself was written through, so there is nothing left to flush.
int g_directoryFd = -1;

int SysOpen(const char* path, int flags, mode_t mode) {
  if (flags & O_DIRECTORY) {
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      errno = attributes == INVALID_FILE_ATTRIBUTES ? ENOENT : ENOTDIR;
      return -1;
    }
    int fd = _open("NUL", _O_RDONLY | _O_BINARY);
    if (fd >= 0) g_directoryFd = fd;
    return fd;
  }
  DWORD access = GENERIC_READ;
  if ((flags & O_ACCMODE) == O_WRONLY) access = GENERIC_WRITE;
  if ((flags & O_ACCMODE) == O_RDWR) access = GENERIC_READ | GENERIC_WRITE;
  DWORD disposition = OPEN_EXISTING;
  if ((flags & O_CREAT) && (flags & O_EXCL)) disposition = CREATE_NEW;
  else if ((flags & O_CREAT) && (flags & O_TRUNC)) disposition = CREATE_ALWAYS;
  else if (flags & O_CREAT) disposition = OPEN_ALWAYS;
  else if (flags & O_TRUNC) disposition = TRUNCATE_EXISTING;
  DWORD attributes = (flags & O_CREAT) && !(mode & S_IWUSR) ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
  SECURITY_ATTRIBUTES security = {sizeof security, nullptr, (flags & O_CLOEXEC) ? FALSE : TRUE};
  HANDLE h = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &security,
                         disposition, attributes | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    SetErrno(GetLastError());
    return -1;
  }
  BY_HANDLE_FILE_INFORMATION info = {};
  if (!GetFileInformationByHandle(h, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    CloseHandle(h);
    errno = ELOOP;
    return -1;
  }
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    CloseHandle(h);
    errno = EISDIR;
    return -1;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), (flags & O_ACCMODE) | _O_BINARY);
  if (fd < 0) CloseHandle(h);
  return fd;
}

int SysClose(int fd) {
  if (fd == g_directoryFd) g_directoryFd = -1;
  return _close(fd);
}

ssize_t SysRead(int fd, void* buffer, size_t count, off_t at) { return pread(fd, buffer, count, at); }

ssize_t SysWrite(int fd, const void* buffer, size_t count, off_t at) { return pwrite(fd, buffer, count, at); }

int SysSync(int fd) {
  if (fd >= 0 && fd == g_directoryFd) return 0;
  return fsync(fd);
}

int SysResize(int fd, off_t length) {
  HANDLE h = HandleOf(fd);
  FILE_END_OF_FILE_INFO end = {};
  end.EndOfFile.QuadPart = length;
  if (SetFileInformationByHandle(h, FileEndOfFileInfo, &end, sizeof end)) return 0;
  SetErrno(GetLastError());
  return -1;
}

// Windows refuses to rename over a file that is open (the return being
// saved is held open by its writer). The open file itself may be renamed,
// though: it steps aside under "<to>.~<process id>.<n>.old", the new copy takes
// its name (a name of its own each time: a removed file's name lingers
// until its last handle is closed), and the old one is removed (it goes once its last handle is
// closed). Should the second step fail, the old file comes back.
int SysRename(const char* from, const char* to) {
  constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  if (MoveFileExA(from, to, kFlags)) return 0;
  DWORD error = GetLastError();
  if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) {
    static unsigned serial = 0;
    std::string aside = std::string(to) + ".~" + std::to_string(GetCurrentProcessId()) + "." +
                        std::to_string(++serial) + ".old";
    if (MoveFileExA(to, aside.c_str(), kFlags)) {
      if (MoveFileExA(from, to, kFlags)) {
        DeleteFileA(aside.c_str());
        return 0;
      }
      error = GetLastError();
      MoveFileExA(aside.c_str(), to, kFlags);
    }
  }
  SetErrno(error);
  return -1;
}

// The file layer links a new file's copy under its name only where nothing
// stands there yet, then drops the copy's name. A second name would linger
// here while the copy is open (a removed open file keeps its name until it
// is closed), so the copy is moved instead: that too fails when the name is
// taken, and leaves nothing behind to remove.
int SysLink(const char* from, const char* to) {
  if (MoveFileExA(from, to, MOVEFILE_WRITE_THROUGH)) return 0;
  SetErrno(GetLastError());
  return -1;
}

int SysRemove(const char* path) {
  if (DeleteFileA(path)) return 0;
  SetErrno(GetLastError());
  return -1;
}

int SysLock(int fd) {
  HANDLE h = HandleOf(fd);
  OVERLAPPED where = {};
  where.Offset = 0;
  where.OffsetHigh = kLockOffsetHigh;
  if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) return 0;
  DWORD error = GetLastError();
  errno = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? EWOULDBLOCK : EIO;
  return -1;
}

}  // namespace

const FileOps kSystemFileOps = {SysOpen,   SysClose,      SysRead,   SysWrite,       SysSync,
                                SysResize, SysRename,     SysLink,   SysRemove,      SysLock,
                                SysStatus, SysPathStatus, SysAccess, SysSetMode,     SysSetOwner,
                                SysSetBlocking, SysListNames};

#endif  // _WIN32
