// Records: the exact byte streams, blank runs, sub-record boundaries, reuse
// and release of blocks, selectors, a randomised round trip with block
// accounting, and the numbered errors of damaged sub-record chains.
#include <cstring>
#include <map>
#include <random>
#include <set>

#include "storage/key_index.h"
#include "storage/record.h"
#include "storage_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

class RecordTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    ASSERT_EQ(blkOpen("REC.T95", 1), 1);
  }

  // The sub-record blocks of a record, following SrNext from its index entry.
  static std::vector<uint16_t> Blocks(const char* key) {
    uint8_t entry[kEntrySize] = {};
    char padded[7];
    FormatKey(padded, key);
    std::memcpy(entry, padded, 6);
    std::vector<uint16_t> blocks;
    if (keyFind(entry) != 0) return blocks;
    uint8_t sub[kBlockSize];
    for (uint16_t b = Get16(entry + 6); b != 0 && blocks.size() < 40; b = Get16(sub + 7)) {
      blocks.push_back(b);
      blkRead(b, sub);
    }
    return blocks;
  }
  // The data bytes of all sub-records of a record, the 0xEE tail removed.
  static Bytes Stream(const char* key) {
    Bytes stream;
    uint8_t sub[kBlockSize];
    for (uint16_t b : Blocks(key)) {
      blkRead(b, sub);
      stream.insert(stream.end(), sub + 9, sub + 254);
    }
    while (!stream.empty() && stream.back() == 0xEE) stream.pop_back();
    return stream;
  }
  static void Store(RecordDescriptor* d, const char* key, const std::string& text,
                    std::map<int, int32_t> values = {}) {
    GetRec(d, key);
    std::memset(d->values, 0, sizeof(int32_t) * d->n);
    std::memset(d->text, ' ', d->t - 1u);
    std::memcpy(d->text, text.data(), text.size());
    for (auto [i, v] : values) d->values[i] = v;
    PutRec(d, 1);
  }
  // Writes a hand-made sub-record chain for `key` and indexes it.
  struct Sub {
    Bytes data;
    char seq;
    const char* key = nullptr;  // another key than the record's
  };
  static void Craft(const char* key, const std::vector<Sub>& subs, uint16_t lastNext = 0) {
    std::vector<uint16_t> blocks;
    for (size_t i = 0; i < subs.size(); ++i) blocks.push_back(blkAlloc());
    for (size_t i = 0; i < subs.size(); ++i) {
      uint8_t sub[kBlockSize];
      std::memset(sub, 0xEE, sizeof sub);
      std::memcpy(sub, subs[i].key ? subs[i].key : key, 6);
      sub[6] = static_cast<uint8_t>(subs[i].seq);
      Put16(sub + 7, i + 1 < subs.size() ? blocks[i + 1] : lastNext);
      std::memcpy(sub + 9, subs[i].data.data(), std::min<size_t>(subs[i].data.size(), 245));
      blkWrite(blocks[i], sub);
    }
    uint8_t entry[kEntrySize];
    std::memcpy(entry, key, 6);
    Put16(entry + 6, blocks[0]);
    keyInsert(entry);
  }
};

TEST_F(RecordTest, TaxpayerStreamExampleIsExact) {
  Store(&g_taxpayerRecord, "0010", "AB          C", {{5, 1234}, {250, -1}});
  const Bytes expected = {0x05, 0xD2, 0x04, 0x00, 0x00, 0xFA, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                          0x41, 0x42, 0x1F, 0x0A, 0x43, 0xFF};
  EXPECT_EQ(Stream("0010"), expected);
  uint8_t sub[kBlockSize];
  blkRead(Blocks("0010")[0], sub);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(sub), 7), "0010  0");
  EXPECT_EQ(Get16(sub + 7), 0);
  EXPECT_EQ(FileSize("REC.T95"), 512);

  ASSERT_EQ(GetRec(&g_taxpayerRecord, "0010"), 1);
  EXPECT_EQ(g_taxpayerRecord.values[5], 1234);
  EXPECT_EQ(g_taxpayerRecord.values[250], -1);
  EXPECT_EQ(std::string(g_taxpayerRecord.text, 14), "AB          C ");
  EXPECT_EQ(g_taxpayerRecord.text[512], 0);
  EXPECT_TRUE(g_taxpayerRecord.onFile);
}

