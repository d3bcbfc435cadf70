// filCopy: the target locked (when it exists), the source read whole, then
// one filReplace. The copy is owner-only like every new return.
#include "storage/file_copy.h"

#include <sys/stat.h>

#include <vector>

#include "storage/block_file.h"

CopyResult filCopy(const char* from, const char* to, FileProblem* problem) {
  struct stat st;
  int target = filOpen(to, FileAccess::kWrite, &st, problem);
  if (target < 0 && *problem != FileProblem::kMissing) return CopyResult::kTargetProblem;
  const bool exists = target >= 0;
  CopyResult result = CopyResult::kDone;
  int source = filOpen(from, FileAccess::kRead, &st, problem);
  if (source < 0) {
    result = CopyResult::kSourceProblem;
  } else {
    *problem = FileProblem::kNone;
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    ssize_t got = filReadAll(source, bytes.data(), bytes.size(), 0);
    uint8_t beyond;
    bool whole = got == static_cast<ssize_t>(bytes.size()) && bytes.size() % kBlockSize == 0 &&
                 filReadAll(source, &beyond, 1, st.st_size) == 0;
    Files().close(source);
    int copy = whole ? filReplace(to, bytes.data(), bytes.size(), nullptr, !exists) : -1;
    if (copy < 0) result = CopyResult::kCopyError;
    else Files().close(copy);
  }
  if (exists) Files().close(target);
  return result;
}
