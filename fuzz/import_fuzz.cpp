// Fuzz target: arbitrary bytes as the JSON of `qf95 import` into a return
// that holds a few records. Refused input (status 2) leaves the return byte
// for byte as it was; taken input (status 0) leaves a return whose every
// record reads without a file error. Neither may end in a storage error:
// whatever the import's checks let through, the records must hold.
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "fuzz_dir.h"
#include "platform/headless.h"
#include "storage/block_file.h"
#include "storage/key_index.h"
#include "storage/record.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/return_files.h"

namespace {

struct Ended {};

int32_t g_selected = 0;
int16_t g_screen = 0;
std::vector<uint8_t> g_base;

void Setup() {
  EnterFuzzDirectory();
  plat::headless::Start([] { throw Ended{}; });
  SetExitRoutine([](int) { throw Ended{}; });
  InitScreen();
  InstallReturnFiles({&g_selected, &g_screen, [](const char*, int16_t*) { return 0; }});
  if (blkOpen("FUZZ.T95", 1) != 1) std::abort();
  for (const char* key : {"0010", "W010 A", "B010"}) {
    RecordDescriptor* d = std::strcmp(key, "0010") == 0 ? &g_taxpayerRecord : &g_workRecord;
    GetRec(d, key);
    d->values[12] = 4200;
    std::memcpy(d->text + 30, "SEED", 4);
    PutRec(d, 1);
  }
  blkClose();
  g_base = ReadFile("FUZZ.T95");
}

void ReadEveryRecord() {
  if (blkOpenRead("FUZZ.T95") != 1) std::abort();
  uint8_t entry[kEntrySize] = {};
  std::vector<std::string> keys;
  for (int r = keyFind(entry); r <= 0; r = keyNext(entry)) keys.emplace_back(reinterpret_cast<char*>(entry), 6);
  for (const std::string& key : keys)
    GetRec(key.compare(0, 5, "0010 ") == 0 ? &g_taxpayerRecord : &g_workRecord, key.c_str());
  blkClose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (g_base.empty()) Setup();
  WriteFile("FUZZ.T95", g_base.data(), g_base.size());
  WriteFile("in.json", data, size);
  int status = -1;
  try {
    status = ImportCommand({"in.json", "FUZZ"});
    if (status == 0) ReadEveryRecord();
  } catch (const Fatal&) {
    std::abort();
  } catch (const Ended&) {
    std::abort();
  }
  blkClose();
  if (status == 2 && ReadFile("FUZZ.T95") != g_base) std::abort();
  if (status != 0 && status != 2) std::abort();
  return 0;
}
