// The few POSIX names the shared code uses that the Windows C run-time lacks,
// given Windows meanings. The Windows build puts this header in front of
// every source (the Linux build never sees it), so that the code above the
// platform layer reads the same on both systems. Only declarations and
// constants live here; win32_compat.cpp holds the routines.
#pragma once
#ifdef _WIN32

#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

// errno for a Windows error code (GetLastError()).
void SetErrnoFromWindows(unsigned long error);

// Opening flags. O_CLOEXEC is the handle not inherited by children; the
// others have no Windows meaning for the files these programs open (the
// file layer refuses reparse points itself).
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif
#define O_NOFOLLOW 0
#define O_NONBLOCK 0
#define O_NOCTTY 0
// Only the file layer opens a directory (to flush it): see file_ops_win32.cpp.
#define O_DIRECTORY 0x01000000

#define F_GETFL 3
#define F_SETFL 4
int fcntl(int fd, int command, ...);

#ifndef S_IFLNK
#define S_IFLNK 0xA000
#endif
#ifndef S_ISLNK
#define S_ISLNK(m) (((m) & S_IFMT) == S_IFLNK)
#endif

#define AT_FDCWD (-100)
#define AT_EACCESS 0x200
#define AT_SYMLINK_NOFOLLOW 0x100
int faccessat(int dirfd, const char* path, int mode, int flags);

// A symbolic link or junction reports S_IFLNK, as lstat does elsewhere.
int lstat(const char* path, struct stat* st);

// No owners on Windows: every file is this user's.
typedef int uid_t;
typedef int gid_t;
inline uid_t geteuid() { return 0; }
inline uid_t getuid() { return 0; }
int fchown(int fd, uid_t owner, gid_t group);
// Only the owner's write bit means anything: without it the file is
// read-only.
int fchmod(int fd, mode_t mode);

// Whether a process lives: kill(pid, 0) only.
#ifndef ESRCH
#define ESRCH 3
#endif
int kill(int pid, int signal);

int link(const char* from, const char* to);
ssize_t pread(int fd, void* buffer, size_t count, off_t at);
ssize_t pwrite(int fd, const void* buffer, size_t count, off_t at);
int fsync(int fd);

char* realpath(const char* path, char* resolved);
// (rename() itself is replaced too: it replaces an existing target.)
int mkostemp(char* name, int flags);
char* mkdtemp(char* name);

// No disk quotas: a full disk is ENOSPC.
#ifndef EDQUOT
#define EDQUOT 122
#endif

#ifndef SIGHUP
#define SIGHUP 1
#endif

#endif  // _WIN32