TEST_F(RecordTest, IndexCodesAboveTwoHundredFortyNine) {
  RecordDescriptor big{new int32_t[1000], new char[10], 1000, 10};
  Store(&big, "BIG", "", {{999, 7}, {500, 2}});
  EXPECT_EQ(Stream("BIG"), (Bytes{251, 0, 2, 0, 0, 0, 252, 249, 7, 0, 0, 0, 0xFF, 0xFF}));
  ASSERT_EQ(GetRec(&big, "BIG"), 1);
  EXPECT_EQ(big.values[999], 7);
  EXPECT_EQ(big.values[500], 2);
  delete[] big.values;
  delete[] big.text;
}

TEST_F(RecordTest, BlankRunsAreShortened) {
  struct Case {
    int blanks;
    Bytes run;
  };
  const Case cases[] = {
      {1, {0x20}},
      {2, {0x20, 0x20}},
      {3, {0x1F, 3}},
      {255, {0x1F, 0xFF}},
      {256, {0x1F, 0xFF, 0x20}},
      {257, {0x1F, 0xFF, 0x20, 0x20}},
      {258, {0x1F, 0xFF, 0x1F, 0x03}},
      {510, {0x1F, 0xFF, 0x1F, 0xFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blanks);
    std::string text = "A";
    text.append(c.blanks, ' ').append("B");
    Store(&g_screenRecord, "RUN", text + "   ");  // trailing blanks are not stored
    Bytes expected = {0xFF, 'A'};
    for (auto byte : c.run) expected.push_back(byte);
    expected.push_back('B');
    expected.push_back(0xFF);
    EXPECT_EQ(Stream("RUN"), expected);
    ASSERT_EQ(GetRec(&g_screenRecord, "RUN"), 1);
    EXPECT_EQ(std::string(g_screenRecord.text, text.size() + 1), text + " ");
  }
}

TEST_F(RecordTest, SubRecordBoundaryAt245Bytes) {
  // Stream = FF, text, FF: 243 characters make 245 bytes, 244 make 246.
  Store(&g_screenRecord, "FULL", std::string(243, 'X'));
  ASSERT_EQ(Blocks("FULL").size(), 1u);
  uint8_t sub[kBlockSize];
  blkRead(Blocks("FULL")[0], sub);
  EXPECT_EQ(sub[9], 0xFF);
  EXPECT_EQ(sub[253], 0xFF);  // no padding

  Store(&g_screenRecord, "OVER", std::string(244, 'X'));
  std::vector<uint16_t> blocks = Blocks("OVER");
  ASSERT_EQ(blocks.size(), 2u);
  blkRead(blocks[1], sub);
  EXPECT_EQ(sub[6], '1');
  EXPECT_EQ(sub[9], 0xFF);
  for (int i = 10; i < 254; ++i) ASSERT_EQ(sub[i], 0xEE) << i;
  ASSERT_EQ(GetRec(&g_screenRecord, "OVER"), 1);
  EXPECT_EQ(std::string(g_screenRecord.text, 245), std::string(244, 'X') + " ");
  EXPECT_EQ(g_screenRecord.nextp[1], blocks[1]);
  EXPECT_EQ(g_screenRecord.nextp[2], 0);
}

TEST_F(RecordTest, ShrinkingFreesTheSurplusAndKeepsTheIndexEntry) {
  Store(&g_screenRecord, "W010 A", std::string(600, 'Q'));
  std::vector<uint16_t> blocks = Blocks("W010 A");
  ASSERT_EQ(blocks.size(), 3u);
  Bytes indexBefore(g_blockFile.header, g_blockFile.header + 254);
  indexBefore[4] = indexBefore[5] = 0;  // the free head changes, the entries do not

  ASSERT_EQ(GetRec(&g_screenRecord, "W010 A"), 1);
  std::memset(g_screenRecord.text, ' ', 600);
  g_screenRecord.text[0] = 'Z';
  g_screenRecord.changed = true;
  PutRec(&g_screenRecord, 0);
  EXPECT_EQ(Blocks("W010 A"), std::vector<uint16_t>{blocks[0]});
  EXPECT_EQ(HeaderField(kHdrFreeHead), blocks[2]);  // freed last, handed out first
  Bytes indexAfter(g_blockFile.header, g_blockFile.header + 254);
  indexAfter[4] = indexAfter[5] = 0;
  EXPECT_EQ(indexAfter, indexBefore);
  EXPECT_EQ(blkAlloc(), blocks[2]);
  EXPECT_EQ(blkAlloc(), blocks[1]);
}

TEST_F(RecordTest, EmptyRecordsAreNeverStoredAndRemoveTheirKey) {
  Store(&g_screenRecord, "1040A", "");
  EXPECT_FALSE(g_screenRecord.onFile);
  EXPECT_EQ(FileSize("REC.T95"), 256);
  EXPECT_EQ(HeaderField(kHdrEntryCount), 0);

  Store(&g_screenRecord, "1040A", std::string(300, 'Y'), {{3, 9}});
  EXPECT_TRUE(g_screenRecord.onFile);
  std::vector<uint16_t> blocks = Blocks("1040A");
  ASSERT_EQ(blocks.size(), 2u);
  Store(&g_screenRecord, "1040A", "");
  EXPECT_FALSE(g_screenRecord.onFile);
  EXPECT_EQ(HeaderField(kHdrEntryCount), 0);
  EXPECT_EQ(HeaderField(kHdrFreeHead), blocks[1]);
  EXPECT_EQ(GetRec(&g_screenRecord, "1040A"), 0);

  // A record unchanged and not forced is not written at all.
  GetRec(&g_screenRecord, "1040B");
  g_screenRecord.values[0] = 5;
  PutRec(&g_screenRecord, 0);
  EXPECT_EQ(GetRec(&g_screenRecord, "1040B"), 0);
}

TEST_F(RecordTest, EraRecFreesEveryBlockAndClears) {
  Store(&g_screenRecord, "E010 A", std::string(400, 'E'));
  std::vector<uint16_t> blocks = Blocks("E010 A");
  ASSERT_EQ(GetRec(&g_screenRecord, "E010 A"), 1);
  EraRec(&g_screenRecord);
  EXPECT_FALSE(g_screenRecord.onFile);
  EXPECT_EQ(g_screenRecord.text[0], ' ');
  EXPECT_EQ(HeaderField(kHdrEntryCount), 0);
  EXPECT_EQ(HeaderField(kHdrFreeHead), blocks[1]);
  // Still counts as read: storing it again works.
  g_screenRecord.text[0] = 'N';
  PutRec(&g_screenRecord, 1);
  EXPECT_EQ(GetRec(&g_screenRecord, "E010 A"), 1);
}

TEST_F(RecordTest, GetSelListsTheSelectorsOfOneCodeInKeyOrder) {
  Store(&g_screenRecord, "W010 B", "x");
  Store(&g_screenRecord, "W012", "x");
  Store(&g_screenRecord, "W010 A", "x");
  Store(&g_screenRecord, "0010", "x");
  char selectors[27];
  GetSel(selectors, "W010 ");
  EXPECT_STREQ(selectors, "AB");
  GetSel(selectors, "W012");
  EXPECT_STREQ(selectors, " ");
  GetSel(selectors, "C010");
  EXPECT_STREQ(selectors, "");
}

// Random records stored, rewritten larger and smaller and erased: each reads
// back as stored, and every block of the file is the header, an index block,
// a sub-record of exactly one record or on the free chain.
TEST_F(RecordTest, RandomRoundTripAccountsForEveryBlock) {
  std::mt19937 random(4);
  struct Model {
    std::map<int, int32_t> values;
    std::string text;
  };
  std::map<std::string, Model> model;
  for (int step = 0; step < 400; ++step) {
    char key[7];
    std::snprintf(key, sizeof key, "F%03u", static_cast<unsigned>(random() % 40));
    key[4] = ' ';
    key[5] = static_cast<char>('A' + random() % 3);
    if (random() % 5 == 0) {
      GetRec(&g_screenRecord, key);
      EraRec(&g_screenRecord);
      model.erase(key);
    } else {
      Model m;
      for (unsigned n = random() % 30; n > 0; --n) m.values[static_cast<int>(random() % 200)] = static_cast<int32_t>(random());
      m.text.assign(random() % 1000, ' ');
      for (char& c : m.text) {
        if (random() % 3 == 0) c = static_cast<char>('!' + random() % 90);
      }
      Store(&g_screenRecord, key, m.text, m.values);
      for (auto it = m.values.begin(); it != m.values.end();) it = it->second == 0 ? m.values.erase(it) : std::next(it);
      if (m.values.empty() && m.text.find_first_not_of(' ') == std::string::npos) {
        model.erase(key);
      } else {
        model[key] = m;
      }
    }
  }
  std::set<uint16_t> used = {1};
  uint8_t block[kBlockSize];
  for (uint16_t n = HeaderField(kHdrIndexLink); n != 0; n = Get16(block)) {
    ASSERT_TRUE(used.insert(n).second);
    blkRead(n, block);
  }
  for (const auto& [key, m] : model) {
    SCOPED_TRACE(key);
    ASSERT_EQ(GetRec(&g_screenRecord, key.c_str()), 1);
    for (int i = 0; i < 200; ++i) {
      auto it = m.values.find(i);
      ASSERT_EQ(g_screenRecord.values[i], it == m.values.end() ? 0 : it->second);
    }
    std::string text(g_screenRecord.text, 1000);
    ASSERT_EQ(text, m.text + std::string(1000 - m.text.size(), ' '));
    for (int s = 0; g_screenRecord.nextp[s] != 0; ++s) ASSERT_TRUE(used.insert(g_screenRecord.nextp[s]).second);
  }
  char none[27];
  GetSel(none, "NONE");
  int fd = open("REC.T95", O_RDONLY);
  for (uint16_t b = HeaderField(kHdrFreeHead); b != 0;) {
    ASSERT_TRUE(used.insert(b).second);
    uint8_t link[2];
    ASSERT_EQ(pread(fd, link, 2, (b - 1) * 256L), 2);
    b = Get16(link);
  }
  close(fd);
  EXPECT_EQ(used.size(), HeaderField(kHdrNextBlock) - 1u);
}

TEST_F(RecordTest, DamagedChainsEndInNumberedErrors) {
  const Bytes empty = {0xFF, 0xFF};
  Bytes long1(245, 'L');
  long1[0] = 0xFF;  // values part ends; the text goes on into the next sub-record
  struct Case {
    const char* what;
    std::vector<Sub> subs;
    uint16_t lastNext;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"first sequence 1", {{empty, '1'}}, 0, "1013: G: sub-rec seq err"},
      {"first key other", {{empty, '0', "OTHER "}}, 0, "1014: Key error in GetRec()"},
      {"value index 200", {{{200, 1, 0, 0, 0, 0xFF, 0xFF}, '0'}}, 0, "1015: G: Num SS too large"},
      {"index code 252 0", {{{252, 0, 1, 0, 0, 0, 0xFF, 0xFF}, '0'}}, 0, "1015: G: Num SS too large"},
      {"text too long", {{{0xFF, 0x1F, 0xFF, 0x1F, 0xFF, 0x1F, 0xFF, 0x1F, 0xF0, 'X', 0xFF}, '0'}}, 0,
       "1016: Str SS too large"},
      {"final link set", {{empty, '0'}}, 2, "1017: G: Final SrNext!=0"},
      {"chain ends early", {{long1, '0'}}, 0, "1020: U: Insuff sub-rec"},
      {"second sequence 2", {{long1, '0'}, {long1, '2'}}, 0, "1023: U: Sub-rec seq err"},
      {"second key other", {{long1, '0'}, {long1, '1', "OTHER "}}, 0, "1024: U: Unequal key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Craft("BAD   ", c.subs, c.lastNext);
    EXPECT_EQ(FatalText([] { GetRec(&g_screenRecord, "BAD"); }), std::string("File I/O error ") + c.text);
    blkClose();
    std::filesystem::remove("REC.T95");
    ASSERT_EQ(blkOpen("REC.T95", 1), 1);
  }
}

TEST_F(RecordTest, SubRecordChainThatLoopsIsCaught) {
  Bytes more(245, 'L');
  more[0] = 0xFF;
  Craft("LOOP  ", {{more, '0'}, {Bytes(245, 'L'), '1'}});
  // Point the second sub-record back at the first.
  std::vector<uint16_t> blocks = {2, 3};
  uint8_t sub[kBlockSize];
  blkRead(3, sub);
  Put16(sub + 7, 2);
  blkWrite(3, sub);
  EXPECT_EQ(FatalText([] { GetRec(&g_screenRecord, "LOOP"); }), "File I/O error 1023: U: Sub-rec seq err");
}

TEST_F(RecordTest, ChainLongerThan29SubRecordsIsRefused) {
  // A record of 1000 values and blank-free text needs more than 29 sub-records.
  RecordDescriptor huge{new int32_t[1000], new char[2000], 1000, 2000};
  GetRec(&huge, "HUGE");
  for (int i = 0; i < 1000; ++i) huge.values[i] = i + 1;
  std::memset(huge.text, 'H', 1999);
  EXPECT_EQ(FatalText([&] { PutRec(&huge, 1); }), "File I/O error 1032: P: Too many sub-recs");

  // Thirty sub-records of filler linked on disk: GetRec stops at the 30th.
  blkClose();
  std::filesystem::remove("REC.T95");
  ASSERT_EQ(blkOpen("REC.T95", 1), 1);
  // The text part is runs of zero blanks, so only the length of the chain is wrong.
  Bytes stream = {0xFF};
  while (stream.size() < 30 * 245) stream.insert(stream.end(), {0x1F, 0x00});
  std::vector<Sub> subs;
  for (int i = 0; i < 30; ++i) {
    subs.push_back({Bytes(stream.begin() + 245 * i, stream.begin() + 245 * (i + 1)), static_cast<char>('0' + i)});
  }
  Craft("HUGE  ", subs);
  EXPECT_EQ(FatalText([&] { GetRec(&huge, "HUGE"); }), "File I/O error 1018: G: Too many sub-recs");
  delete[] huge.values;
  delete[] huge.text;
}

TEST_F(RecordTest, DescriptorsMustBeReadFromTheOpenFile) {
  RecordDescriptor fresh{new int32_t[200], new char[1001], 200, 1001};
  EXPECT_EQ(FatalText([&] { PutRec(&fresh, 1); }), "File I/O error 1030: P: GetRec() not called before PutRec()");
  EXPECT_EQ(FatalText([&] { EraRec(&fresh); }), "File I/O error 1051: GetRec() not called before EraRec()");
  Store(&fresh, "A010", "kept");
  GetRec(&fresh, "A010");
  // Reopening the same file keeps the descriptor valid; another file does not.
  ASSERT_EQ(blkOpen("REC.T95", 0), 1);
  PutRec(&fresh, 1);
  ASSERT_EQ(blkOpen("OTHER.T95", 1), 1);
  EXPECT_EQ(FatalText([&] { PutRec(&fresh, 1); }), "File I/O error 1030: P: GetRec() not called before PutRec()");
  delete[] fresh.values;
  delete[] fresh.text;
}

TEST_F(RecordTest, EraRecChecksTheIndexEntry) {
  Store(&g_screenRecord, "A010", "x");
  GetRec(&g_screenRecord, "A010");
  RecordDescriptor copy = g_screenRecord;
  EraRec(&g_screenRecord);
  EXPECT_EQ(FatalText([&] { EraRec(&copy); }), "File I/O error 1052: keyDelete() error EraRec()");
  Store(&g_screenRecord, "A010", "x");
  GetRec(&g_screenRecord, "A010");
  copy = g_screenRecord;
  copy.nextp[0] = 9;
  EXPECT_EQ(FatalText([&] { EraRec(&copy); }), "File I/O error 1053: Sr.SrNext!=Nextp[0] in EraRec()");
}

}  // namespace
