// The JSON writer: strings escaped, numbers written by hand.
#include "cli/json_writer.h"

#include <charconv>

namespace {

// The length of the UTF-8 character starting at p (at most `left` bytes),
// 0 when the bytes there are not one.
size_t Utf8Length(const unsigned char* p, size_t left) {
  const unsigned char c = p[0];
  size_t n = c < 0xC2 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 0;
  if (n == 0 || n > left) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (n == 3 && ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0))) return 0;
  if (n == 4 && ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] >= 0x90))) return 0;
  return n;
}

}  // namespace

void AppendJsonString(std::string* out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out->push_back('"');
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  size_t plain = 0;  // start of the bytes not yet copied
  for (size_t i = 0; i < size;) {
    const unsigned char c = p[i];
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      if (size_t n = Utf8Length(p + i, size - i)) {
        i += n;
        continue;
      }
    }
    out->append(text.data() + plain, i - plain);
    switch (c) {
      case '"': out->append("\\\""); break;
      case '\\': out->append("\\\\"); break;
      case '\b': out->append("\\b"); break;
      case '\t': out->append("\\t"); break;
      case '\n': out->append("\\n"); break;
      case '\f': out->append("\\f"); break;
      case '\r': out->append("\\r"); break;
      default:
        if (c >= 0x80) {
          out->append("\xEF\xBF\xBD");
        } else {
          const char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
          out->append(escape, sizeof escape);
        }
    }
    plain = ++i;
  }
  out->append(text.data() + plain, size - plain);
  out->push_back('"');
}

void JsonWriter::Key(std::string_view name) {
  Separate();
  AppendJsonString(out_, name);
  out_->push_back(':');
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  Separate();
  AppendJsonString(out_, text);
}

void JsonWriter::Integer(int64_t value) {
  Separate();
  if (value >= 0 && value <= 9) {  // most of a return's lines are 0
    out_->push_back(static_cast<char>('0' + value));
    return;
  }
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_->append(digits, static_cast<size_t>(end - digits));
}

void JsonWriter::Amount(int32_t stored, int decimals) {
  if (decimals == 0) {  // most amounts: whole dollars
    Integer(stored);
    return;
  }
  int64_t unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  if (stored % unit == 0) {
    Integer(stored / unit);
    return;
  }
  Separate();
  int64_t v = stored;
  if (v < 0) out_->push_back('-'), v = -v;
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, v / unit).ptr;
  out_->append(digits, static_cast<size_t>(end - digits));
  out_->push_back('.');
  int64_t fraction = v % unit;
  int width = decimals;
  while (fraction % 10 == 0) fraction /= 10, --width;
  char tail[24];
  for (int i = width - 1; i >= 0; --i, fraction /= 10) tail[i] = static_cast<char>('0' + fraction % 10);
  out_->append(tail, static_cast<size_t>(width));
}
