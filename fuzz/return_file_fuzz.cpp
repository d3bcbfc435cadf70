// Fuzz target: arbitrary bytes opened as a return file. The first input
// byte picks the mode: odd re-seals the check word of every whole block, so
// that the structure behind the check words gets explored too; even writes
// the bytes as they are. Every key of the
// index is walked, every record read into descriptors of both sizes, the
// selectors listed, and a few records rewritten, grown and erased in one
// save. A damaged file must end in the fatal I/O report (caught here through
// the test hook), never in a crash, a hang or a read out of bounds; and what
// was saved is checked: after a fatal error the file is byte for byte the
// input (the save never reached it), after a save every record read before
// reads again and the records written read back as written.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "storage/block_file.h"
#include "storage/crc16.h"
#include "storage/io_error.h"
#include "storage/key_index.h"
#include "storage/record.h"
#include "ui/terminal.h"

namespace {

struct Fatal {};
struct NoKeys {};

std::string g_path;

void Setup() {
  char pattern[] = "qfil_fuzz_XXXXXX";  // under the working directory
  if (mkdtemp(pattern) == nullptr) std::abort();
  g_path = std::string(pattern) + "/FUZZ.T95";
  SetIoErrorHook([](const char*) { throw Fatal{}; });
  // GetSel may show "TOO MANY SELECTORS": a headless screen takes it.
  plat::headless::Start([] { throw NoKeys{}; });
  InitScreen();
}

std::vector<std::string> g_keys;

// Reads everything, then writes in one save. False when the file was not a
// block file at all.
bool Exercise() {
  if (blkOpen(g_path.c_str(), 0) != 1) return false;
  std::vector<std::string>& keys = g_keys;
  keys.clear();
  uint8_t entry[kEntrySize] = {};
  for (int r = keyFind(entry); r != 1 && keys.size() < 2000; r = keyNext(entry)) {
    keys.emplace_back(reinterpret_cast<char*>(entry), 6);
  }
  for (const std::string& key : keys) {
    GetRec(&g_screenRecord, key.c_str());
    GetRec(&g_taxpayerRecord, key.c_str());
  }
  for (const std::string& key : keys) {
    char selectors[27];
    GetSel(selectors, key.c_str());
  }
  // Writes over what was read: rewrite larger, smaller, erase, add.
  blkBegin();
  for (size_t i = 0; i < keys.size() && i < 4; ++i) {
    GetRec(&g_screenRecord, keys[i].c_str());
    if (i % 2 == 0) {
      std::memset(g_screenRecord.text, 'W', 400 * (i / 2));
      g_screenRecord.values[i] = 1;
      PutRec(&g_screenRecord, 1);
    } else {
      EraRec(&g_screenRecord);
    }
  }
  GetRec(&g_workRecord, "NEW  A");
  std::memset(g_workRecord.text, 'N', 300);
  PutRec(&g_workRecord, 1);
  blkCommit();
  blkClose();
  return true;
}

std::vector<uint8_t> FileBytes() {
  std::vector<uint8_t> bytes;
  FILE* f = std::fopen(g_path.c_str(), "rb");
  if (f == nullptr) return bytes;
  uint8_t buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);
  return bytes;
}

// The saved file: every key read before still reads (the rewritten and
// erased ones included, as found or not), and the new record as written.
void CheckSaved() {
  try {
    if (blkOpen(g_path.c_str(), 0) != 1) std::abort();
    for (const std::string& key : g_keys) GetRec(&g_screenRecord, key.c_str());
    if (GetRec(&g_workRecord, "NEW  A") != 1) std::abort();
    for (int i = 0; i < 300; ++i)
      if (g_workRecord.text[i] != 'N') std::abort();
  } catch (const Fatal&) {
    std::abort();  // the save spread damage, or wrote a file it cannot read
  }
  blkClose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (g_path.empty()) Setup();
  if (size == 0) return 0;
  std::vector<uint8_t> file(data + 1, data + size);
  if (data[0] & 1) {
    for (size_t at = 0; at + kBlockSize <= file.size(); at += kBlockSize) {
      Put16(&file[at + kBlockPayload], Crc16(&file[at], kBlockPayload));
    }
  }
  FILE* f = std::fopen(g_path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!file.empty()) std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
  bool fatal = false;
  bool saved = false;
  try {
    saved = Exercise();
  } catch (const Fatal&) {
    fatal = true;
  } catch (const NoKeys&) {
    fatal = true;
  }
  blkClose();
  if (fatal && FileBytes() != file) std::abort();  // a failed save reached the file
  if (saved) CheckSaved();
  return 0;
}
