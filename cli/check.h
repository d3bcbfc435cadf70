// The block-by-block check of a return file, made on its raw bytes (never
// through the storage layer's fatal paths, and never writing): the length
// and header, every check word of the blocks in use, the key index chain
// and its order, each record's chain of sub-records decoded to its end, the
// free chain, and the blocks that nothing reaches. Every problem is listed;
// the check does not stop at the first.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct FileCheck {
  std::vector<std::string> problems;
  int blocks = 0;       // whole blocks in the file
  int records = 0;      // index entries
  int indexBlocks = 0;  // blocks of the index chain, block 1 included
  int freeBlocks = 0;
};

FileCheck CheckBlockFile(const std::vector<uint8_t>& bytes);
