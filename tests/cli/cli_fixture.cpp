// The in-process side of the qf95 tests.
#include "cli_fixture.h"

#include <filesystem>

#include "platform/headless.h"
#include "shell/shell_state.h"
#include "storage/block_file.h"
#include "storage/io_error.h"
#include "storage/key_index.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/return_files.h"

namespace {

void InstallOnce() {
  static bool installed = false;
  if (installed) return;
  InstallReturnFiles({&g_returnSelected, &g_screenIndex, GotoScreenById});
  installed = true;
}

RecordDescriptor* DescriptorFor(const std::string& key) {
  return key.compare(0, 5, "0010 ") == 0 ? &g_taxpayerRecord : &g_workRecord2;
}

}  // namespace

void CliTest::SetUp() {
  dir_ = cli::MakeScratchDir();
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(dir_);
  plat::headless::Start([] { throw ProgramEnded{"waited for a key"}; });
  SetExitRoutine([](int) { throw ProgramEnded{"exit"}; });
  SetIoErrorHook([](const char* text) { throw ProgramEnded{text}; });
  InitScreen();
  InstallOnce();
}

void CliTest::TearDown() {
  blkClose();
  SetIoErrorHook(nullptr);
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(dir_);
}

void CliTest::WriteReturn(const std::string& name, const std::vector<RecordData>& records) {
  std::string file = name + ".T95";
  ASSERT_TRUE(blkOpen(file.c_str(), 0) || blkOpen(file.c_str(), 1));
  for (const RecordData& r : records) {
    std::string key = r.key;
    key.resize(6, ' ');
    RecordDescriptor* d = DescriptorFor(key);
    GetRec(d, key.c_str());
    for (auto [index, value] : r.amounts) d->values[index] = value;
    for (const auto& [position, text] : r.texts) text.copy(d->text + position, text.size());
    PutRec(d, 1);
  }
  blkClose();
}

StoredReturn CliTest::ReadReturn(const std::string& name) {
  StoredReturn result;
  std::string file = name + ".T95";
  if (!blkOpen(file.c_str(), 0)) {
    ADD_FAILURE() << "no " << file;
    return result;
  }
  std::vector<std::string> keys;
  uint8_t entry[kEntrySize] = {};
  for (int r = keyFind(entry); r <= 0; r = keyNext(entry))
    keys.emplace_back(reinterpret_cast<const char*>(entry), kKeySize);
  for (const std::string& key : keys) {
    RecordDescriptor* d = DescriptorFor(key);
    GetRec(d, key.c_str());
    result[key] = {std::vector<int32_t>(d->values, d->values + d->n), std::string(d->text, d->t - 1u)};
  }
  blkClose();
  return result;
}

std::string Differences(const StoredReturn& a, const StoredReturn& b) {
  std::string out;
  for (const auto& [key, r] : a) {
    auto it = b.find(key);
    if (it == b.end()) {
      out += "record \"" + key + "\" only in the first\n";
      continue;
    }
    const StoredRecord& s = it->second;
    for (size_t i = 0; i < r.values.size() || i < s.values.size(); ++i) {
      int32_t x = i < r.values.size() ? r.values[i] : 0, y = i < s.values.size() ? s.values[i] : 0;
      if (x != y) out += key + " amount " + std::to_string(i) + ": " + std::to_string(x) + " vs " + std::to_string(y) + "\n";
    }
    for (size_t p = 0; p < r.text.size() || p < s.text.size(); ++p) {
      char x = p < r.text.size() ? r.text[p] : ' ', y = p < s.text.size() ? s.text[p] : ' ';
      if (x != y) out += key + " text " + std::to_string(p) + ": '" + x + "' vs '" + y + "'\n";
    }
  }
  for (const auto& [key, r] : b)
    if (!a.count(key)) out += "record \"" + key + "\" only in the second\n";
  return out;
}
