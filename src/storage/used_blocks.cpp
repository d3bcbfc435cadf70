// The walk behind MarkUsedBlocks: the index chain from block 1, then each
// entry's chain of sub-records. Both walks are bounded by the number of
// blocks in the file, so a looping chain ends.
#include "storage/used_blocks.h"

#include <cstring>

#include "storage/block_file.h"
#include "storage/key_index.h"
#include "storage/record.h"

namespace {

constexpr int kSubSequence = 6;
constexpr int kSubNext = 7;

bool InFile(uint32_t b, const std::vector<uint8_t>& used) { return b >= 2 && b < used.size(); }

void MarkRecord(const uint8_t* entry, std::vector<uint8_t>* used) {
  uint8_t block[kBlockSize];
  uint16_t b = Get16(entry + kKeySize);
  for (int sequence = 0; sequence < kMaxSubRecords && InFile(b, *used) && !(*used)[b]; ++sequence) {
    blkRead(b, block);
    if (std::memcmp(block, entry, kKeySize) != 0 || block[kSubSequence] != '0' + sequence) return;
    (*used)[b] = 1;
    b = Get16(block + kSubNext);
  }
}

}  // namespace

void MarkUsedBlocks(std::vector<uint8_t>* used) {
  if (used->size() > 1) (*used)[1] = 1;
  std::vector<std::vector<uint8_t>> entries;
  uint8_t node[kBlockSize];
  blkRead(1, node);
  for (size_t steps = 0; steps < used->size(); ++steps) {
    int count = Get16(node + 2);
    if (count > kEntriesPerBlock) count = kEntriesPerBlock;
    for (int i = 0; i < count; ++i) {
      const uint8_t* slot = node + kFirstEntry + kEntrySize * i;
      entries.emplace_back(slot, slot + kEntrySize);
    }
    uint16_t link = Get16(node);
    if (!InFile(link, *used) || (*used)[link]) break;
    (*used)[link] = 1;
    blkRead(link, node);
  }
  for (const std::vector<uint8_t>& entry : entries) MarkRecord(entry.data(), used);
}
