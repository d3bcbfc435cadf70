// Files in memory: a name maps to a file (its bytes, mode, owner, identity
// and the handle that holds its writer's lock); a handle is an open file of
// its own, so that a renamed or removed file stays readable through it, as
// on a POSIX system. Handles are numbered far above any real descriptor,
// so that one handed by mistake to a system call fails rather than reaching
// a real file.
#include "storage/file_ops_memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

struct MemoryFile {
  std::string bytes;
  mode_t mode = 0600;
  uid_t owner = 0;
  gid_t group = 0;
  ino_t inode = 0;
  int lockedBy = -1;  // the handle holding the writer's lock
};

struct Handle {
  std::shared_ptr<MemoryFile> file;  // nullptr: a directory, or a free slot
  bool used = false;
  bool writable = false;
};

constexpr int kFirstHandle = 1 << 24;
constexpr dev_t kDevice = 0x95;  // one device for all of them

struct Files {
  std::unordered_map<std::string, std::shared_ptr<MemoryFile>> names;
  std::vector<Handle> handles;
  ino_t nextInode = 1;
};

Files& State() {
  static Files files;
  return files;
}

Handle* HandleOf(int fd) {
  std::vector<Handle>& handles = State().handles;
  if (fd < kFirstHandle || fd - kFirstHandle >= static_cast<int>(handles.size())) return nullptr;
  Handle* h = &handles[static_cast<size_t>(fd - kFirstHandle)];
  return h->used ? h : nullptr;
}

// The file behind an open handle; nullptr with EBADF (a directory too).
MemoryFile* FileOf(int fd) {
  Handle* h = HandleOf(fd);
  if (h == nullptr || h->file == nullptr) {
    errno = EBADF;
    return nullptr;
  }
  return h->file.get();
}

// The handle of a file that may be written; nullptr with EBADF.
MemoryFile* WritableFileOf(int fd) {
  MemoryFile* f = FileOf(fd);
  if (f != nullptr && !HandleOf(fd)->writable) {
    errno = EBADF;
    return nullptr;
  }
  return f;
}

MemoryFile* Named(const char* path) {
  auto it = State().names.find(path);
  return it == State().names.end() ? nullptr : it->second.get();
}

int NewHandle(std::shared_ptr<MemoryFile> file, bool writable) {
  std::vector<Handle>& handles = State().handles;
  size_t slot = 0;
  while (slot < handles.size() && handles[slot].used) ++slot;
  if (slot == handles.size()) handles.emplace_back();
  handles[slot] = Handle{std::move(file), true, writable};
  return kFirstHandle + static_cast<int>(slot);
}

void Describe(const MemoryFile& f, struct stat* st) {
  std::memset(st, 0, sizeof *st);
  st->st_mode = static_cast<mode_t>(S_IFREG | (f.mode & 07777));
  st->st_size = static_cast<off_t>(f.bytes.size());
  st->st_ino = f.inode;
  st->st_dev = kDevice;
  st->st_nlink = 1;
  st->st_uid = f.owner;
  st->st_gid = f.group;
}

int MemOpen(const char* path, int flags, mode_t mode) {
  MemoryFile* existing = Named(path);
  if (flags & O_DIRECTORY) {
    if (existing != nullptr) {
      errno = ENOTDIR;
      return -1;
    }
    return NewHandle(nullptr, false);
  }
  const bool writable = (flags & O_ACCMODE) != O_RDONLY;
  if (existing != nullptr) {
    if ((flags & O_CREAT) && (flags & O_EXCL)) {
      errno = EEXIST;
      return -1;
    }
    if (writable && (existing->mode & S_IWUSR) == 0) {
      errno = EACCES;
      return -1;
    }
    if ((flags & O_TRUNC) && writable) existing->bytes.clear();
    return NewHandle(State().names[path], writable);
  }
  if (!(flags & O_CREAT)) {
    errno = ENOENT;
    return -1;
  }
  auto file = std::make_shared<MemoryFile>();
  file->mode = mode & 07777;
  file->owner = geteuid();
#ifdef _WIN32
  file->group = 0;  // no groups there
#else
  file->group = getegid();
#endif
  file->inode = State().nextInode++;
  State().names[path] = file;
  return NewHandle(std::move(file), writable);
}

int MemClose(int fd) {
  Handle* h = HandleOf(fd);
  if (h == nullptr) {
    errno = EBADF;
    return -1;
  }
  if (h->file != nullptr && h->file->lockedBy == fd) h->file->lockedBy = -1;
  *h = Handle{};
  return 0;
}

ssize_t MemRead(int fd, void* buffer, size_t count, off_t at) {
  MemoryFile* f = FileOf(fd);
  if (f == nullptr) return -1;
  if (at < 0) {
    errno = EINVAL;
    return -1;
  }
  const size_t from = static_cast<size_t>(at);
  if (from >= f->bytes.size()) return 0;
  const size_t n = std::min(count, f->bytes.size() - from);
  std::memcpy(buffer, f->bytes.data() + from, n);
  return static_cast<ssize_t>(n);
}

