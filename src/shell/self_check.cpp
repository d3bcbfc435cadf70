// SelfCheck: reads the whole program file and compares the CRC-32 of all
// bytes before the trailer with the value the trailer holds. An unopenable
// or short file, or a missing trailer, fails.
#include <cstdio>
#include <cstring>
#include <vector>

#include "shell/file_check.h"
#include "shell/shell_state.h"

int SelfCheck(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  bool readError = std::ferror(f);
  std::fclose(f);
  if (readError || bytes.size() < filecheck::kTrailerSize) return 0;
  const uint8_t* trailer = bytes.data() + bytes.size() - filecheck::kTrailerSize;
  if (std::memcmp(trailer, filecheck::kMagic, 4) != 0) return 0;
  uint32_t stored = uint32_t(trailer[4]) | uint32_t(trailer[5]) << 8 | uint32_t(trailer[6]) << 16 |
                    uint32_t(trailer[7]) << 24;
  return filecheck::Crc32(bytes.data(), bytes.size() - filecheck::kTrailerSize) == stored ? 1 : 0;
}
