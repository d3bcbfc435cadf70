// Builds small layout streams by hand for the interpreter's tests: one call
// per command, most significant bit first, each line closed on a byte
// boundary. Hand-built streams reach what the packer never writes (unbound
// letters, a layout that ends inside a line).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "print/print_layout.h"

class LayoutStream {
 public:
  LayoutStream& Text(const std::string& s) {
    Put(1, 3);
    Put(unsigned(s.size()), 7);
    for (char c : s) Put(uint8_t(c), 7);
    return *this;
  }
  // selector 0 space, 1 ".", 2 "*", 3 the given character
  LayoutStream& Run(int count, char c) {
    Put(2, 3);
    Put(unsigned(count), 7);
    int sel = c == ' ' ? 0 : c == '.' ? 1 : c == '*' ? 2 : 3;
    Put(unsigned(sel), 2);
    if (sel == 3) Put(uint8_t(c), 7);
    return *this;
  }
  LayoutStream& Rule(int start, int count) { return Range(3, start, count); }
  LayoutStream& Underline(int start, int count) { return Range(4, start, count); }
  LayoutStream& Plain() { return Sub(3); }
  LayoutStream& Str(int width, char letter, int offset) {
    Put(5, 3);
    Put(unsigned(width), 7);
    Put(unsigned(letter - 'A'), 5);
    Put(unsigned(offset), 11);
    return *this;
  }
  LayoutStream& Picture(const std::string& p) {
    static const std::string alphabet = " 0#,.@-()";
    Put(6, 3);
    Put(unsigned(p.size()), 4);
    for (char c : p) Put(unsigned(alphabet.find(c)), 4);
    return *this;
  }
  LayoutStream& Num(char letter, int index, bool showZero = false) {
    Put(7, 3);
    Put(unsigned(letter - 'A'), 5);
    Put(unsigned(index), 8);
    Put(showZero ? 1 : 0, 1);
    return *this;
  }
  LayoutStream& EndLine() { return Sub(1).Align(); }
  // Ends the line and its section; the next line starts the next section.
  LayoutStream& EndSection() {
    Sub(2).Align();
    starts_.push_back(uint16_t(bytes_.size()));
    return *this;
  }
  LayoutStream& EndLayout() { return Sub(0).Align(); }

  // The layout over the stream so far (two zero bytes follow it).
  const PrintLayout& Layout() {
    padded_ = bytes_;
    padded_.push_back(0);
    padded_.push_back(0);
    sections_.assign(starts_.begin(), starts_.empty() ? starts_.end() : starts_.end() - 1);
    layout_ = {"TEST", padded_.data(), bytes_.size(), sections_.data(),
               uint8_t(sections_.size() + 1)};
    return layout_;
  }

 private:
  LayoutStream& Sub(unsigned sub) {
    Put(0, 3);
    Put(sub, 5);
    return *this;
  }
  LayoutStream& Range(unsigned code, int start, int count) {
    Put(code, 3);
    Put(unsigned(start), 7);
    Put(unsigned(count), 7);
    return *this;
  }
  LayoutStream& Align() {
    bit_ = (bit_ + 7) / 8 * 8;
    return *this;
  }
  void Put(unsigned value, int bits) {
    for (int b = bits - 1; b >= 0; --b, ++bit_) {
      if (bit_ % 8 == 0) bytes_.push_back(0);
      if ((value >> b) & 1) bytes_.back() |= uint8_t(0x80 >> (bit_ % 8));
    }
  }

  std::vector<uint8_t> bytes_, padded_;
  std::vector<uint16_t> starts_, sections_;
  size_t bit_ = 0;
  PrintLayout layout_{};
};
