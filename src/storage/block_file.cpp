// Block file operations on the process-wide BlockFile. Positions are
// (n - 1) x 256; the file's length is always a whole number of blocks and
// "next block" is one past the last. Block numbers from the file (free links,
// the header's next block) are range-checked before use, so a damaged file
// ends in a numbered error rather than in overwriting block 1 or a live block.
//
// Changes go to the pending blocks and the header image; reads see them
// first. A commit assembles the whole new file (the blocks on disk with the
// pending ones over them, block 1 from the header image) and hands it to
// filReplace. Before the first change after opening, the free chain is
// checked against every block the index and the records use.
#include "storage/block_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "storage/crc16.h"
#include "storage/io_error.h"
#include "storage/used_blocks.h"

BlockFile g_blockFile;

namespace {

BlockFile& F = g_blockFile;
using FileBlock = BlockFile::Pending;

uint16_t NextBlock() { return HeaderField(kHdrNextBlock); }

off_t Position(uint32_t n) { return static_cast<off_t>(n - 1) * kBlockSize; }

void Seal(uint8_t* buffer) { Put16(buffer + kBlockPayload, Crc16(buffer, kBlockPayload)); }
bool SealOk(const uint8_t* buffer) { return Get16(buffer + kBlockPayload) == Crc16(buffer, kBlockPayload); }

// An all-zero block passes its check word (the CRC of zeros is 0), yet no
// header, index block or sub-record is ever all zeros.
bool AllZero(const uint8_t* buffer) {
  static constexpr uint8_t kZeros[kBlockSize] = {};
  return std::memcmp(buffer, kZeros, kBlockSize) == 0;
}

// Block n as the save sees it, without any check: false on a read error.
bool ReadRaw(uint16_t n, uint8_t* buffer) {
  auto it = F.pending.find(n);
  if (it != F.pending.end()) {
    std::memcpy(buffer, it->second.bytes.data(), kBlockSize);
    return true;
  }
  if (n > F.fileBlocks) {  // grown by this save and not written yet
    std::memset(buffer, 0, kBlockSize);
    return true;
  }
  return filReadAll(F.handle, buffer, kBlockSize, Position(n)) == kBlockSize;
}

// Whether block n already holds buffer's data bytes: written so in this
// save, or so on disk with a sound check word.
bool SameAsSaved(uint16_t n, const uint8_t* buffer) {
  if (auto it = F.pending.find(n); it != F.pending.end())
    return it->second.written && std::memcmp(it->second.bytes.data(), buffer, kBlockPayload) == 0;
  uint8_t saved[kBlockSize];
  return n <= F.fileBlocks && filReadAll(F.handle, saved, kBlockSize, Position(n)) == kBlockSize &&
         std::memcmp(saved, buffer, kBlockPayload) == 0 && SealOk(saved);
}

void Stage(uint16_t n, const uint8_t* buffer, bool written) {
  FileBlock& block = F.pending[n];
  std::memcpy(block.bytes.data(), buffer, kBlockSize);
  block.written = written;
}

bool PayloadZero(const uint8_t* buffer) {
  static constexpr uint8_t kZeros[kBlockPayload] = {};
  return std::memcmp(buffer, kZeros, kBlockPayload) == 0;
}

// Reads the free link stored in the first two bytes of free block b.
uint16_t ReadFreeLink(uint16_t b) {
  uint8_t block[kBlockSize];
  if (!ReadRaw(b, block)) IoError("1310: Can't allocate record");
  return Get16(block);
}

bool FreeLinkInRange(uint32_t b) { return b >= 2 && b < NextBlock(); }

// Walks the free chain once per opening, before the first change: every
// link must lie inside the file and not be block 1, no block may appear
// twice (a chain that loops would hand out a live block), and no block on
// it may be one that the index or a record uses.
void CheckFreeChain() {
  if (F.freeMapBuilt) return;
  std::vector<uint8_t> used(NextBlock(), 0);
  MarkUsedBlocks(&used);
  F.freeMap.assign(NextBlock(), 0);
  for (uint16_t b = HeaderField(kHdrFreeHead); b != 0; b = ReadFreeLink(b)) {
    if (!FreeLinkInRange(b)) IoError("1310: Can't allocate record");
    if (F.freeMap[b]) IoError("1311: Free chain loops at record %d", b);
    if (used[b]) IoError("1313: Free chain reaches used record %d", b);
    F.freeMap[b] = 1;
  }
  F.freeMapBuilt = true;
}

void Commit() {
  if (F.handle < 0) return;
  Seal(F.header);
  if (F.pending.empty() && std::memcmp(F.header, F.committed, kBlockSize) == 0) return;
  const uint32_t blocks = NextBlock() - 1u;
  std::vector<uint8_t> image(static_cast<size_t>(blocks) * kBlockSize, 0);
  const size_t kept = static_cast<size_t>(std::min(blocks, F.fileBlocks)) * kBlockSize;
  if (filReadAll(F.handle, image.data(), kept, 0) != static_cast<ssize_t>(kept)) {
    IoError("1211: Can't read record %d", 1);
  }
  for (auto& [n, block] : F.pending) {
    if (block.written) Seal(block.bytes.data());
    if (n <= blocks) std::memcpy(&image[Position(n)], block.bytes.data(), kBlockSize);
  }
  std::memcpy(image.data(), F.header, kBlockSize);
  struct stat like = {};
  like.st_mode = F.mode;
  like.st_uid = F.owner;
  like.st_gid = F.group;
  int fd = filReplace(F.path.c_str(), image.data(), image.size(), &like, false);
  if (fd < 0) {
    int error = errno;
    if (error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO) {
      IoError("1221: Can't write record %d (disk probably full)", static_cast<int>(blocks));
    }
    IoError("1222: Can't replace the file, error %d", error);
  }
  Files().close(F.handle);
  F.handle = fd;
  struct stat st;
  if (Files().status(fd, &st) == 0) {
    F.device = static_cast<uint64_t>(st.st_dev);
    F.inode = static_cast<uint64_t>(st.st_ino);
  }
  F.fileBlocks = blocks;
  F.pending.clear();
  std::memcpy(F.committed, F.header, kBlockSize);
}

// Every changing operation runs inside one of these; the outermost commits.
void Enter() {
  if (F.handle < 0 || !F.writable) IoError("1223: Can't write record %d, file open for reading", 1);
  ++F.depth;
  CheckFreeChain();
}

void Leave() {
  if (F.depth > 0 && --F.depth == 0) Commit();
}

void SetHeader(int offset, uint32_t value) { Put16(F.header + offset, value); }

// The image of block 1 of a new file: an empty index, next block 2.
void NewHeader(uint8_t* header) {
  std::memset(header, 0, kBlockSize);
  Put16(header + kHdrNextBlock, 2);
  Seal(header);
}

int Open(const char* name, bool write, bool create) {
  blkClose();
  F.problem = FileProblem::kNone;
  struct stat st = {};
  bool created = false;
  int fd = -1;
  for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
    fd = filOpen(name, write ? FileAccess::kWrite : FileAccess::kRead, &st, &F.problem);
    if (fd >= 0 || F.problem != FileProblem::kMissing || !create) break;
    // A new file appears whole or not at all, and never over one that
    // another program has just made.
    uint8_t header[kBlockSize];
    NewHeader(header);
    fd = filReplace(name, header, kBlockSize, nullptr, true);
    if (fd >= 0) {
      created = true;
      F.problem = FileProblem::kNone;
      if (Files().status(fd, &st) != 0) st = {};
    } else if (errno != EEXIST) {
      F.problem = FileProblem::kFailed;
      return 0;
    }
  }
  if (fd < 0) return 0;
  F.handle = fd;
  F.open = true;
  F.writable = write;
  F.path = name;
  F.mode = created ? 0600 : (st.st_mode & 07777);
  F.owner = st.st_uid;
  F.group = st.st_gid;
  F.fileBlocks = static_cast<uint32_t>(st.st_size / kBlockSize);
  // Reopening the same file keeps the records read from it valid; any other
  // file (or a new one) starts a new serial.
  if (created || static_cast<uint64_t>(st.st_dev) != F.device ||
      static_cast<uint64_t>(st.st_ino) != F.inode) {
    ++F.serial;
  }
  F.device = static_cast<uint64_t>(st.st_dev);
  F.inode = static_cast<uint64_t>(st.st_ino);
  std::snprintf(F.name, sizeof F.name, "%s", name);
  F.cursorNode = F.header;
  F.cursorBlock = 1;
  F.cursorEntry = 0;
  F.walkSteps = 0;
  if (write) filRemoveStale(name);
  if (filReadAll(fd, F.header, kBlockSize, 0) != kBlockSize) IoError("1211: Can't read record %d", 1);
  std::memcpy(F.committed, F.header, kBlockSize);
  if (!SealOk(F.header) || AllZero(F.header)) IoError("1212: CRC error in record %d", 1);
  uint16_t next = NextBlock();
  if (next < 2 || next >= kBlockLimit || st.st_size < Position(next)) {
    IoError("1213: Header points past end, next record %d", next);
  }
  if (HeaderField(kHdrEntryCount) > 30) IoError("1214: Index chain error in record %d", 1);
  return 1;
}

}  // namespace

