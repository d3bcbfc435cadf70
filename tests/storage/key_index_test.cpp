// Key index: ordered inserts, shifting into successor blocks, replacement,
// unlinking of emptied blocks, prefix walks, a randomised run against a
// std::map with full block accounting, and damaged chains.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <set>

#include "storage/crc16.h"
#include "storage/key_index.h"
#include "storage_fixture.h"

namespace {

struct Entry {
  uint8_t bytes[kEntrySize];
};

Entry MakeEntry(const std::string& key, uint16_t block) {
  Entry e{};
  std::memcpy(e.bytes, key.data(), std::min<size_t>(key.size(), 6));
  Put16(e.bytes + 6, block);
  return e;
}

std::string KeyOf(const uint8_t* entry) { return std::string(reinterpret_cast<const char*>(entry), 6); }

class KeyIndexTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    ASSERT_EQ(blkOpen("IDX.T95", 1), 1);
  }

  static void Insert(const std::string& key, uint16_t block) {
    Entry e = MakeEntry(key, block);
    keyInsert(e.bytes);
  }
  static int Delete(const std::string& key, uint16_t* block = nullptr) {
    Entry e = MakeEntry(key, 0);
    int r = keyDelete(e.bytes);
    if (block != nullptr) *block = Get16(e.bytes + 6);
    return r;
  }
  // Every (key, first block) of the chain in order, read by walking it.
  static std::vector<std::pair<std::string, uint16_t>> Walk() {
    std::vector<std::pair<std::string, uint16_t>> all;
    Entry e{};
    for (int r = keyFind(e.bytes); r != 1; r = keyNext(e.bytes)) all.emplace_back(KeyOf(e.bytes), Get16(e.bytes + 6));
    return all;
  }
  // Index blocks in chain order with their entry counts.
  static std::vector<std::pair<uint16_t, int>> Chain() {
    std::vector<std::pair<uint16_t, int>> chain;
    uint8_t block[kBlockSize];
    for (uint16_t n = 1; n != 0; n = Get16(block)) {
      blkRead(n, block);
      chain.emplace_back(n, Get16(block + 2));
    }
    return chain;
  }
  static std::vector<uint16_t> FreeChain() {
    std::vector<uint16_t> chain;
    int fd = open("IDX.T95", O_RDONLY);
    for (uint16_t b = HeaderField(kHdrFreeHead); b != 0 && chain.size() < 70000;) {
      chain.push_back(b);
      uint8_t link[2];
      EXPECT_EQ(pread(fd, link, 2, (b - 1) * 256L), 2);
      b = Get16(link);
    }
    close(fd);
    return chain;
  }
};

TEST_F(KeyIndexTest, EmptyIndexFindsAndDeletesNothing) {
  Entry e = MakeEntry("0010  ", 0);
  EXPECT_EQ(keyFind(e.bytes), 1);
  EXPECT_EQ(KeyOf(e.bytes), "0010  ");
  EXPECT_EQ(Delete("0010  "), 0);
  EXPECT_EQ(FileSize("IDX.T95"), 256);
}

TEST_F(KeyIndexTest, ThirtyDescendingKeysFillBlockOneThenTheNextGoesToBlockTwo) {
  for (int i = 29; i >= 0; --i) {
    char key[7];
    std::snprintf(key, sizeof key, "K%04d ", i * 2);
    Insert(key, static_cast<uint16_t>(100 + i));
  }
  EXPECT_EQ(HeaderField(kHdrEntryCount), 30);
  EXPECT_EQ(HeaderField(kHdrIndexLink), 0);
  Insert("Z00000", 7);
  EXPECT_EQ(Chain(), (std::vector<std::pair<uint16_t, int>>{{1, 30}, {2, 1}}));
  EXPECT_EQ(FileSize("IDX.T95"), 512);
  // A key below all shifts block 1 by one and moves its greatest to block 2's front.
  Insert("A00000", 9);
  EXPECT_EQ(Chain(), (std::vector<std::pair<uint16_t, int>>{{1, 30}, {2, 2}}));
  auto all = Walk();
  ASSERT_EQ(all.size(), 32u);
  EXPECT_EQ(all.front(), std::make_pair(std::string("A00000"), uint16_t{9}));
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  uint8_t block2[kBlockSize];
  blkRead(2, block2);
  EXPECT_EQ(KeyOf(block2 + kFirstEntry), "K0058 ");
  EXPECT_EQ(KeyOf(block2 + kFirstEntry + 8), "Z00000");
}

TEST_F(KeyIndexTest, ReplacingAKeyChangesOnlyItsFirstBlock) {
  Insert("W010 A", 5);
  Insert("W010 B", 6);
  Insert("W010 A", 8);
  EXPECT_EQ(HeaderField(kHdrEntryCount), 2);
  EXPECT_EQ(Walk(), (std::vector<std::pair<std::string, uint16_t>>{{"W010 A", 8}, {"W010 B", 6}}));
}

