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
#include "storage/file_ops_common.h"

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

}  // namespace

const FileOps kSystemFileOps = {SysOpen,   SysClose,      SysRead,   SysWrite,       SysSync,
                                SysResize, SysRename,     SysLink,   SysRemove,      SysLock,
                                SysStatus, SysPathStatus, SysAccess, SysSetMode,     SysSetOwner,
                                SysSetBlocking, SysListNames};
