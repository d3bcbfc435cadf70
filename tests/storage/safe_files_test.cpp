// What keeps a return whole: one save for many changes, a damaged free
// chain or an all-zero block caught before anything is written, the
// writer's lock (which follows the file across saves), no symbolic links or
// FIFOs, write-protected and unreadable files, the mode kept by a save, and
// stale temporary copies removed by the next opening.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "failing_files.h"
#include "storage/file_layer.h"
#include "storage/key_index.h"
#include "storage/options.h"
#include "storage/preparer.h"
#include "storage/record.h"
#include "storage_fixture.h"

namespace {

using SafeFilesTest = StorageTest;

void Store(const char* key, int32_t value, size_t text = 0) {
  GetRec(&g_screenRecord, key);
  g_screenRecord.values[1] = value;
  std::memset(g_screenRecord.text, 'x', text);
  PutRec(&g_screenRecord, 1);
}

// 33 records (two index blocks), the last two erased: a free chain of three
// blocks (two sub-records and one more).
void BuildReturn() {
  ASSERT_EQ(blkOpen("R.T95", 1), 1);
  for (int i = 0; i < 33; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, "K%03d A", i);
    Store(key, i + 1, i >= 31 ? 300 * (i - 30) : 0);
  }
  for (const char* key : {"K031 A", "K032 A"}) {
    GetRec(&g_screenRecord, key);
    EraRec(&g_screenRecord);
  }
  blkClose();
}

