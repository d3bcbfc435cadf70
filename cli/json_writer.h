// JSON written straight into a string, byte for byte as nlohmann's dump()
// without indentation writes the same document: members in the order
// written, no spaces, strings as UTF-8 with only the quote, the backslash
// and control characters escaped (\b \t \n \f \r, others \u00xx). A byte
// that is not part of a whole UTF-8 character is written as U+FFFD.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class JsonWriter {
 public:
  explicit JsonWriter(std::string* out) : out_(out) {}

  void BeginObject() { Separate(), out_->push_back('{'), first_ = true; }
  void EndObject() { out_->push_back('}'), first_ = false; }
  void BeginArray() { Separate(), out_->push_back('['), first_ = true; }
  void EndArray() { out_->push_back(']'), first_ = false; }
  // A member's name; its value follows.
  void Key(std::string_view name);
  void String(std::string_view text);
  void Integer(int64_t value);
  // A stored amount with `decimals` implied decimals, as the number of
  // dollars it means: an integer when it is whole, else its decimals with
  // trailing zeros dropped (what the shortest round-trip of the double
  // stored / 10^decimals gives).
  void Amount(int32_t stored, int decimals);
  // Bytes already written as JSON: a value, the start of an object with its
  // first members, or further members; `endsWithKey` when they end with a
  // member's name, whose value follows.
  void Raw(std::string_view json, bool endsWithKey = false) {
    Separate(), out_->append(json), afterKey_ = endsWithKey;
  }

 private:
  void Separate() {
    if (!first_ && !afterKey_) out_->push_back(',');
    first_ = false;
    afterKey_ = false;
  }
  std::string* out_;
  bool first_ = true;
  bool afterKey_ = false;
};

// `text` as a JSON string, quotes included, appended to `out`.
void AppendJsonString(std::string* out, std::string_view text);
