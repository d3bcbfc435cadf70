// A record as qf95 reads it from JSON: its key, every amount and the whole
// text area it is to hold, and which of them the input gave (so that a
// computed value given with another value than the one computed can be
// named).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RecordImage {
  std::string key;  // six characters
  std::vector<int32_t> values;
  std::string text;  // the text area without its final zero
  std::vector<int> givenAmounts;                 // field numbers
  std::vector<std::pair<int, int>> givenTexts;   // position, length
};
