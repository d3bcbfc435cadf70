// Each storage test runs in a fresh temporary directory (the layer's files
// live in the current directory) with the fatal I/O report replaced by a
// hook that throws IoFailure carrying the error-box text.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/block_file.h"
#include "storage/io_error.h"

struct IoFailure {
  std::string text;
};

inline void ThrowIoFailure(const char* text) { throw IoFailure{text}; }

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qfil_storage_XXXXXX";
    dir_ = mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    SetIoErrorHook(ThrowIoFailure);
  }
  void TearDown() override {
    blkClose();
    SetIoErrorHook(nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  static std::vector<uint8_t> ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Overwrites bytes of a file in place.
  static void Patch(const std::string& name, long offset, const std::vector<uint8_t>& bytes) {
    int fd = open(name.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
    close(fd);
  }
  static long FileSize(const std::string& name) {
    return static_cast<long>(std::filesystem::file_size(name));
  }

  std::string dir_;
  std::filesystem::path previous_;
};

// Runs `body` and returns the error-box text of the fatal report it ended
// in, or "" when it ended normally.
template <typename Body>
std::string FatalText(Body body) {
  try {
    body();
  } catch (const IoFailure& failure) {
    return failure.text;
  }
  return "";
}
