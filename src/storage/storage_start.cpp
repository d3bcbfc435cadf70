// Registers the block file's exit handler once, then reads the options.
#include "storage/storage_start.h"

#include <cstdlib>

#include "storage/block_file.h"
#include "storage/options.h"

void StartStorage() {
  static bool registered = false;
  if (!registered) {
    std::atexit(blkClose);
    registered = true;
  }
  GetOpt();
}