bool blkIsOpen() { return F.handle >= 0; }

void blkClose() {
  if (F.open && F.handle >= 0) {
    Files().close(F.handle);
    F.handle = -1;
  }
  F.pending.clear();
  F.depth = 0;
  F.writable = false;
  F.freeMapBuilt = false;
  F.freeMap.clear();
}

int blkOpen(const char* name, int create) { return Open(name, true, create != 0); }

int blkOpenRead(const char* name) { return Open(name, false, false); }

void blkBegin() { ++F.depth; }

void blkCommit() {
  if (F.depth > 0) Leave();
}

void blkAbandon() {
  F.pending.clear();
  F.depth = 0;
  std::memcpy(F.header, F.committed, kBlockSize);
  F.cursorNode = F.header;
  F.cursorBlock = 1;
  F.cursorEntry = 0;
  F.freeMapBuilt = false;
  F.freeMap.clear();
}

void blkRead(uint16_t n, uint8_t* buffer) {
  if (n == 1) {
    std::memcpy(buffer, F.header, kBlockSize);
    return;
  }
  // Block 0 and blocks past the end are not in the file.
  if (F.handle < 0 || n == 0 || n >= NextBlock()) IoError("1210: Can't lseek record %d", n);
  // A block this save wrote: its check word is not given yet (all-zero data
  // would be sealed as an all-zero block).
  if (auto it = F.pending.find(n); it != F.pending.end() && it->second.written) {
    if (PayloadZero(it->second.bytes.data())) IoError("1212: CRC error in record %d", n);
    std::memcpy(buffer, it->second.bytes.data(), kBlockSize);
    return;
  }
  // A short read leaves stale bytes in the buffer; it counts as a failed read.
  if (!ReadRaw(n, buffer)) IoError("1211: Can't read record %d", n);
  if (!SealOk(buffer) || AllZero(buffer)) IoError("1212: CRC error in record %d", n);
}

