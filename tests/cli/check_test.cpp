// qf95 check on a sound return and on a table of damaged copies of it: each
// damage is found and named, the check goes on past it, and the file is
// never changed.
#include <gtest/gtest.h>

#include <functional>

#include "cli/check.h"
#include "cli_fixture.h"
#include "storage/block_file.h"
#include "storage/crc16.h"
#include "storage/record.h"

namespace {

using Bytes = std::string;

uint16_t Word(const Bytes& f, size_t at) { return uint16_t(uint8_t(f[at]) | (uint8_t(f[at + 1]) << 8)); }
void SetWord(Bytes* f, size_t at, uint16_t v) {
  (*f)[at] = char(v & 0xFF);
  (*f)[at + 1] = char(v >> 8);
}
size_t At(int block) { return size_t(block - 1) * 256; }
void Reseal(Bytes* f, int block) {
  SetWord(f, At(block) + 254, Crc16(reinterpret_cast<const uint8_t*>(f->data() + At(block)), 254));
}
// Entry slot of block 1 holding `key`, and the record's first block.
size_t SlotOf(const Bytes& f, const std::string& key) {
  for (int i = 0; i < Word(f, 2); ++i)
    if (f.compare(14 + 8 * size_t(i), 6, key) == 0) return 14 + 8 * size_t(i);
  ADD_FAILURE() << "no key " << key;
  return 14;
}
int FirstBlock(const Bytes& f, const std::string& key) { return Word(f, SlotOf(f, key) + 6); }
int NextOf(const Bytes& f, int block) { return Word(f, At(block) + 7); }

class CheckTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    WriteReturn("SOUND", {{"0010", {{12, 5000}}, {{30, "JOHN"}}},
                          {"A010", {{1, 1200}}, {{20, std::string(600, 'x')}}},  // three sub-records
                          {"B010", {{3, 77}}, {}},
                          {"W010 A", {{2, 9}}, {}}});
    // An erased record leaves a block on the free chain.
    ASSERT_TRUE(blkOpen("SOUND.T95", 0));
    GetRec(&g_workRecord2, "W010 A");
    EraRec(&g_workRecord2);
    blkClose();
    sound_ = cli::FileBytes(Path("SOUND.T95"));
  }
  Bytes sound_;
};

TEST_F(CheckTest, SoundFileIsSound) {
  cli::Run run = Qf95({"check", "SOUND"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("SOUND.T95: sound: 7 blocks, 3 records, 1 index blocks, 1 free blocks"),
            std::string::npos)
      << run.out;
}

struct Damage {
  const char* what;
  std::function<void(Bytes*)> apply;
  std::vector<const char*> found;
};

TEST_F(CheckTest, FindsEachDamage) {
  const Damage damages[] = {
      {"flipped byte", [](Bytes* f) { (*f)[At(FirstBlock(*f, "B010  ")) + 12] ^= 0x40; },
       {"check word does not match its contents"}},
      {"flipped header byte", [](Bytes* f) { (*f)[9] ^= 1; }, {"block 1 (the header): its check word"}},
      {"cut inside a block", [](Bytes* f) { f->resize(f->size() - 100); },
       {"not a whole number of 256-byte blocks", "next block is 8, but the file holds 6 blocks"}},
      {"cut by a whole block", [](Bytes* f) { f->resize(f->size() - 256); },
       {"next block is 8, but the file holds 6 blocks (cut short?)"}},
      {"looping chain",
       [](Bytes* f) {
         int first = FirstBlock(*f, "A010  ");
         SetWord(f, At(first) + 7, uint16_t(first));
         Reseal(f, first);
       },
       {"record \"A010\": its chain of sub-records loops at block", "are lost"}},
      {"chain that breaks",
       [](Bytes* f) {
         int second = NextOf(*f, FirstBlock(*f, "A010  "));
         SetWord(f, At(second) + 7, 0);
         Reseal(f, second);
       },
       {"before the record does", "is lost"}},
      {"block used twice",
       [](Bytes* f) {
         SetWord(f, 4, uint16_t(FirstBlock(*f, "B010  ")));  // the free head
         Reseal(f, 1);
       },
       {"is used twice: it is on the free chain and used by record \"B010\"", "is lost"}},
      {"lost block",
       [](Bytes* f) {
         SetWord(f, 4, 0);
         Reseal(f, 1);
       },
       {"is lost: no index, record or free chain reaches it"}},
      {"index out of order",
       [](Bytes* f) {
         std::string a = f->substr(14, 8), b = f->substr(22, 8);
         f->replace(14, 8, b);
         f->replace(22, 8, a);
         Reseal(f, 1);
       },
       {"is out of order"}},
      {"index entry at a later sub-record",
       [](Bytes* f) {
         size_t slot = SlotOf(*f, "A010  ");
         SetWord(f, slot + 6, uint16_t(NextOf(*f, Word(*f, slot + 6))));
         Reseal(f, 1);
       },
       {"its index entry points at block", "which is not its first sub-record", "is lost"}},
      {"index entry past the end",
       [](Bytes* f) {
         SetWord(f, SlotOf(*f, "B010  ") + 6, 40);
         Reseal(f, 1);
       },
       {"points at block 40, which is not in the file"}},
  };
  for (const Damage& d : damages) {
    Bytes damaged = sound_;
    d.apply(&damaged);
    ASSERT_NE(damaged, sound_) << d.what;
    cli::WriteFileBytes(Path("HURT.T95"), damaged);
    cli::Run run = Qf95({"check", "HURT"});
    EXPECT_EQ(run.status, 1) << d.what << "\n" << run.out;
    for (const char* text : d.found) EXPECT_NE(run.out.find(text), std::string::npos) << d.what << "\n" << run.out;
    EXPECT_NE(run.out.find("problem"), std::string::npos) << d.what;
    EXPECT_EQ(cli::FileBytes(Path("HURT.T95")), damaged) << d.what << ": the check changes nothing";
  }
}

// Bytes that are no block file at all end in a report, never in a hang.
TEST(CheckBlockFile, GarbageAndEmptyFiles) {
  EXPECT_NE(CheckBlockFile({}).problems.at(0).find("shorter than its header block"), std::string::npos);
  std::vector<uint8_t> junk(256 * 40);
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = uint8_t(i * 7 + (i >> 8));
  FileCheck check = CheckBlockFile(junk);
  EXPECT_FALSE(check.problems.empty());
  EXPECT_EQ(check.blocks, 40);
}

}  // namespace
