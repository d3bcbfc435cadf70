// The file routines the POSIX names serve alike on every system (the
// Windows build takes those names from win32_compat.h): what is known of a
// file and a name, access, mode and owner, blocking, the names in a
// directory. Included by each system's file routines after their own
// headers.
#pragma once
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int SysStatus(int fd, struct stat* st) { return fstat(fd, st); }
int SysPathStatus(const char* path, struct stat* st) { return lstat(path, st); }
int SysAccess(const char* path, int mode, bool follow) {
  return faccessat(AT_FDCWD, path, mode, AT_EACCESS | (follow ? 0 : AT_SYMLINK_NOFOLLOW));
}
int SysSetMode(int fd, mode_t mode) { return fchmod(fd, mode); }
int SysSetOwner(int fd, uid_t owner, gid_t group) { return fchown(fd, owner, group); }
int SysSetBlocking(int fd) {
  int flags = fcntl(fd, F_GETFL);
  return flags < 0 ? -1 : fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}
int SysListNames(const char* directory, void (*each)(const char*, void*), void* context) {
  DIR* dir = opendir(directory);
  if (dir == nullptr) return -1;
  while (dirent* entry = readdir(dir)) each(entry->d_name, context);
  closedir(dir);
  return 0;
}

}  // namespace
