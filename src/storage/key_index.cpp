// Key index walks over the block file. Index blocks other than block 1 are
// read into the one node buffer. Every link followed is counted against the
// number of blocks in the file, and every entry count is checked, so a
// damaged chain that loops or claims more than 30 entries ends in a numbered
// error instead of hanging or reading past a block.
#include "storage/key_index.h"

#include <cstring>
#include <utility>

#include "storage/block_file.h"
#include "storage/io_error.h"

namespace {

BlockFile& F = g_blockFile;

uint8_t* Slot(uint8_t* node, int i) { return node + kFirstEntry + kEntrySize * i; }
uint16_t Count(const uint8_t* node) { return Get16(node + 2); }
uint16_t Link(const uint8_t* node) { return Get16(node); }

void Insert(const uint8_t* given);
int Delete(uint8_t* entry);

[[noreturn]] void ChainError(uint16_t block) { IoError("1214: Index chain error in record %d", block); }

// Makes block 1 the cursor's block and starts a new walk.
uint8_t* StartWalk() {
  F.cursorNode = F.header;
  F.cursorBlock = 1;
  F.cursorEntry = 0;
  F.walkSteps = 0;
  if (Count(F.header) > kEntriesPerBlock) ChainError(1);
  return F.header;
}

// Follows a link of the walk into the node buffer.
uint8_t* Follow(uint16_t link) {
  // A walk longer than the file has blocks, or a link back to block 1, loops.
  if (link == 1 || ++F.walkSteps + 1 >= HeaderField(kHdrNextBlock)) ChainError(link);
  blkRead(link, F.node);
  if (Count(F.node) > kEntriesPerBlock) ChainError(link);
  F.cursorNode = F.node;
  F.cursorBlock = link;
  F.cursorEntry = 0;
  return F.node;
}

}  // namespace

int keyCompare(const uint8_t* wanted, const uint8_t* stored) {
  for (int i = 0; i < kKeySize; ++i) {
    if (wanted[i] != stored[i]) return wanted[i] < stored[i] ? -1 : 1;
    if (wanted[i] == 0) break;
  }
  return 0;
}

int keyFind(uint8_t* entry) {
  uint8_t* node = StartWalk();
  for (;;) {
    int count = Count(node);
    for (int i = 0; i < count; ++i) {
      int c = keyCompare(entry, Slot(node, i));
      if (c <= 0) {
        F.cursorEntry = static_cast<int16_t>(i);
        std::memcpy(entry, Slot(node, i), kEntrySize);
        return c;
      }
    }
    F.cursorEntry = static_cast<int16_t>(count);
    if (Link(node) == 0) return 1;
    node = Follow(Link(node));
  }
}

int keyNext(uint8_t* entry) {
  uint8_t* node = F.cursorNode;
  int i = F.cursorEntry + 1;
  while (i >= Count(node)) {
    F.cursorEntry = static_cast<int16_t>(Count(node));
    if (Link(node) == 0) return 1;
    node = Follow(Link(node));
    i = 0;
  }
  F.cursorEntry = static_cast<int16_t>(i);
  std::memcpy(entry, Slot(node, i), kEntrySize);
  return 0;
}

void keyInsert(const uint8_t* given) {
  blkBegin();
  Insert(given);
  blkCommit();
}

int keyDelete(uint8_t* entry) {
  blkBegin();
  int removed = Delete(entry);
  blkCommit();
  return removed;
}

namespace {

void Insert(const uint8_t* given) {
  uint8_t carried[kEntrySize];
  std::memcpy(carried, given, kEntrySize);
  uint8_t* node = StartWalk();
  bool shifting = false;
  for (;;) {
    int count = Count(node);
    bool changed = false;
    for (int i = 0; i < count; ++i) {
      uint8_t* slot = Slot(node, i);
      F.cursorEntry = static_cast<int16_t>(i);
      int c = keyCompare(carried, slot);
      if (c == 0) {
        std::memcpy(slot, carried, kEntrySize);
        blkWrite(F.cursorBlock, node);
        return;
      }
      if (c < 0) shifting = true;
      if (shifting) {
        uint8_t held[kEntrySize];
        std::memcpy(held, slot, kEntrySize);
        std::memcpy(slot, carried, kEntrySize);
        std::memcpy(carried, held, kEntrySize);
        changed = true;
      }
    }
    uint16_t link = Link(node);
    if (count < kEntriesPerBlock && (shifting || link == 0)) {
      std::memcpy(Slot(node, count), carried, kEntrySize);
      Put16(node + 2, count + 1u);
      F.cursorEntry = static_cast<int16_t>(count);
      blkWrite(F.cursorBlock, node);
      return;
    }
    if (link != 0) {
      if (changed) blkWrite(F.cursorBlock, node);
      node = Follow(link);
      shifting = false;
      continue;
    }
    // Full and last: append a new index block to the chain.
    uint16_t fresh = blkAlloc();
    Put16(node, fresh);
    blkWrite(F.cursorBlock, node);
    std::memset(F.node, 0, sizeof F.node);
    node = F.node;
    F.cursorNode = F.node;
    F.cursorBlock = fresh;
    F.cursorEntry = 0;
  }
}

int Delete(uint8_t* entry) {
  uint8_t* node = StartWalk();
  uint16_t previous = 0;
  for (;;) {
    int count = Count(node);
    for (int i = 0; i < count; ++i) {
      if (keyCompare(entry, Slot(node, i)) != 0) continue;
      std::memcpy(entry, Slot(node, i), kEntrySize);
      std::memmove(Slot(node, i), Slot(node, i + 1), static_cast<size_t>(kEntrySize * (count - 1 - i)));
      Put16(node + 2, count - 1u);
      F.cursorEntry = static_cast<int16_t>(i);
      if (count > 1 || F.cursorBlock == 1) {
        blkWrite(F.cursorBlock, node);
        return 1;
      }
      // A block other than block 1 emptied: unlink it and give it back.
      uint16_t emptied = F.cursorBlock;
      uint16_t after = Link(node);
      uint8_t* before = F.header;
      if (previous != 1) {
        blkRead(previous, F.node);
        before = F.node;
      }
      Put16(before, after);
      blkWrite(previous, before);
      F.cursorNode = before;
      F.cursorBlock = previous;
      F.cursorEntry = static_cast<int16_t>(Count(before));
      blkFree(emptied);
      return 1;
    }
    if (Link(node) == 0) return 0;
    previous = F.cursorBlock;
    node = Follow(Link(node));
  }
}

}  // namespace
