// The block file: the one open file of 256-byte blocks numbered from 1, each
// sealed by a CRC-16 check word in bytes 254-255. Block 1 is the header (index
// link, entry count, free head, next block) and the first key-index node; it
// is read once at opening and served from the header image afterwards, and
// every header change is written through at once. Freed blocks form a stack
// linked through their first two bytes. Every failure is fatal (IoError).
//
// Saves are atomic. Changed blocks are held in memory and written together
// as a new copy of the file that replaces the old one by a rename (returns
// are small: a copy costs less than a journal's extra flushes), so after a
// crash, a kill or a full disk the file is the one before the save or the
// one after it. Every operation that changes the file is one save of its
// own unless it runs between blkBegin and blkCommit, which make one save of
// everything in between; a fatal error abandons the save. A file opened for
// writing holds the writer's advisory lock until it is closed.
#pragma once
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "storage/file_layer.h"

constexpr int kBlockSize = 256;
constexpr int kBlockPayload = 254;  // bytes covered by the check word

// Header fields of block 1 (byte offsets).
constexpr int kHdrIndexLink = 0;
constexpr int kHdrEntryCount = 2;
constexpr int kHdrFreeHead = 4;
constexpr int kHdrNextBlock = 6;

// Block numbers stay below this so that "next block" never wraps.
constexpr uint32_t kBlockLimit = 0xFFFF;

struct BlockFile {
  uint8_t header[kBlockSize] = {};  // image of block 1
  uint8_t node[kBlockSize] = {};    // index block other than block 1
  uint8_t* cursorNode = header;     // header or node
  uint16_t cursorBlock = 1;
  int16_t cursorEntry = 0;
  bool open = false;                // set once a file was opened or created
  int handle = -1;                  // -1 when no file is open
  char name[13] = {};
  uint32_t serial = 0;              // counts files opened; descriptors remember it
  uint64_t device = 0, inode = 0;   // identity of the file last opened
  uint32_t walkSteps = 0;           // index links followed by the current walk
  bool freeMapBuilt = false;        // free chain checked since opening
  std::vector<uint8_t> freeMap;     // 1 for every block on the free chain
  bool writable = false;            // opened for writing (locked)
  FileProblem problem = FileProblem::kNone;  // why the last opening failed
  std::string path;                 // the whole name opened
  mode_t mode = 0600;               // kept by every new copy
  uid_t owner = 0;
  gid_t group = 0;
  uint32_t fileBlocks = 0;          // whole blocks in the file on disk
  int depth = 0;                    // open blkBegin scopes and operations
  // A changed block of the save; `written` when it came from blkWrite: its
  // check word is given when the save is written (a freed block keeps its
  // old one, a new one is all zeros).
  struct Pending {
    std::array<uint8_t, 256> bytes;
    bool written = false;
  };
  std::map<uint16_t, Pending> pending;  // changed blocks of the save
  uint8_t committed[256] = {};      // block 1 as on disk
};

extern BlockFile g_blockFile;

inline uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline void Put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline uint16_t HeaderField(int offset) { return Get16(g_blockFile.header + offset); }

// Opens for writing (the lock taken; with `create`, a missing file is made).
// 0 when not opened: g_blockFile.problem tells why (kMissing, kInUse, ...).
int blkOpen(const char* name, int create);  // 1 open, 0 not
// Opens for reading only: no lock; any change is a fatal error.
int blkOpenRead(const char* name);
// Closes the file; changes not yet committed are dropped.
void blkClose();
// One save of everything between them (they nest; the outermost commits).
void blkBegin();
void blkCommit();
// Drops the changes of the save under way (a fatal error ends it).
void blkAbandon();
void blkRead(uint16_t n, uint8_t* buffer);
// The check word of a block written is computed once, when the save is
// written; blocks of the save read back before then carry none.
void blkWrite(uint16_t n, uint8_t* buffer);
uint16_t blkAlloc();
void blkFree(uint16_t b);
bool blkIsOpen();
