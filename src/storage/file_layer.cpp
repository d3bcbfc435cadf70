// The system's file routines, the safe opening of an existing file, the
// replacement of a file by a renamed copy, and the temporary copies left
// by a run that was killed.
#include "storage/file_layer.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const FileOps* g_ops = &kSystemFileOps;

std::string BaseOf(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool SyncDirectory(const char* path) {
  int fd = g_ops->open(filDirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  bool ok = g_ops->sync(fd) == 0;
  int error = errno;
  g_ops->close(fd);
  errno = error;
  return ok;
}

FileProblem ProblemOfOpen(int error) {
  switch (error) {
    case ENOENT:
      return FileProblem::kMissing;
    case ELOOP:
    case EISDIR:
    case ENXIO:
      return FileProblem::kNotRegular;
    case EACCES:
    case EPERM:
      return FileProblem::kUnreadable;
    case EROFS:
      return FileProblem::kReadOnly;
    default:
      return FileProblem::kFailed;
  }
}

}  // namespace

const FileOps& Files() { return *g_ops; }

const FileOps* SetFileOps(const FileOps* ops) {
  const FileOps* previous = g_ops;
  g_ops = ops ? ops : &kSystemFileOps;
  return previous;
}

bool filWritable(const char* path, const struct stat& st) {
  return (st.st_mode & S_IWUSR) != 0 && g_ops->access(path, W_OK, true) == 0 &&
         g_ops->access(filDirectoryOf(path).c_str(), W_OK | X_OK, true) == 0;
}

int filOpen(const char* path, FileAccess access, struct stat* st, FileProblem* problem) {
  *problem = FileProblem::kNone;
  const int mode = access == FileAccess::kWriteInPlace ? O_RDWR : O_RDONLY;
  // A name replaced between the opening and the lock is opened again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = g_ops->open(path, mode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
      *problem = ProblemOfOpen(errno);
      // A file that may be read but not written in place.
      if (*problem == FileProblem::kUnreadable && mode == O_RDWR &&
          g_ops->access(path, R_OK, false) == 0) {
        *problem = FileProblem::kReadOnly;
      }
      return -1;
    }
    if (g_ops->status(fd, st) != 0 || !S_ISREG(st->st_mode)) {
      *problem = S_ISREG(st->st_mode) ? FileProblem::kFailed : FileProblem::kNotRegular;
      g_ops->close(fd);
      return -1;
    }
    // Regular files never block; reads of a slow device would.
    g_ops->setBlocking(fd);
    if (access == FileAccess::kRead) return fd;
    if (!filWritable(path, *st)) {
      *problem = FileProblem::kReadOnly;
      g_ops->close(fd);
      return -1;
    }
    if (g_ops->lock(fd) != 0) {
      *problem = errno == EWOULDBLOCK ? FileProblem::kInUse : FileProblem::kFailed;
      int error = errno;
      g_ops->close(fd);
      errno = error;
      return -1;
    }
    struct stat now;
    if (g_ops->pathStatus(path, &now) == 0 && SameFile(now, *st)) return fd;
    g_ops->close(fd);
  }
  *problem = FileProblem::kInUse;
  return -1;
}

ssize_t filReadAll(int fd, void* buffer, size_t count, off_t at) {
  size_t got = 0;
  while (got < count) {
    ssize_t r = g_ops->read(fd, static_cast<uint8_t*>(buffer) + got, count - got, at + static_cast<off_t>(got));
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  return static_cast<ssize_t>(got);
}

bool filWriteAll(int fd, const void* buffer, size_t count, off_t at) {
  size_t put = 0;
  while (put < count) {
    ssize_t w = g_ops->write(fd, static_cast<const uint8_t*>(buffer) + put, count - put,
                             at + static_cast<off_t>(put));
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) {
      errno = ENOSPC;
      return false;
    }
    put += static_cast<size_t>(w);
  }
  return true;
}

std::string filDirectoryOf(const char* path) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) return ".";
  if (slash == path) return "/";
  return std::string(path, static_cast<size_t>(slash - path));
}

std::string filTempName(const char* path) { return std::string(path) + ".~" + std::to_string(getpid()); }

int filReplace(const char* path, const uint8_t* bytes, size_t size, const struct stat* like,
               bool exclusive) {
  const mode_t mode = like ? like->st_mode & 07777 : 0600;
  std::string temporary = filTempName(path);
  g_ops->remove(temporary.c_str());  // one of this process's own, left by a failure
  int fd = g_ops->open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  bool placed = false;
  bool ok = g_ops->lock(fd) == 0 && g_ops->setMode(fd, mode) == 0;
  // A file of another owner (the superuser saving a user's return) stays
  // the owner's; where that is not allowed the copy stays this user's.
  if (ok && like && like->st_uid != geteuid() && g_ops->setOwner(fd, like->st_uid, like->st_gid) == 0) {
    g_ops->setMode(fd, mode);
  }
  ok = ok && filWriteAll(fd, bytes, size, 0) && g_ops->sync(fd) == 0;
  if (ok && exclusive) {
    placed = g_ops->link(temporary.c_str(), path) == 0;
    if (placed) {
      int error = errno;
      g_ops->remove(temporary.c_str());
      errno = error;
    }
  } else if (ok) {
    placed = g_ops->rename(temporary.c_str(), path) == 0;
  }
  ok = placed && SyncDirectory(path);
  if (ok) return fd;
  int error = errno;
  g_ops->close(fd);
  if (!placed) g_ops->remove(temporary.c_str());
  errno = error;
  return -1;
}

namespace {

struct StaleSearch {
  std::string prefix, directory;
};

void RemoveIfStale(const char* entry, void* context) {
  const StaleSearch& search = *static_cast<const StaleSearch*>(context);
  const std::string name = entry;
  const std::string& prefix = search.prefix;
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return;
  std::string digits = name.substr(prefix.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return;
  pid_t pid = static_cast<pid_t>(std::atol(digits.c_str()));
  // A live process other than this one may be writing it right now.
  if (pid != getpid() && !(kill(pid, 0) != 0 && errno == ESRCH)) return;
  std::string full = search.directory == "." ? name : search.directory + "/" + name;
  int fd = g_ops->open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) return;
  struct stat st;
  if (g_ops->status(fd, &st) == 0 && S_ISREG(st.st_mode) && g_ops->lock(fd) == 0) g_ops->remove(full.c_str());
  g_ops->close(fd);
}

}  // namespace

void filRemoveStale(const char* path) {
  StaleSearch search{BaseOf(path) + ".~", filDirectoryOf(path)};
  g_ops->listNames(search.directory.c_str(), RemoveIfStale, &search);
}