void blkWrite(uint16_t n, uint8_t* buffer) {
  if (F.handle < 0 || n == 0 || n >= kBlockLimit) IoError("1220: Can't lseek record %d", n);
  Enter();
  if (n == 1) {
    if (buffer != F.header) std::memcpy(F.header, buffer, kBlockSize);
  } else if (!SameAsSaved(n, buffer)) {
    Stage(n, buffer, true);
  }
  if (n >= NextBlock()) {
    SetHeader(kHdrNextBlock, n + 1u);
    if (F.freeMapBuilt) F.freeMap.resize(n + 1u, 0);
  }
  Leave();
}

uint16_t blkAlloc() {
  Enter();
  uint16_t b = HeaderField(kHdrFreeHead);
  if (b == 0) {
    b = NextBlock();
    if (b < 2 || b >= kBlockLimit) IoError("1310: Can't allocate record");
    // The new block is zero-filled, as the grown file would be.
    F.pending[b] = {};
    F.freeMap.resize(b + 1u, 0);
    SetHeader(kHdrNextBlock, b + 1u);
    Leave();
    return b;
  }
  if (!FreeLinkInRange(b)) IoError("1310: Can't allocate record");
  uint16_t link = ReadFreeLink(b);
  if (link != 0 && (!FreeLinkInRange(link) || !F.freeMap[link])) IoError("1310: Can't allocate record");
  F.freeMap[b] = 0;
  SetHeader(kHdrFreeHead, link);
  Leave();
  return b;
}

void blkFree(uint16_t b) {
  Enter();
  // Freeing block 1, a block outside the file or a block already free would
  // corrupt the chain.
  uint8_t block[kBlockSize];
  if (!FreeLinkInRange(b) || F.freeMap[b] || !ReadRaw(b, block)) IoError("1312: Can't free record %d", b);
  // Only the link changes; the rest, check word included, stays as it was
  // (the check word of its data when this save wrote it).
  if (auto it = F.pending.find(b); it != F.pending.end() && it->second.written) Seal(block);
  Put16(block, HeaderField(kHdrFreeHead));
  Stage(b, block, false);
  F.freeMap[b] = 1;
  SetHeader(kHdrFreeHead, b);
  Leave();
}
