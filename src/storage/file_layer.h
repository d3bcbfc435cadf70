// The file layer: every open, read, write, flush, resize, rename, link,
// removal, lock and status of a return file (and of the other data files)
// goes through one table of routines, so that a test can put a table of its
// own in its place (one that fails the Nth operation, or stops there the way
// a killed process stops), and a program that keeps its returns in memory
// one that does (storage/file_ops_memory.h). On top of it, the safe forms the storage layer
// uses: opening only regular files and never through a symbolic link, the
// advisory lock of a writer, and replacing a file whole by writing a new
// copy beside it and renaming it into place.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

struct FileOps {
  int (*open)(const char* path, int flags, mode_t mode);
  int (*close)(int fd);
  ssize_t (*read)(int fd, void* buffer, size_t count, off_t at);
  ssize_t (*write)(int fd, const void* buffer, size_t count, off_t at);
  int (*sync)(int fd);
  int (*resize)(int fd, off_t length);
  int (*rename)(const char* from, const char* to);
  int (*link)(const char* from, const char* to);
  int (*remove)(const char* path);
  // Exclusive advisory lock, never waiting: 0, or -1 (EWOULDBLOCK when
  // another open file holds it).
  int (*lock)(int fd);
  // What is known of an open file and of a name (never following a
  // symbolic link), and whether this user may use a name (R_OK, W_OK, X_OK
  // as for the effective user; `follow` false: a link itself).
  int (*status)(int fd, struct stat* st);
  int (*pathStatus)(const char* path, struct stat* st);
  int (*access)(const char* path, int mode, bool follow);
  int (*setMode)(int fd, mode_t mode);
  int (*setOwner)(int fd, uid_t owner, gid_t group);
  // Reads and writes of the open file wait again (opened without waiting).
  int (*setBlocking)(int fd);
  // The names in a directory: each passed to `each`; -1 when it cannot be
  // read.
  int (*listNames)(const char* directory, void (*each)(const char* name, void* context), void* context);
};

// The system's routines.
extern const FileOps kSystemFileOps;
// The table in use; SetFileOps(nullptr) puts the system's back. Returns the
// previous table.
const FileOps& Files();
const FileOps* SetFileOps(const FileOps* ops);

// Why a file could not be opened.
enum class FileProblem : uint8_t {
  kNone,
  kMissing,     // no such file
  kNotRegular,  // a symbolic link, a directory, a FIFO, a device
  kUnreadable,  // exists, but this user may not read it
  kReadOnly,    // to be written, but the file or its directory is write-protected
  kInUse,       // another program holds the writer's lock
  kFailed,      // any other error (errno tells)
};

enum class FileAccess : uint8_t {
  kRead,         // read only, no lock
  kWrite,        // the writer of a file replaced whole: read-only handle, locked
  kWriteInPlace  // a file rewritten in place (preparer file): read-write handle
};

// Opens an existing regular file without following a symbolic link and
// without waiting on a FIFO. For kWrite the writer's lock is taken and the
// file must be writable: the owner's write bit set (a write-protected file
// stays untouched even for the superuser) and the user allowed to write
// the file and its directory. Returns the handle, or -1 with *problem set;
// *st receives the file's status.
int filOpen(const char* path, FileAccess access, struct stat* st, FileProblem* problem);

// read and write until `count` bytes; a short count only at the end of the
// file (read) or -1 on an error.
ssize_t filReadAll(int fd, void* buffer, size_t count, off_t at);
bool filWriteAll(int fd, const void* buffer, size_t count, off_t at);

// Replaces (or creates, with `exclusive` only when nothing stands under the
// name yet) the file `path` with `bytes`: a new copy is written beside it
// under a temporary name, locked, given the mode and owner of `like` (owner
// only, 0600, without it), flushed, renamed into place and the directory
// flushed. At every moment the name holds either the old
// file or the whole new one. Returns the new file's handle (read-only,
// holding the writer's lock), or -1 with errno set; on failure nothing under
// `path` changed and the temporary copy is gone.
int filReplace(const char* path, const uint8_t* bytes, size_t size, const struct stat* like,
               bool exclusive);

// The temporary names of `path`: "<path>.~<process id>", so that a later
// run recognises them. RemoveStale removes those of `path` whose process
// is gone (or is this one and not writing them now).
std::string filTempName(const char* path);
// The directory a path names its file in: "." for a bare name.
std::string filDirectoryOf(const char* path);
void filRemoveStale(const char* path);

// Whether the file `path` may be written (owner's write bit, the user's
// right to write it and its directory).
bool filWritable(const char* path, const struct stat& st);
