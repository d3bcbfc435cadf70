// qf95 check NAME and the check of a block file's bytes.
#include "cli/check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "cli/commands.h"
#include "cli/return_name.h"
#include "cli/usage.h"
#include "storage/block_file.h"
#include "storage/crc16.h"
#include "storage/file_layer.h"
#include "storage/key_index.h"
#include "storage/record.h"

namespace {

constexpr int kSubKey = 0, kSubSequence = 6, kSubNext = 7, kSubData = 9;
constexpr uint8_t kPartEnd = 0xFF;
constexpr uint8_t kBlankRun = 0x1F;

// What a block is used for, as far as the check has reached it.
struct Use {
  enum Kind { kNone, kIndex, kRecord, kFree } kind = kNone;
  int record = -1;  // entry number for kRecord
};

struct Entry {
  std::string key;
  uint16_t first;
  int indexBlock;
};

// A size as printf's "%llu" takes it on every system ("%zu" is not known
// to the Windows C library's printf).
unsigned long long Count(size_t n) { return n; }

class Checker {
 public:
  explicit Checker(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  FileCheck Run() {
    if (bytes_.size() < size_t(kBlockSize)) {
      Problem("the file is %llu bytes long, shorter than its header block", Count(bytes_.size()));
      return result_;
    }
    if (bytes_.size() % kBlockSize != 0)
      Problem("the file is %llu bytes long, not a whole number of %d-byte blocks (cut short?)",
              Count(bytes_.size()), kBlockSize);
    size_t whole = bytes_.size() / kBlockSize;
    blocks_ = whole >= kBlockLimit ? int(kBlockLimit) - 1 : int(whole);
    if (whole >= kBlockLimit) Problem("the file holds %llu blocks, more than a return file can", Count(whole));
    result_.blocks = blocks_;
    uses_.assign(size_t(blocks_) + 1, Use{});
    CheckHeader();
    WalkIndex();
    for (size_t i = 0; i < entries_.size(); ++i) WalkRecord(int(i));
    WalkFreeChain();
    ReportLostBlocks();
    result_.records = int(entries_.size());
    return result_;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  int blocks_ = 0;
  std::vector<Use> uses_;
  std::vector<Entry> entries_;
  FileCheck result_;

  const uint8_t* Block(int b) const { return bytes_.data() + size_t(b - 1) * kBlockSize; }
  bool InFile(int b) const { return b >= 2 && b <= blocks_; }
  // An all-zero block passes its check word (the CRC of zeros is 0) but is
  // never a header, an index block or a sub-record: it counts as failing.
  bool SealOk(int b) const {
    const uint8_t* block = Block(b);
    bool zero = true;
    for (int i = 0; i < kBlockSize && zero; ++i) zero = block[i] == 0;
    return !zero && Get16(block + kBlockPayload) == Crc16(block, kBlockPayload);
  }

  void Problem(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    result_.problems.emplace_back(text);
  }

  static std::string Shown(const std::string& key) {
    std::string s;
    for (char c : key) s += (c >= 32 && c < 127) ? c : '?';
    s.erase(s.find_last_not_of(' ') + 1);
    return "\"" + s + "\"";
  }

  std::string UseText(const Use& u) const {
    switch (u.kind) {
      case Use::kIndex: return "the key index";
      case Use::kFree: return "the free chain";
      case Use::kRecord: return "record " + Shown(entries_[size_t(u.record)].key);
      default: return "nothing";
    }
  }

  void CheckHeader() {
    if (!SealOk(1)) Problem("block 1 (the header): its check word does not match its contents");
    int next = Get16(Block(1) + kHdrNextBlock);
    if (next != blocks_ + 1)
      Problem("the header's next block is %d, but the file holds %d blocks%s", next, blocks_,
              next > blocks_ + 1 ? " (cut short?)" : "");
  }

  void WalkIndex() {
    int b = 1;
    std::string previous;
    for (;;) {
      uses_[size_t(b)].kind = Use::kIndex;
      ++result_.indexBlocks;
      const uint8_t* node = Block(b);
      int count = Get16(node + 2);
      if (count > kEntriesPerBlock) {
        Problem("index block %d claims %d entries; a block holds at most %d", b, count, kEntriesPerBlock);
        count = kEntriesPerBlock;
      }
      if (count == 0 && b != 1) Problem("index block %d holds no entry", b);
      for (int i = 0; i < count; ++i) {
        const uint8_t* slot = node + kFirstEntry + kEntrySize * i;
        std::string key(reinterpret_cast<const char*>(slot), kKeySize);
        if (key.find('\0') != std::string::npos)
          Problem("index block %d, entry %d: the key %s holds a zero byte", b, i + 1, Shown(key).c_str());
        if (!entries_.empty()) {
          int order = std::memcmp(key.data(), previous.data(), kKeySize);
          if (order == 0)
            Problem("index block %d, entry %d: the key %s is listed twice", b, i + 1, Shown(key).c_str());
          else if (order < 0)
            Problem("index block %d, entry %d: the key %s is out of order (it follows %s)", b, i + 1,
                    Shown(key).c_str(), Shown(previous).c_str());
        }
        previous = key;
        entries_.push_back({key, Get16(slot + 6), b});
      }
      int link = Get16(node);
      if (link == 0) return;
      if (!InFile(link)) {
        Problem("index block %d links to block %d, which is not in the file", b, link);
        return;
      }
      if (uses_[size_t(link)].kind == Use::kIndex) {
        Problem("the index chain loops: block %d links back to block %d", b, link);
        return;
      }
      if (!SealOk(link))
        Problem("block %d (an index block): its check word does not match its contents", link);
      b = link;
    }
  }

  // Reads a record's stream across its sub-records.
  struct Stream {
    Checker* c;
    int record;
    const std::string* key;
    int block;
    int pos = kSubData;
    int subRecords = 1;
    bool broken = false;

    bool Next(uint8_t* byte) {
      if (broken) return false;
      if (pos == kBlockPayload) {
        int link = Get16(c->Block(block) + kSubNext);
        std::string name = Shown(*key);
        if (link == 0) {
          c->Problem("record %s: its chain of sub-records ends in block %d before the record does",
                     name.c_str(), block);
          return Fail();
        }
        if (!c->InFile(link)) {
          c->Problem("record %s: block %d links to block %d, which is not in the file", name.c_str(),
                     block, link);
          return Fail();
        }
        Use& u = c->uses_[size_t(link)];
        if (u.kind == Use::kRecord && u.record == record) {
          c->Problem("record %s: its chain of sub-records loops at block %d", name.c_str(), link);
          return Fail();
        }
        if (u.kind != Use::kNone) {
          c->Problem("block %d is used twice: by record %s and by %s", link, name.c_str(),
                     c->UseText(u).c_str());
          return Fail();
        }
        if (++subRecords > kMaxSubRecords) {
          c->Problem("record %s: more than %d sub-records", name.c_str(), kMaxSubRecords);
          return Fail();
        }
        u = {Use::kRecord, record};
        if (!c->SealOk(link))
          c->Problem("block %d (record %s): its check word does not match its contents", link, name.c_str());
        const uint8_t* sub = c->Block(link);
        int expected = '0' + subRecords - 1;
        if (sub[kSubSequence] != expected)
          c->Problem("record %s: block %d carries sequence \"%c\" where \"%c\" belongs", name.c_str(), link,
                     sub[kSubSequence] >= 32 && sub[kSubSequence] < 127 ? sub[kSubSequence] : '?', expected);
        if (std::memcmp(sub + kSubKey, key->data(), kKeySize) != 0)
          c->Problem("record %s: block %d of its chain carries the key %s", name.c_str(), link,
                     Shown(std::string(reinterpret_cast<const char*>(sub), kKeySize)).c_str());
        block = link;
        pos = kSubData;
      }
      *byte = c->Block(block)[pos++];
      return true;
    }
    bool Fail() {
      broken = true;
      return false;
    }
  };

  void WalkRecord(int i) {
    const Entry& e = entries_[size_t(i)];
    std::string name = Shown(e.key);
    int first = e.first;
    if (!InFile(first)) {
      Problem("record %s: its index entry points at block %d, which is not in the file", name.c_str(), first);
      return;
    }
    Use& u = uses_[size_t(first)];
    if (u.kind != Use::kNone) {
      Problem("block %d is used twice: as the first block of record %s and by %s", first, name.c_str(),
              UseText(u).c_str());
      return;
    }
    u = {Use::kRecord, i};
    if (!SealOk(first))
      Problem("block %d (record %s): its check word does not match its contents", first, name.c_str());
    const uint8_t* sub = Block(first);
    if (sub[kSubSequence] != '0' || std::memcmp(sub + kSubKey, e.key.data(), kKeySize) != 0) {
      Problem("record %s: its index entry points at block %d, which is not its first sub-record", name.c_str(),
              first);
      return;
    }
    bool taxpayer = e.key.compare(0, 5, "0010 ") == 0;
    int valueCount = taxpayer ? g_taxpayerRecord.n : g_screenRecord.n;
    int textSize = (taxpayer ? g_taxpayerRecord.t : g_screenRecord.t) - 1;
    Stream s{this, i, &e.key, first};
    uint8_t b = 0;
    while (s.Next(&b) && b != kPartEnd) {
      int index = b;
      uint8_t low = 0;
      if (b >= 250) {
        if (!s.Next(&low)) return;
        index = (b - 249) * 250 + low;
      }
      if (index >= valueCount) {
        Problem("record %s: amount number %d is outside the record (0 to %d)", name.c_str(), index,
                valueCount - 1);
        return;
      }
      for (int k = 0; k < 4; ++k)
        if (!s.Next(&low)) return;
    }
    if (s.broken) return;
    int position = 0;
    while (s.Next(&b) && b != kPartEnd) {
      if (b == kBlankRun) {
        uint8_t run = 0;
        if (!s.Next(&run)) return;
        position += run;
      } else {
        ++position;
      }
      if (position > textSize) {
        Problem("record %s: its text runs past the end of the text area (%d characters)", name.c_str(),
                textSize);
        return;
      }
    }
    if (s.broken) return;
    int link = Get16(Block(s.block) + kSubNext);
    if (link != 0)
      Problem("record %s: block %d, which ends the record, still links to block %d", name.c_str(), s.block,
              link);
  }

  void WalkFreeChain() {
    int b = Get16(Block(1) + kHdrFreeHead);
    int from = 0;  // 0: the header
    while (b != 0) {
      std::string where = from == 0 ? std::string("the header's free head") : "free block " + std::to_string(from);
      if (!InFile(b)) {
        Problem("free chain: %s points at block %d, which is not in the file", where.c_str(), b);
        return;
      }
      Use& u = uses_[size_t(b)];
      if (u.kind == Use::kFree) {
        Problem("the free chain loops: %s points back at block %d", where.c_str(), b);
        return;
      }
      if (u.kind != Use::kNone) {
        Problem("block %d is used twice: it is on the free chain and used by %s", b, UseText(u).c_str());
        return;
      }
      u.kind = Use::kFree;
      ++result_.freeBlocks;
      from = b;
      b = Get16(Block(b));
    }
  }

  void ReportLostBlocks() {
    for (int b = 2; b <= blocks_; ++b) {
      if (uses_[size_t(b)].kind != Use::kNone) continue;
      int last = b;
      while (last + 1 <= blocks_ && uses_[size_t(last) + 1].kind == Use::kNone) ++last;
      if (last == b) Problem("block %d is lost: no index, record or free chain reaches it", b);
      else Problem("blocks %d to %d are lost: no index, record or free chain reaches them", b, last);
      b = last;
    }
  }
};

// Reads at most one block more than a return file can hold, so that any
// file, however large, is judged without reading all of it.
// The file is opened as every return is: a regular file, never through a
// symbolic link, never waiting on a FIFO.
bool ReadAll(int fd, std::vector<uint8_t>* bytes, std::string* error) {
  const size_t limit = size_t(kBlockLimit) * kBlockSize;
  uint8_t buffer[65536];
  for (;;) {
    ssize_t n = filReadAll(fd, buffer, sizeof buffer, static_cast<off_t>(bytes->size()));
    if (n < 0) {
      *error = std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    bytes->insert(bytes->end(), buffer, buffer + n);
    if (bytes->size() >= limit) {
      bytes->resize(limit);
      break;
    }
  }
  return true;
}

}  // namespace

FileCheck CheckBlockFile(const std::vector<uint8_t>& bytes) { return Checker(bytes).Run(); }

int CheckCommand(const Arguments& args) {
  if (args.size() == 1 && IsHelpArgument(args[0])) {
    std::fputs(CommandUsage("check"), stdout);
    return kExitOk;
  }
  if (args.size() != 1) return UsageError("check: give one return name: qf95 check NAME");
  if (!ReturnNameOk(args[0])) return UsageError("check: " + BadNameMessage(args[0]));
  std::string file = ReturnFileName(args[0]);
  struct stat st;
  int fd = filOpen(file.c_str(), FileAccess::kRead, &st, &g_blockFile.problem);
  if (fd < 0) return OpenProblem("check", file);
  std::vector<uint8_t> bytes;
  std::string error;
  bool read = ReadAll(fd, &bytes, &error);
  Files().close(fd);
  if (!read) {
    std::fprintf(stderr, "qf95: check: can't read %s: %s\n", file.c_str(), error.c_str());
    return kExitProblem;
  }
  FileCheck check = CheckBlockFile(bytes);
  for (const std::string& p : check.problems) std::printf("%s: %s\n", file.c_str(), p.c_str());
  if (check.problems.empty()) {
    std::printf("%s: sound: %d blocks, %d records, %d index blocks, %d free blocks\n", file.c_str(),
                check.blocks, check.records, check.indexBlocks, check.freeBlocks);
    return kExitOk;
  }
  std::printf("%s: %llu problem%s found\n", file.c_str(), Count(check.problems.size()),
              check.problems.size() == 1 ? "" : "s");
  return kExitProblem;
}
