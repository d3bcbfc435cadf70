// Block file operations on the process-wide BlockFile. Positions are
// (n - 1) x 256; the file's length is always a whole number of blocks and
// "next block" is one past the last. Block numbers from the file (free links,
// the header's next block) are range-checked before use, so a damaged file
// ends in a numbered error rather than in overwriting block 1 or a live block.
#include "storage/block_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "storage/crc16.h"
#include "storage/io_error.h"

BlockFile g_blockFile;

namespace {

BlockFile& F = g_blockFile;

uint16_t NextBlock() { return HeaderField(kHdrNextBlock); }

off_t Position(uint32_t n) { return static_cast<off_t>(n - 1) * kBlockSize; }

// read() until `count` bytes, end of file or an error; -1 on error.
ssize_t ReadFull(int fd, uint8_t* buffer, size_t count) {
  size_t got = 0;
  while (got < count) {
    ssize_t r = read(fd, buffer + got, count - got);
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  return static_cast<ssize_t>(got);
}

ssize_t WriteFull(int fd, const uint8_t* buffer, size_t count) {
  size_t put = 0;
  while (put < count) {
    ssize_t w = write(fd, buffer + put, count - put);
    if (w < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (w == 0) break;
    put += static_cast<size_t>(w);
  }
  return static_cast<ssize_t>(put);
}

void Seal(uint8_t* buffer) { Put16(buffer + kBlockPayload, Crc16(buffer, kBlockPayload)); }
bool SealOk(const uint8_t* buffer) { return Get16(buffer + kBlockPayload) == Crc16(buffer, kBlockPayload); }

// Sets the file's length to `blocks` blocks and makes the system record it.
void SetLength(uint32_t blocks) {
  if (ftruncate(F.handle, Position(blocks + 1)) != 0 || fsync(F.handle) != 0) {
    IoError("1221: Can't write record %d (disk probably full)", static_cast<int>(blocks));
  }
}

// Reads the free link stored in the first two bytes of free block b.
uint16_t ReadFreeLink(uint16_t b) {
  uint8_t link[2];
  if (lseek(F.handle, Position(b), SEEK_SET) < 0 || ReadFull(F.handle, link, 2) != 2) {
    IoError("1310: Can't allocate record");
  }
  return Get16(link);
}

bool FreeLinkInRange(uint32_t b) { return b >= 2 && b < NextBlock(); }

// Walks the free chain once per opening before the first allocation or
// release: every link must lie inside the file and not be block 1, and no
// block may appear twice (a chain that loops would hand out a live block).
void CheckFreeChain() {
  if (F.freeMapBuilt) return;
  F.freeMap.assign(NextBlock(), 0);
  for (uint16_t b = HeaderField(kHdrFreeHead); b != 0; b = ReadFreeLink(b)) {
    if (!FreeLinkInRange(b)) IoError("1310: Can't allocate record");
    if (F.freeMap[b]) IoError("1311: Free chain loops at record %d", b);
    F.freeMap[b] = 1;
  }
  F.freeMapBuilt = true;
}

void SetHeader(int offset, uint32_t value) {
  Put16(F.header + offset, value);
  blkWrite(1, F.header);
}

}  // namespace

bool blkIsOpen() { return F.handle >= 0; }

void blkClose() {
  if (F.open && F.handle >= 0) {
    close(F.handle);
    F.handle = -1;
  }
  F.freeMapBuilt = false;
  F.freeMap.clear();
}

int blkOpen(const char* name, int create) {
  blkClose();
  int fd = open(name, O_RDWR);
  bool created = false;
  if (fd < 0) {
    if (!create) return 0;
    // Returns hold identification numbers: owner-only, whatever the umask.
    fd = open(name, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return 0;
    fchmod(fd, 0600);
    created = true;
  }
  F.handle = fd;
  F.open = true;
  // Reopening the same file keeps the records read from it valid; any other
  // file (or a new one) starts a new serial.
  struct stat st;
  if (fstat(fd, &st) != 0) st = {};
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
  if (created) {
    std::memset(F.header, 0, sizeof F.header);
    blkWrite(1, F.header);
    return 1;
  }
  if (lseek(fd, 0, SEEK_SET) < 0) IoError("1210: Can't lseek record %d", 1);
  if (ReadFull(fd, F.header, kBlockSize) != kBlockSize) IoError("1211: Can't read record %d", 1);
  if (!SealOk(F.header)) IoError("1212: CRC error in record %d", 1);
  uint16_t next = NextBlock();
  if (next < 2 || next >= kBlockLimit ||
      st.st_size < Position(next)) {
    IoError("1213: Header points past end, next record %d", next);
  }
  if (HeaderField(kHdrEntryCount) > 30) IoError("1214: Index chain error in record %d", 1);
  return 1;
}

void blkRead(uint16_t n, uint8_t* buffer) {
  if (n == 1) {
    std::memcpy(buffer, F.header, kBlockSize);
    return;
  }
  // Block 0 and blocks past the end are not in the file.
  if (F.handle < 0 || n == 0 || n >= NextBlock() || lseek(F.handle, Position(n), SEEK_SET) < 0) {
    IoError("1210: Can't lseek record %d", n);
  }
  // A short read leaves stale bytes in the buffer; it counts as a failed read.
  if (ReadFull(F.handle, buffer, kBlockSize) != kBlockSize) IoError("1211: Can't read record %d", n);
  if (!SealOk(buffer)) IoError("1212: CRC error in record %d", n);
}

void blkWrite(uint16_t n, uint8_t* buffer) {
  if (F.handle < 0 || n == 0 || n >= kBlockLimit || lseek(F.handle, Position(n), SEEK_SET) < 0) {
    IoError("1220: Can't lseek record %d", n);
  }
  Seal(buffer);
  if (WriteFull(F.handle, buffer, kBlockSize) != kBlockSize) {
    IoError("1221: Can't write record %d (disk probably full)", n);
  }
  if (n == 1 && buffer != F.header) std::memcpy(F.header, buffer, kBlockSize);
  if (n >= NextBlock()) {
    Put16(F.header + kHdrNextBlock, n + 1u);
    blkWrite(1, F.header);
    SetLength(n);
    if (F.freeMapBuilt) F.freeMap.resize(n + 1u, 0);
  }
}

uint16_t blkAlloc() {
  CheckFreeChain();
  uint16_t b = HeaderField(kHdrFreeHead);
  if (b == 0) {
    b = NextBlock();
    if (b < 2 || b >= kBlockLimit) IoError("1310: Can't allocate record");
    // The file grows before the header claims the block, so a crash in
    // between never leaves a header pointing past the end.
    SetLength(b);
    F.freeMap.resize(b + 1u, 0);
    SetHeader(kHdrNextBlock, b + 1u);
    return b;
  }
  if (!FreeLinkInRange(b)) IoError("1310: Can't allocate record");
  uint16_t link = ReadFreeLink(b);
  if (link != 0 && (!FreeLinkInRange(link) || !F.freeMap[link])) IoError("1310: Can't allocate record");
  F.freeMap[b] = 0;
  SetHeader(kHdrFreeHead, link);
  return b;
}

void blkFree(uint16_t b) {
  CheckFreeChain();
  // Freeing block 1, a block outside the file or a block already free would
  // corrupt the chain.
  uint8_t link[2];
  Put16(link, HeaderField(kHdrFreeHead));
  if (!FreeLinkInRange(b) || F.freeMap[b] || lseek(F.handle, Position(b), SEEK_SET) < 0 ||
      WriteFull(F.handle, link, 2) != 2) {
    IoError("1312: Can't free record %d", b);
  }
  F.freeMap[b] = 1;
  SetHeader(kHdrFreeHead, b);
}
