// Copying a block file byte for byte under a new name, as one replacement:
// the new name holds either what it held before or the whole copy, never a
// part of it. A target that exists must be writable and not in use by
// another program; its lock is held until the copy has replaced it.
#pragma once
#include "storage/file_layer.h"

enum class CopyResult : uint8_t {
  kDone,
  kSourceProblem,  // the source cannot be opened for reading (*problem tells why)
  kTargetProblem,  // the target cannot be replaced (*problem tells why)
  kCopyError,      // a read error, a source that is not whole blocks, a failed write
};

CopyResult filCopy(const char* from, const char* to, FileProblem* problem);