ssize_t MemWrite(int fd, const void* buffer, size_t count, off_t at) {
  MemoryFile* f = WritableFileOf(fd);
  if (f == nullptr) return -1;
  if (at < 0) {
    errno = EINVAL;
    return -1;
  }
  const size_t from = static_cast<size_t>(at);
  if (f->bytes.size() < from + count) f->bytes.resize(from + count, '\0');
  std::memcpy(f->bytes.data() + from, buffer, count);
  return static_cast<ssize_t>(count);
}

int MemSync(int fd) {
  if (HandleOf(fd) == nullptr) {
    errno = EBADF;
    return -1;
  }
  return 0;
}

int MemResize(int fd, off_t length) {
  MemoryFile* f = WritableFileOf(fd);
  if (f == nullptr) return -1;
  if (length < 0) {
    errno = EINVAL;
    return -1;
  }
  f->bytes.resize(static_cast<size_t>(length), '\0');
  return 0;
}

int MemRename(const char* from, const char* to) {
  auto& names = State().names;
  auto it = names.find(from);
  if (it == names.end()) {
    errno = ENOENT;
    return -1;
  }
  if (std::strcmp(from, to) == 0) return 0;
  std::shared_ptr<MemoryFile> file = it->second;
  names.erase(it);
  names[to] = std::move(file);
  return 0;
}

int MemLink(const char* from, const char* to) {
  auto& names = State().names;
  auto it = names.find(from);
  if (it == names.end()) {
    errno = ENOENT;
    return -1;
  }
  if (names.count(to) != 0) {
    errno = EEXIST;
    return -1;
  }
  std::shared_ptr<MemoryFile> file = it->second;
  names[to] = std::move(file);
  return 0;
}

int MemRemove(const char* path) {
  if (State().names.erase(path) == 0) {
    errno = ENOENT;
    return -1;
  }
  return 0;
}

int MemLock(int fd) {
  MemoryFile* f = FileOf(fd);
  if (f == nullptr) return -1;
  if (f->lockedBy >= 0 && f->lockedBy != fd) {
    errno = EWOULDBLOCK;
    return -1;
  }
  f->lockedBy = fd;
  return 0;
}

int MemStatus(int fd, struct stat* st) {
  Handle* h = HandleOf(fd);
  if (h == nullptr) {
    errno = EBADF;
    return -1;
  }
  if (h->file == nullptr) {
    std::memset(st, 0, sizeof *st);
    st->st_mode = S_IFDIR | 0700;
    st->st_dev = kDevice;
    return 0;
  }
  Describe(*h->file, st);
  return 0;
}

int MemPathStatus(const char* path, struct stat* st) {
  MemoryFile* f = Named(path);
  if (f == nullptr) {
    errno = ENOENT;
    return -1;
  }
  Describe(*f, st);
  return 0;
}

// Files by their owner's bits; a name that is no file is a directory this
// user may use.
int MemAccess(const char* path, int mode, bool /*follow*/) {
  MemoryFile* f = Named(path);
  if (f == nullptr) return 0;
  if (((mode & R_OK) && !(f->mode & S_IRUSR)) || ((mode & W_OK) && !(f->mode & S_IWUSR)) ||
      ((mode & X_OK) && !(f->mode & S_IXUSR))) {
    errno = EACCES;
    return -1;
  }
  return 0;
}

int MemSetMode(int fd, mode_t mode) {
  MemoryFile* f = FileOf(fd);
  if (f == nullptr) return -1;
  f->mode = mode & 07777;
  return 0;
}

int MemSetOwner(int fd, uid_t owner, gid_t group) {
  MemoryFile* f = FileOf(fd);
  if (f == nullptr) return -1;
  f->owner = owner;
  f->group = group;
  return 0;
}

int MemSetBlocking(int fd) { return MemSync(fd); }

int MemListNames(const char* directory, void (*each)(const char*, void*), void* context) {
  std::vector<std::string> found;
  for (const auto& [name, file] : State().names)
    if (filDirectoryOf(name.c_str()) == directory) found.push_back(name.substr(name.rfind('/') + 1));
  for (const std::string& name : found) each(name.c_str(), context);
  return 0;
}

}  // namespace

const FileOps kMemoryFileOps = {MemOpen,   MemClose,      MemRead,   MemWrite,   MemSync,
                                MemResize, MemRename,     MemLink,   MemRemove,  MemLock,
                                MemStatus, MemPathStatus, MemAccess, MemSetMode, MemSetOwner,
                                MemSetBlocking, MemListNames};

void MemoryFilesClear() { State().names.clear(); }

const std::string* MemoryFileBytes(const char* path) {
  MemoryFile* f = Named(path);
  return f ? &f->bytes : nullptr;
}
