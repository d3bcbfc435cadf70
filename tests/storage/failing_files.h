// A file layer for tests, put in place of the system's while it lives: it
// counts the operations (every open, read, write, flush, resize, rename,
// link, removal and lock; closing is not counted) and can make the Nth one
// fail with an error number, or stop there as a killed process stops (it
// throws FilesStopped; whatever was written before stays on disk, nothing
// after it happens). A failing write first writes half of its bytes, as a
// disk that fills up does. On destruction the files it opened and that are
// still open are closed, as the system closes a killed process's files,
// which also drops their locks.
#pragma once
#include <cerrno>
#include <set>

#include "storage/block_file.h"
#include "storage/file_layer.h"

struct FilesStopped {};

class FailingFiles {
 public:
  enum class Mode { kCount, kFail, kStop };

  // Counts only.
  FailingFiles() : FailingFiles(Mode::kCount, 0) {}
  FailingFiles(Mode mode, int target, int error = EIO) {
    State& s = Get();
    s = State{};
    s.mode = mode;
    s.target = target;
    s.error = error;
    previous_ = SetFileOps(&kOps);
  }
  ~FailingFiles() {
    // The block file's handle first, so that it is not closed twice.
    blkClose();
    SetFileOps(previous_);
    for (int fd : Get().open) kSystemFileOps.close(fd);
    Get().open.clear();
  }
  FailingFiles(const FailingFiles&) = delete;
  FailingFiles& operator=(const FailingFiles&) = delete;

  static int Count() { return Get().count; }
  // True once the chosen operation has failed or stopped.
  static bool Hit() { return Get().hit; }

 private:
  struct State {
    Mode mode = Mode::kCount;
    int target = 0;
    int error = EIO;
    int count = 0;
    bool hit = false;
    std::set<int> open;
  };
  static State& Get() {
    static State state;
    return state;
  }
  // Counts one operation; true when it must fail (errno set).
  static bool Fails() {
    State& s = Get();
    if (++s.count != s.target || s.mode == Mode::kCount) return false;
    s.hit = true;
    if (s.mode == Mode::kStop) throw FilesStopped{};
    errno = s.error;
    return true;
  }

  static int Open(const char* path, int flags, mode_t mode) {
    if (Fails()) return -1;
    int fd = kSystemFileOps.open(path, flags, mode);
    if (fd >= 0) Get().open.insert(fd);
    return fd;
  }
  static int Close(int fd) {
    Get().open.erase(fd);
    return kSystemFileOps.close(fd);
  }
  static ssize_t Read(int fd, void* b, size_t n, off_t at) {
    return Fails() ? -1 : kSystemFileOps.read(fd, b, n, at);
  }
  static ssize_t Write(int fd, const void* b, size_t n, off_t at) {
    State& s = Get();
    if (s.mode == Mode::kFail && s.count + 1 == s.target && n > 1) {
      kSystemFileOps.write(fd, b, n / 2, at);
    }
    return Fails() ? -1 : kSystemFileOps.write(fd, b, n, at);
  }
  static int Sync(int fd) { return Fails() ? -1 : kSystemFileOps.sync(fd); }
  static int Resize(int fd, off_t length) { return Fails() ? -1 : kSystemFileOps.resize(fd, length); }
  static int Rename(const char* a, const char* b) { return Fails() ? -1 : kSystemFileOps.rename(a, b); }
  static int Link(const char* a, const char* b) { return Fails() ? -1 : kSystemFileOps.link(a, b); }
  static int Remove(const char* path) { return Fails() ? -1 : kSystemFileOps.remove(path); }
  static int Lock(int fd) { return Fails() ? -1 : kSystemFileOps.lock(fd); }

  // What a file's status and names tell is not an operation that fails.
  static int Status(int fd, struct stat* st) { return kSystemFileOps.status(fd, st); }
  static int PathStatus(const char* path, struct stat* st) { return kSystemFileOps.pathStatus(path, st); }
  static int Access(const char* path, int mode, bool follow) { return kSystemFileOps.access(path, mode, follow); }
  static int SetMode(int fd, mode_t mode) { return kSystemFileOps.setMode(fd, mode); }
  static int SetOwner(int fd, uid_t owner, gid_t group) { return kSystemFileOps.setOwner(fd, owner, group); }
  static int SetBlocking(int fd) { return kSystemFileOps.setBlocking(fd); }
  static int ListNames(const char* directory, void (*each)(const char*, void*), void* context) {
    return kSystemFileOps.listNames(directory, each, context);
  }

  static constexpr FileOps kOps = {Open,   Close,      Read,   Write,   Sync,     Resize,      Rename,
                                   Link,   Remove,     Lock,   Status,  PathStatus, Access,    SetMode,
                                   SetOwner, SetBlocking, ListNames};
  const FileOps* previous_;
};
