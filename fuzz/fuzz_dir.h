// What every fuzz target shares: a scratch directory of its own under the
// working directory, made the current directory once (the program's files
// live in the current directory), and the fatal I/O report turned into an
// exception the target catches.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "storage/io_error.h"

struct Fatal {};

inline void EnterFuzzDirectory() {
  static bool entered = false;
  if (entered) return;
  char pattern[] = "qfil_fuzz_XXXXXX";
  if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
  SetIoErrorHook([](const char*) { throw Fatal{}; });
  entered = true;
}

inline void WriteFile(const char* name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(name, "wb");
  if (f == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

inline std::vector<uint8_t> ReadFile(const char* name) {
  std::vector<uint8_t> bytes;
  FILE* f = std::fopen(name, "rb");
  if (f == nullptr) return bytes;
  uint8_t buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);
  return bytes;
}
