// trailer_stamp FILE: appends the integrity trailer (magic and CRC-32 of the
// file as it stands) that the program's self-check verifies at start-up.
#include <cstdio>
#include <vector>

#include "shell/file_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: trailer_stamp FILE\n");
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "rb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);
  uint32_t crc = filecheck::Crc32(bytes.data(), bytes.size());
  uint8_t trailer[filecheck::kTrailerSize] = {
      uint8_t(filecheck::kMagic[0]), uint8_t(filecheck::kMagic[1]), uint8_t(filecheck::kMagic[2]),
      uint8_t(filecheck::kMagic[3]), uint8_t(crc), uint8_t(crc >> 8), uint8_t(crc >> 16), uint8_t(crc >> 24)};
  f = std::fopen(argv[1], "ab");
  if (!f || std::fwrite(trailer, 1, sizeof trailer, f) != sizeof trailer || std::fclose(f) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