TEST_F(KeyIndexTest, EmptiedBlockIsUnlinkedAndFreedButBlockOneStays) {
  for (int i = 0; i < 31; ++i) {
    char key[7];
    std::snprintf(key, sizeof key, "K%05d", i);
    Insert(key, static_cast<uint16_t>(i + 10));
  }
  uint16_t block = 0;
  EXPECT_EQ(Delete("K00030", &block), 1);
  EXPECT_EQ(block, 40);
  EXPECT_EQ(HeaderField(kHdrIndexLink), 0);
  EXPECT_EQ(HeaderField(kHdrFreeHead), 2);
  for (int i = 0; i < 30; ++i) {
    char key[7];
    std::snprintf(key, sizeof key, "K%05d", i);
    ASSERT_EQ(Delete(key), 1);
  }
  EXPECT_EQ(HeaderField(kHdrEntryCount), 0);
  EXPECT_EQ(Walk().size(), 0u);
}

TEST_F(KeyIndexTest, PrefixFindLandsOnTheFirstMatchAndNextWalksOn) {
  for (const char* key : {"0010  ", "W010 A", "W010 B", "W012  ", "1040A "}) Insert(key, 3);
  Entry e{};
  std::memcpy(e.bytes, "W010 ", 5);  // byte 5 zero
  EXPECT_LT(keyFind(e.bytes), 0);
  EXPECT_EQ(KeyOf(e.bytes), "W010 A");  // the found key, not the one looked for
  ASSERT_EQ(keyNext(e.bytes), 0);
  EXPECT_EQ(KeyOf(e.bytes), "W010 B");
  ASSERT_EQ(keyNext(e.bytes), 0);
  EXPECT_EQ(KeyOf(e.bytes), "W012  ");
  EXPECT_EQ(keyNext(e.bytes), 1);
  Entry exact = MakeEntry("1040A ", 0);
  EXPECT_EQ(keyFind(exact.bytes), 0);
  Entry beyond = MakeEntry("ZZZZZZ", 0);
  EXPECT_EQ(keyFind(beyond.bytes), 1);
  EXPECT_EQ(KeyOf(beyond.bytes), "ZZZZZZ");
}

// Thousands of random inserts, replacements and deletes against a model:
// after every step the chain holds the model's entries in order, no block
// but block 1 is empty or overfull, and every block of the file is block 1,
// an index block or on the free chain, exactly once.
TEST_F(KeyIndexTest, RandomOperationsKeepOrderAndAccountForEveryBlock) {
  std::mt19937 random(1995);
  std::map<std::string, uint16_t> model;
  for (int step = 0; step < 3000; ++step) {
    char key[7];
    std::snprintf(key, sizeof key, "%05u", static_cast<unsigned>(random() % 400));
    key[5] = static_cast<char>('A' + random() % 3);
    key[6] = 0;
    // Grow for the first half, shrink for the second.
    bool insert = random() % 100 < (step < 1500 ? 70u : 30u);
    if (insert) {
      uint16_t block = static_cast<uint16_t>(random() % 60000 + 1);
      Insert(key, block);
      model[key] = block;
    } else {
      uint16_t block = 0;
      int removed = Delete(key, &block);
      auto it = model.find(key);
      ASSERT_EQ(removed, it != model.end() ? 1 : 0) << "step " << step;
      if (it != model.end()) {
        EXPECT_EQ(block, it->second);
        model.erase(it);
      }
    }
    std::vector<std::pair<std::string, uint16_t>> expected(model.begin(), model.end());
    ASSERT_EQ(Walk(), expected) << "step " << step;
    std::set<uint16_t> seen;
    auto chain = Chain();
    for (size_t i = 0; i < chain.size(); ++i) {
      ASSERT_LE(chain[i].second, 30);
      if (i > 0) {
        ASSERT_GE(chain[i].second, 1) << "step " << step;
      }
      ASSERT_TRUE(seen.insert(chain[i].first).second);
    }
    for (uint16_t b : FreeChain()) ASSERT_TRUE(seen.insert(b).second) << "step " << step;
    ASSERT_EQ(seen.size(), HeaderField(kHdrNextBlock) - 1u) << "step " << step;
    ASSERT_EQ(*seen.rbegin(), HeaderField(kHdrNextBlock) - 1u);
  }
  EXPECT_GT(HeaderField(kHdrNextBlock), 4);  // the run did split into several blocks
}

TEST_F(KeyIndexTest, ChainsThatLoopOrOverflowEndInANumberedError) {
  for (int i = 0; i < 31; ++i) {
    char key[7];
    std::snprintf(key, sizeof key, "K%05d", i);
    Insert(key, 9);
  }
  blkClose();
  // Block 2 (the second index block) linked back to itself, then to block 1,
  // then claiming 31 entries; each re-sealed so only the structure is wrong.
  struct Case {
    uint16_t link, count;
    const char* text;
  };
  const Case cases[] = {
      {2, 1, "File I/O error 1214: Index chain error in record 2"},
      {1, 1, "File I/O error 1214: Index chain error in record 1"},
      {0, 31, "File I/O error 1214: Index chain error in record 2"},
  };
  std::vector<uint8_t> original = ReadBytes("IDX.T95");
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = original;
    Put16(&bytes[256], c.link);
    Put16(&bytes[258], c.count);
    Put16(&bytes[256 + 254], Crc16(&bytes[256], 254));
    WriteBytes("IDX.T95", bytes);
    ASSERT_EQ(blkOpen("IDX.T95", 0), 1);
    EXPECT_EQ(FatalText([] { Walk(); }), c.text);
    EXPECT_EQ(FatalText([] { Insert("ZZZZZZ", 3); }), c.text);
    EXPECT_EQ(FatalText([] { Delete("ZZZZZZ"); }), c.text);
    blkClose();
  }
}

}  // namespace
