// Plain JSON read by recursive descent straight into the document. Each
// value is made as the full parser makes it: a number without fraction or
// exponent is unsigned when it has no sign and signed with one, any other
// number is the double that strtod gives for its text; members keep their
// order.
#include "cli/plain_json.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using Json = nlohmann::ordered_json;

namespace {

constexpr int kMaxIntegerDigits = 18;  // fits a 64-bit integer whatever they are
constexpr size_t kMaxNumberText = 64;
// Room made at once for the members of an object and the items of a list
// (an amount, a text or a record has two to five).
constexpr size_t kMembersAhead = 5;
constexpr size_t kItemsAhead = 8;

struct Reader {
  const char* p;
  const char* end;
  int maxNesting;

  void SkipBlanks() {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  }

  bool Literal(const char* word, size_t n) {
    if (static_cast<size_t>(end - p) < n || std::string_view(p, n) != std::string_view(word, n)) return false;
    p += n;
    return true;
  }

  // After the opening quote; printable ASCII and the short escapes only.
  bool String(std::string* out) {
    const char* start = p;
    while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20 &&
           static_cast<unsigned char>(*p) < 0x7F)
      ++p;
    out->assign(start, p);
    for (;;) {
      if (p == end) return false;
      const unsigned char c = static_cast<unsigned char>(*p++);
      if (c == '"') return true;
      if (c == '\\') {
        if (p == end) return false;
        switch (*p++) {
          case '"': out->push_back('"'); break;
          case '\\': out->push_back('\\'); break;
          case '/': out->push_back('/'); break;
          case 'b': out->push_back('\b'); break;
          case 'f': out->push_back('\f'); break;
          case 'n': out->push_back('\n'); break;
          case 'r': out->push_back('\r'); break;
          case 't': out->push_back('\t'); break;
          default: return false;  // \u and anything else
        }
      } else if (c < 0x20 || c >= 0x7F) {
        return false;
      } else {
        out->push_back(static_cast<char>(c));
      }
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  bool Number(Json* out) {
    const char* start = p;
    const bool negative = *p == '-';
    if (negative) ++p;
    if (p == end || !Digit(*p)) return false;
    if (*p == '0') {
      ++p;
      if (p < end && Digit(*p)) return false;
    } else {
      while (p < end && Digit(*p)) ++p;
    }
    const char* digitsEnd = p;
    bool whole = true;
    if (p < end && *p == '.') {
      whole = false;
      ++p;
      if (p == end || !Digit(*p)) return false;
      while (p < end && Digit(*p)) ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
      whole = false;
      ++p;
      if (p < end && (*p == '+' || *p == '-')) ++p;
      if (p == end || !Digit(*p)) return false;
      while (p < end && Digit(*p)) ++p;
    }
    if (whole) {
      const char* digits = start + (negative ? 1 : 0);
      if (digitsEnd - digits > kMaxIntegerDigits) return false;
      uint64_t v = 0;
      for (const char* d = digits; d < digitsEnd; ++d) v = v * 10 + static_cast<uint64_t>(*d - '0');
      if (negative) *out = -static_cast<int64_t>(v);
      else *out = v;
      return true;
    }
    const size_t length = static_cast<size_t>(p - start);
    if (length >= kMaxNumberText) return false;
    char text[kMaxNumberText];
    std::memcpy(text, start, length);
    text[length] = 0;
    char* stop = nullptr;
    const double v = std::strtod(text, &stop);
    if (stop != text + length || !std::isfinite(v)) return false;
    *out = v;
    return true;
  }

  bool Value(Json* out, int depth) {
    if (p == end) return false;
    switch (*p) {
      case '{': {
        if (depth >= maxNesting) return false;
        ++p;
        *out = Json::object();
        auto& members = out->get_ref<Json::object_t&>();
        members.reserve(kMembersAhead);
        SkipBlanks();
        if (p < end && *p == '}') {
          ++p;
          return true;
        }
        std::string key;
        for (;;) {
          if (p == end || *p != '"') return false;
          ++p;
          if (!String(&key)) return false;
          SkipBlanks();
          if (p == end || *p != ':') return false;
          ++p;
          SkipBlanks();
          Json value;
          if (!Value(&value, depth + 1)) return false;
          if (!members.emplace(std::move(key), std::move(value)).second) return false;  // repeated
          SkipBlanks();
          if (p == end) return false;
          if (*p == '}') {
            ++p;
            return true;
          }
          if (*p != ',') return false;
          ++p;
          SkipBlanks();
        }
      }
      case '[': {
        if (depth >= maxNesting) return false;
        ++p;
        *out = Json::array();
        auto& items = out->get_ref<Json::array_t&>();
        items.reserve(kItemsAhead);
        SkipBlanks();
        if (p < end && *p == ']') {
          ++p;
          return true;
        }
        for (;;) {
          items.emplace_back();
          if (!Value(&items.back(), depth + 1)) return false;
          SkipBlanks();
          if (p == end) return false;
          if (*p == ']') {
            ++p;
            return true;
          }
          if (*p != ',') return false;
          ++p;
          SkipBlanks();
        }
      }
      case '"': {
        ++p;
        std::string s;
        if (!String(&s)) return false;
        *out = std::move(s);
        return true;
      }
      case 't':
        *out = true;
        return Literal("true", 4);
      case 'f':
        *out = false;
        return Literal("false", 5);
      case 'n':
        *out = nullptr;
        return Literal("null", 4);
      default:
        return Number(out);
    }
  }
};

}  // namespace

bool ParsePlainJson(std::string_view input, int maxNesting, Json* root) {
  Reader in{input.data(), input.data() + input.size(), maxNesting};
  in.SkipBlanks();
  if (!in.Value(root, 0)) return false;
  in.SkipBlanks();
  return in.p == in.end;
}
