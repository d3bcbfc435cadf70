// UTF-8 to and from code page 437 for record texts.
#include "cli/text_codec.h"

#include <cstdint>

#include "platform/cp437.h"

namespace {

void AppendUtf8(std::string* out, char32_t u) {
  if (u < 0x80) {
    *out += static_cast<char>(u);
  } else if (u < 0x800) {
    *out += static_cast<char>(0xC0 | (u >> 6));
    *out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    *out += static_cast<char>(0xE0 | (u >> 12));
    *out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (u >> 18));
    *out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[*i]; false on a malformed one.
bool NextChar(const std::string& s, size_t* i, char32_t* u) {
  auto b = static_cast<uint8_t>(s[*i]);
  int more = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (more < 0) return false;
  char32_t value = more == 0 ? b : more == 1 ? (b & 0x1F) : more == 2 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k <= more; ++k) {
    if (*i + k >= s.size()) return false;
    auto c = static_cast<uint8_t>(s[*i + k]);
    if ((c >> 6) != 2) return false;
    value = (value << 6) | (c & 0x3F);
  }
  *i += static_cast<size_t>(more) + 1;
  *u = value;
  return true;
}

}  // namespace

std::string RecordTextToUtf8(const std::string& bytes) {
  std::string out;
  for (char c : bytes) {
    auto b = static_cast<uint8_t>(c);
    if (b >= 32 && b < 127) out += c;
    else AppendUtf8(&out, plat::cp437::ToUnicode(b));
  }
  return out;
}

bool Utf8ToRecordText(const std::string& utf8, std::string* bytes) {
  bytes->clear();
  for (size_t i = 0; i < utf8.size();) {
    char32_t u = 0;
    if (!NextChar(utf8, &i, &u)) return false;
    if (u >= 32 && u < 127) {
      *bytes += static_cast<char>(u);
      continue;
    }
    int b = plat::cp437::FromUnicode(u);
    if (b < 0) return false;
    *bytes += static_cast<char>(b);
  }
  return true;
}