uint16_t Link16(const std::vector<uint8_t>& bytes, int block, int offset) {
  size_t at = static_cast<size_t>(block - 1) * 256 + offset;
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

TEST_F(SafeFilesTest, ChangesBetweenBeginAndCommitAreOneSave) {
  ASSERT_EQ(blkOpen("A.T95", 1), 1);
  std::vector<uint8_t> empty = ReadBytes("A.T95");
  blkBegin();
  Store("ONE  A", 1);
  Store("TWO  A", 2, 600);
  EXPECT_EQ(ReadBytes("A.T95"), empty) << "nothing reaches the file before the commit";
  EXPECT_EQ(GetRec(&g_workRecord, "TWO  A"), 1) << "but the save sees its own changes";
  blkCommit();
  blkClose();
  ASSERT_EQ(blkOpen("A.T95", 0), 1);
  EXPECT_EQ(GetRec(&g_workRecord, "ONE  A"), 1);
  EXPECT_EQ(GetRec(&g_workRecord, "TWO  A"), 1);
  EXPECT_EQ(FileSize("A.T95"), 256L * (HeaderField(kHdrNextBlock) - 1));
}

TEST_F(SafeFilesTest, AFatalErrorInASaveLeavesTheFileAsItWas) {
  BuildReturn();
  std::vector<uint8_t> before = ReadBytes("R.T95");
  ASSERT_EQ(blkOpen("R.T95", 0), 1);
  std::string text = FatalText([] {
    blkBegin();
    Store("NEW  A", 5, 900);
    blkFree(1);  // refused: 1312
  });
  EXPECT_EQ(text, "File I/O error 1312: Can't free record 1");
  blkCommit();
  blkClose();
  EXPECT_EQ(ReadBytes("R.T95"), before);
}

// A free link damaged to point at a block in use (the second index block,
// a record's first or second sub-record) is caught at the first change,
// and the file is not written.
TEST_F(SafeFilesTest, AFreeChainReachingAUsedBlockIsDamage) {
  BuildReturn();
  std::vector<uint8_t> clean = ReadBytes("R.T95");
  const uint16_t freeHead = Link16(clean, 1, kHdrFreeHead);
  const uint16_t indexBlock = Link16(clean, 1, kHdrIndexLink);
  ASSERT_NE(freeHead, 0);
  ASSERT_NE(indexBlock, 0);
  ASSERT_EQ(blkOpen("R.T95", 0), 1);
  GetRec(&g_screenRecord, "K000 A");
  const uint16_t recordBlock = g_screenRecord.nextp[0];
  blkClose();
  for (uint16_t target : {indexBlock, recordBlock}) {
    WriteBytes("R.T95", clean);
    Patch("R.T95", (freeHead - 1) * 256L, {static_cast<uint8_t>(target), static_cast<uint8_t>(target >> 8)});
    std::vector<uint8_t> damaged = ReadBytes("R.T95");
    ASSERT_EQ(blkOpen("R.T95", 0), 1);
    std::string text = FatalText([] { Store("NEW  A", 7, 700); });
    EXPECT_EQ(text, "File I/O error 1313: Free chain reaches used record " + std::to_string(target));
    blkClose();
    EXPECT_EQ(ReadBytes("R.T95"), damaged) << "no write after the damage was found";
  }
}

// An all-zero block seals as valid (its CRC-16 is 0) but is never a header,
// an index block or a sub-record.
TEST_F(SafeFilesTest, AnAllZeroBlockInUseIsDamage) {
  BuildReturn();
  std::vector<uint8_t> clean = ReadBytes("R.T95");
  ASSERT_EQ(blkOpen("R.T95", 0), 1);
  GetRec(&g_screenRecord, "K005 A");
  const uint16_t recordBlock = g_screenRecord.nextp[0];
  blkClose();
  const uint16_t indexBlock = Link16(clean, 1, kHdrIndexLink);
  struct Case {
    uint16_t block;
    std::function<void()> use;
  };
  const Case cases[] = {
      {1, [] { blkOpen("R.T95", 0); }},
      {recordBlock, [] { blkOpen("R.T95", 0), GetRec(&g_screenRecord, "K005 A"); }},
      {indexBlock, [] { blkOpen("R.T95", 0), GetRec(&g_screenRecord, "K032 A"); }},
  };
  for (const Case& c : cases) {
    WriteBytes("R.T95", clean);
    Patch("R.T95", (c.block - 1) * 256L, std::vector<uint8_t>(256, 0));
    EXPECT_EQ(FatalText(c.use), "File I/O error 1212: CRC error in record " + std::to_string(c.block));
    blkClose();
  }
}

TEST_F(SafeFilesTest, TheWritersLockKeepsASecondWriterOutAcrossSaves) {
  ASSERT_EQ(blkOpen("A.T95", 1), 1);
  struct stat st;
  FileProblem problem;
  EXPECT_LT(filOpen("A.T95", FileAccess::kWrite, &st, &problem), 0);
  EXPECT_EQ(problem, FileProblem::kInUse);
  // A save puts a new file under the name; it is locked before it gets there.
  Store("ONE  A", 1);
  EXPECT_LT(filOpen("A.T95", FileAccess::kWrite, &st, &problem), 0);
  EXPECT_EQ(problem, FileProblem::kInUse);
  int reader = filOpen("A.T95", FileAccess::kRead, &st, &problem);
  EXPECT_GE(reader, 0) << "readers need no lock";
  close(reader);
  blkClose();
  int writer = filOpen("A.T95", FileAccess::kWrite, &st, &problem);
  EXPECT_GE(writer, 0) << "closing gives the lock up";
  EXPECT_EQ(blkOpen("A.T95", 0), 0);
  EXPECT_EQ(g_blockFile.problem, FileProblem::kInUse);
  close(writer);
}

TEST_F(SafeFilesTest, SymbolicLinksAndFifosAreNeverOpened) {
  ASSERT_EQ(blkOpen("REAL.T95", 1), 1);
  Store("ONE  A", 1);
  blkClose();
  std::vector<uint8_t> real = ReadBytes("REAL.T95");
  ASSERT_EQ(symlink("REAL.T95", "LINK.T95"), 0);
  ASSERT_EQ(symlink("MISSING.T95", "DANGLE.T95"), 0);
  ASSERT_EQ(mkfifo("PIPE.T95", 0600), 0);
  for (const char* name : {"LINK.T95", "DANGLE.T95", "PIPE.T95"}) {
    EXPECT_EQ(blkOpen(name, 1), 0) << name;
    EXPECT_EQ(g_blockFile.problem, FileProblem::kNotRegular) << name;
    EXPECT_EQ(blkOpenRead(name), 0) << name;
    EXPECT_EQ(g_blockFile.problem, FileProblem::kNotRegular) << name;
  }
  EXPECT_EQ(ReadBytes("REAL.T95"), real);
  EXPECT_FALSE(std::filesystem::exists("MISSING.T95")) << "a dangling link is not created through";
  EXPECT_TRUE(std::filesystem::is_symlink("LINK.T95"));
}

TEST_F(SafeFilesTest, WriteProtectedAndUnreadableReturns) {
  ASSERT_EQ(blkOpen("RO.T95", 1), 1);
  Store("ONE  A", 1);
  blkClose();
  std::vector<uint8_t> bytes = ReadBytes("RO.T95");
  chmod("RO.T95", 0400);
  EXPECT_EQ(blkOpen("RO.T95", 1), 0);
  EXPECT_EQ(g_blockFile.problem, FileProblem::kReadOnly) << "even for the superuser";
  ASSERT_EQ(blkOpenRead("RO.T95"), 1) << "reading needs no write permission";
  EXPECT_EQ(GetRec(&g_screenRecord, "ONE  A"), 1);
  EXPECT_EQ(FatalText([] { PutRec(&g_screenRecord, 1); }),
            "File I/O error 1223: Can't write record 1, file open for reading");
  blkClose();
  EXPECT_EQ(ReadBytes("RO.T95"), bytes);

  // Unreadable: the system's refusal (made by the file layer for the
  // superuser, whom no mode keeps out).
  chmod("RO.T95", 0);
  {
    FailingFiles refusing(geteuid() == 0 ? FailingFiles::Mode::kFail : FailingFiles::Mode::kCount, 1, EACCES);
    EXPECT_EQ(blkOpenRead("RO.T95"), 0);
    EXPECT_EQ(g_blockFile.problem, FileProblem::kUnreadable);
  }
  EXPECT_EQ(blkOpen("RO.T95", 1), 0) << "an existing return is not created again";
  EXPECT_NE(g_blockFile.problem, FileProblem::kMissing);
}

TEST_F(SafeFilesTest, ASaveKeepsTheModeOfTheReturn) {
  ASSERT_EQ(blkOpen("M.T95", 1), 1);
  blkClose();
  chmod("M.T95", 0640);
  ASSERT_EQ(blkOpen("M.T95", 0), 1);
  Store("ONE  A", 1);
  blkClose();
  struct stat st;
  ASSERT_EQ(stat("M.T95", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SafeFilesTest, StaleTemporaryCopiesAreRemovedByTheNextOpening) {
  ASSERT_EQ(blkOpen("A.T95", 1), 1);
  blkClose();
  pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string gone = "A.T95.~" + std::to_string(dead);
  const std::string mine = "A.T95.~" + std::to_string(getpid());
  const std::string live = "A.T95.~1";  // a process that does not end
  const std::string other = "B.T95.~" + std::to_string(dead);
  for (const std::string& name : {gone, mine, live, other}) WriteBytes(name, std::vector<uint8_t>(256, 1));
  ASSERT_EQ(blkOpen("A.T95", 0), 1);
  blkClose();
  EXPECT_FALSE(std::filesystem::exists(gone));
  EXPECT_FALSE(std::filesystem::exists(mine));
  EXPECT_TRUE(std::filesystem::exists(live)) << "its process may still be writing it";
  EXPECT_TRUE(std::filesystem::exists(other)) << "another return's";
}

}  // namespace

namespace {

// The options and preparer files: never read or written through a symbolic
// link, a FIFO refused at once; the options file is replaced whole, so a
// failed write leaves the old one.
TEST_F(SafeFilesTest, DataFilesAreOnlyRegularFiles) {
  std::filesystem::create_directory("elsewhere");
  WriteBytes("elsewhere/TOPTN.DAT", std::vector<uint8_t>(271, 7));
  ASSERT_EQ(symlink("elsewhere/TOPTN.DAT", kOptionsFile), 0);
  EXPECT_EQ(FatalText(GetOpt), "File I/O error 1100: CAN'T OPEN FILE FOR READING: \"TOPTN.DAT\"");
  EXPECT_NE(FatalText(PutOpt).find("File I/O error 1102: ERROR WRITING FILE: \"TOPTN.DAT\""), std::string::npos);
  EXPECT_EQ(ReadBytes("elsewhere/TOPTN.DAT"), std::vector<uint8_t>(271, 7));
  ASSERT_EQ(mkfifo(kPreparerFile, 0600), 0);
  EXPECT_EQ(FatalText(OpenPrp), "File I/O error 1000: Can't open Preparer File: \"TPREP.DAT\"");

  std::filesystem::remove(kOptionsFile);
  PutOpt();
  std::vector<uint8_t> saved = ReadBytes(kOptionsFile);
  int refused = 0;
  for (int n = 1; n <= 8; ++n) {  // every operation of the replacement
    ++g_options.outputMethod;
    std::vector<uint8_t> wanted(kOptionsSize);
    ScrambleOptions(reinterpret_cast<const uint8_t*>(&g_options), wanted.data());
    FailingFiles failing(FailingFiles::Mode::kFail, n, ENOSPC);
    bool failed = !FatalText(PutOpt).empty();
    std::vector<uint8_t> now = ReadBytes(kOptionsFile);
    // A failure before the rename keeps the old file; one after it (the
    // directory's flush) is reported although the new file is in place.
    EXPECT_TRUE(now == wanted || (failed && now == saved)) << "operation " << n;
    refused += failed && now == saved;
    saved = now;
  }
  EXPECT_GE(refused, 4);
  for (const auto& e : std::filesystem::directory_iterator("."))
    EXPECT_EQ(e.path().string().find(".~"), std::string::npos) << e.path();
}

}  // namespace
