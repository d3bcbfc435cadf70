// The system's file routines on POSIX systems: positioned reads and writes,
// fsync, and flock for the writer's lock.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "storage/file_layer.h"

namespace {

int SysOpen(const char* path, int flags, mode_t mode) {
  int fd;
  do fd = ::open(path, flags, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}
int SysClose(int fd) { return ::close(fd); }
ssize_t SysRead(int fd, void* buffer, size_t count, off_t at) { return ::pread(fd, buffer, count, at); }
ssize_t SysWrite(int fd, const void* buffer, size_t count, off_t at) {
  return ::pwrite(fd, buffer, count, at);
}
int SysSync(int fd) { return ::fsync(fd); }
int SysResize(int fd, off_t length) { return ::ftruncate(fd, length); }
int SysRename(const char* from, const char* to) { return ::rename(from, to); }
int SysLink(const char* from, const char* to) { return ::link(from, to); }
int SysRemove(const char* path) { return ::unlink(path); }
int SysLock(int fd) {
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r < 0 && errno == EINTR);
  return r;
}

int SysStatus(int fd, struct stat* st) { return ::fstat(fd, st); }
int SysPathStatus(const char* path, struct stat* st) { return ::lstat(path, st); }
int SysAccess(const char* path, int mode, bool follow) {
  return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS | (follow ? 0 : AT_SYMLINK_NOFOLLOW));
}
int SysSetMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int SysSetOwner(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }
int SysSetBlocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  return flags < 0 ? -1 : ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}
int SysListNames(const char* directory, void (*each)(const char*, void*), void* context) {
  DIR* dir = ::opendir(directory);
  if (dir == nullptr) return -1;
  while (dirent* entry = ::readdir(dir)) each(entry->d_name, context);
  ::closedir(dir);
  return 0;
}

}  // namespace

const FileOps kSystemFileOps = {SysOpen,   SysClose,      SysRead,   SysWrite,       SysSync,
                                SysResize, SysRename,     SysLink,   SysRemove,      SysLock,
                                SysStatus, SysPathStatus, SysAccess, SysSetMode,     SysSetOwner,
                                SysSetBlocking, SysListNames};
