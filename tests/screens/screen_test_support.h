// Test helpers for the screens tests: the headless screen started in-process
// and a writer of packed code streams.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "ui/terminal.h"

// Starts the headless backend with a blank screen; a test that waits for a
// key it was not given fails by exception.
class HeadlessScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::Start([] { throw std::runtime_error("no more keys"); });
    InitScreen();
  }
  static std::vector<std::string> Rows() { return plat::headless::Screen(); }
};

// Builds a packed stream bit by bit, most significant first.
class CodeWriter {
 public:
  CodeWriter& Bits(unsigned value, int n) {
    for (int i = n - 1; i >= 0; --i) {
      if (bits_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1) bytes_.back() |= uint8_t(0x80 >> (bits_ % 8));
      ++bits_;
    }
    return *this;
  }
  CodeWriter& Text(const std::string& text) {
    for (char c : text) Bits(uint8_t(c), 7);
    return *this;
  }
  CodeWriter& Extended(int e) { return Bits(unsigned(e / 4 - 32), 7).Bits(unsigned(e % 4), 2); }
  CodeWriter& Column(int c) { return Extended(128 + c); }
  CodeWriter& Row(int r) { return Extended(208 + r); }
  CodeWriter& Dots(int n) { return Extended(231 + n); }
  std::vector<uint8_t> End() {
    Bits(127, 7);
    std::vector<uint8_t> out = bytes_;
    out.push_back(0);
    out.push_back(0);
    return out;
  }

 private:
  std::vector<uint8_t> bytes_;
  size_t bits_ = 0;
};
