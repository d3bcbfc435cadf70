// makemisc: makes the shipped "TMISC.DAT", the block file that keeps the
// order blank, empty as the storage layer creates it (a header block and
// no records).
//
// Usage: makemisc OUTDIR
#include <unistd.h>

#include <cstdio>

#include "storage/block_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makemisc OUTDIR\n");
    return 1;
  }
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  const char* name = "TMISC.DAT";
  unlink(name);
  if (!blkOpen(name, 1)) {
    std::fprintf(stderr, "makemisc: cannot create %s/%s\n", argv[1], name);
    return 1;
  }
  blkClose();
  return 0;
}
