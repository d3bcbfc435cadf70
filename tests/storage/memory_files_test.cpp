// Returns kept in memory through the memory file table hold exactly the
// bytes the same saves write to disk, keep the writer's lock and the
// write protection, and never reach the disk; and a save that rewrites
// records with the bytes they already hold leaves the file as it was.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "storage/file_ops_memory.h"
#include "storage/record.h"
#include "storage_fixture.h"

namespace {

// A return of a few records, one of them longer than a sub-record, one
// erased again: blocks allocated, freed and reused.
void WriteSomeRecords() {
  blkBegin();
  GetRec(&g_taxpayerRecord, "0010");
  for (int i = 10; i < 300; i += 7) g_taxpayerRecord.values[i] = i * 1000 + 1;
  std::memcpy(g_taxpayerRecord.text + 30, "JOHN   Q  PUBLIC", 16);
  PutRec(&g_taxpayerRecord, 1);
  GetRec(&g_workRecord, "W010 A");
  g_workRecord.values[12] = 3000000;
  PutRec(&g_workRecord, 1);
  GetRec(&g_workRecord, "B010");
  g_workRecord.values[2] = 50000;
  PutRec(&g_workRecord, 1);
  blkCommit();
  GetRec(&g_workRecord, "W010 A");
  EraRec(&g_workRecord);
  GetRec(&g_workRecord, "C010 A");
  g_workRecord.values[5] = 1;
  PutRec(&g_workRecord, 1);
}

class MemoryFilesTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    MemoryFilesClear();
  }
  void TearDown() override {
    blkClose();
    SetFileOps(nullptr);
    MemoryFilesClear();
    StorageTest::TearDown();
  }
};

TEST_F(MemoryFilesTest, SameBytesAsOnDiskAndNothingWritten) {
  ASSERT_EQ(blkOpen("DISK.T95", 1), 1);
  WriteSomeRecords();
  blkClose();
  const std::vector<uint8_t> disk = ReadBytes("DISK.T95");

  SetFileOps(&kMemoryFileOps);
  ASSERT_EQ(blkOpen("MEM.T95", 1), 1);
  WriteSomeRecords();
  blkClose();
  // Opened again from memory, its records read back.
  ASSERT_EQ(blkOpenRead("MEM.T95"), 1);
  ASSERT_EQ(GetRec(&g_workRecord, "B010"), 1);
  EXPECT_EQ(g_workRecord.values[2], 50000);
  EXPECT_EQ(GetRec(&g_workRecord, "W010 A"), 0) << "erased";
  blkClose();
  SetFileOps(nullptr);

  const std::string* memory = MemoryFileBytes("MEM.T95");
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(memory->begin(), memory->end()), disk);
  EXPECT_EQ(MemoryFileBytes(filTempName("MEM.T95").c_str()), nullptr) << "no copy left behind";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"DISK.T95"}) << "the memory return never reached the disk";
}

TEST_F(MemoryFilesTest, WritersLockAndWriteProtectionHold) {
  SetFileOps(&kMemoryFileOps);
  ASSERT_EQ(blkOpen("MEM.T95", 1), 1);
  WriteSomeRecords();
  // A second writer of the same name, while the first holds it.
  struct stat st;
  FileProblem problem;
  EXPECT_EQ(filOpen("MEM.T95", FileAccess::kWrite, &st, &problem), -1);
  EXPECT_EQ(problem, FileProblem::kInUse);
  int reader = filOpen("MEM.T95", FileAccess::kRead, &st, &problem);
  EXPECT_GE(reader, 0) << "readers need no lock";
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u) << "a new return is the owner's only";
  Files().close(reader);
  blkClose();

  // Write-protected: read, never replaced.
  int fd = Files().open("MEM.T95", O_RDONLY, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(Files().setMode(fd, 0400), 0);
  Files().close(fd);
  EXPECT_EQ(blkOpen("MEM.T95", 0), 0);
  EXPECT_EQ(g_blockFile.problem, FileProblem::kReadOnly);
  EXPECT_EQ(blkOpen("NONE.T95", 0), 0);
  EXPECT_EQ(g_blockFile.problem, FileProblem::kMissing);
}

TEST_F(MemoryFilesTest, UnchangedRecordsLeaveTheFileAsItWas) {
  ASSERT_EQ(blkOpen("R.T95", 1), 1);
  WriteSomeRecords();
  blkClose();
  const std::vector<uint8_t> before = ReadBytes("R.T95");
  struct stat was;
  ASSERT_EQ(stat("R.T95", &was), 0);

  // Every record read and written back, forced, in one save.
  ASSERT_EQ(blkOpen("R.T95", 0), 1);
  blkBegin();
  for (const char* key : {"0010", "B010", "C010 A"}) {
    RecordDescriptor* d = std::strcmp(key, "0010") == 0 ? &g_taxpayerRecord : &g_workRecord;
    ASSERT_EQ(GetRec(d, key), 1) << key;
    PutRec(d, 1);
  }
  blkCommit();
  struct stat now;
  ASSERT_EQ(stat("R.T95", &now), 0);
  EXPECT_EQ(now.st_ino, was.st_ino) << "no new copy was saved";
  EXPECT_EQ(ReadBytes("R.T95"), before);

  // One value changed: a new copy, and only that record differs.
  GetRec(&g_workRecord, "B010");
  g_workRecord.values[2] = 50001;
  PutRec(&g_workRecord, 1);
  ASSERT_EQ(stat("R.T95", &now), 0);
  // Windows gives no inode numbers; the bytes below tell the save there.
  if (was.st_ino != 0) {
    EXPECT_NE(now.st_ino, was.st_ino);
  }
  ASSERT_EQ(GetRec(&g_workRecord, "B010"), 1);
  EXPECT_EQ(g_workRecord.values[2], 50001);
  ASSERT_EQ(GetRec(&g_taxpayerRecord, "0010"), 1);
  EXPECT_EQ(g_taxpayerRecord.values[17], 17001);
}

}  // namespace
