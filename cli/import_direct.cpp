// The import JSON read straight into record images, without a document in
// between, for input of the plain shape that programs write: the members
// import reads, each once; texts of printable ASCII without escapes;
// numbers as JSON writes them. Input of any other shape, and any value the
// checks refuse, is left to the full reading (ParseImport), which gives the
// message; what this reading accepts it turns into the same images.
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/field_values.h"
#include "cli/import_records.h"
#include "cli/record_layout.h"
#include "cli/text_codec.h"
#include "screens/screen_table.h"

using Json = nlohmann::ordered_json;

namespace {

// Lists and objects nested deeper than this are left to the full reading.
constexpr int kMaxDepth = 8;

enum class Kind { kString, kNumber, kLiteral, kArray, kObject };

// One value of the input: where it starts and ends, and for a string its
// contents without the quotes.
struct Value {
  Kind kind = Kind::kLiteral;
  size_t begin = 0, end = 0;
  std::string_view text;  // a string's contents, a number's token
};

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  void Space() {
    while (at_ < in_.size() && (in_[at_] == ' ' || in_[at_] == '\t' || in_[at_] == '\n' || in_[at_] == '\r')) ++at_;
  }
  bool Take(char c) {
    Space();
    if (at_ >= in_.size() || in_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool AtEnd() {
    Space();
    return at_ == in_.size();
  }
  void Seek(size_t at) { at_ = at; }
  size_t Position() const { return at_; }

  // A string of printable ASCII without escapes.
  bool String(std::string_view* out) {
    if (!Take('"')) return false;
    size_t start = at_;
    for (; at_ < in_.size(); ++at_) {
      const unsigned char c = static_cast<unsigned char>(in_[at_]);
      if (c == '"') {
        *out = in_.substr(start, at_ - start);
        ++at_;
        return true;
      }
      if (c < 0x20 || c >= 0x7F || c == '\\') return false;
    }
    return false;
  }

  // A number in JSON's grammar; `integral` when it has neither fraction nor
  // exponent.
  bool Number(std::string_view* out, bool* integral) {
    Space();
    size_t start = at_;
    auto digit = [&] { return at_ < in_.size() && in_[at_] >= '0' && in_[at_] <= '9'; };
    if (at_ < in_.size() && in_[at_] == '-') ++at_;
    if (!digit()) return false;
    if (in_[at_] == '0') {
      ++at_;
      if (digit()) return false;
    } else {
      while (digit()) ++at_;
    }
    *integral = true;
    if (at_ < in_.size() && in_[at_] == '.') {
      ++at_;
      if (!digit()) return false;
      while (digit()) ++at_;
      *integral = false;
    }
    if (at_ < in_.size() && (in_[at_] == 'e' || in_[at_] == 'E')) {
      ++at_;
      if (at_ < in_.size() && (in_[at_] == '+' || in_[at_] == '-')) ++at_;
      if (!digit()) return false;
      while (digit()) ++at_;
      *integral = false;
    }
    *out = in_.substr(start, at_ - start);
    return true;
  }

  // Any value, passed over; lists and objects only to kMaxDepth.
  bool Skip(Value* v, int depth = 0) {
    Space();
    if (at_ >= in_.size()) return false;
    v->begin = at_;
    const char c = in_[at_];
    bool ok = true;
    if (c == '"') {
      v->kind = Kind::kString;
      ok = String(&v->text);
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      v->kind = Kind::kNumber;
      bool integral = false;
      ok = Number(&v->text, &integral);
    } else if (c == '[' || c == '{') {
      if (depth >= kMaxDepth) return false;
      const bool object = c == '{';
      v->kind = object ? Kind::kObject : Kind::kArray;
      ++at_;
      if (!Take(object ? '}' : ']')) {
        do {
          Value inner;
          if (object && (!String(&inner.text) || !Take(':'))) return false;
          if (!Skip(&inner, depth + 1)) return false;
        } while (Take(','));
        ok = Take(object ? '}' : ']');
      }
    } else {
      v->kind = Kind::kLiteral;
      ok = false;
      for (std::string_view word : {"true", "false", "null"})
        if (in_.substr(at_, word.size()) == word) {
          at_ += word.size();
          ok = true;
          break;
        }
    }
    v->end = at_;
    return ok;
  }

  // The members of an object: `member(name)` is called with the reader at
  // the member's value and must read or pass over it; false when the
  // object is not well formed, a name repeats or `member` refuses.
  template <typename Member>
  bool Object(Member member) {
    if (!Take('{')) return false;
    if (Take('}')) return true;
    std::string_view names[8];
    size_t count = 0;
    do {
      std::string_view name;
      if (!String(&name) || !Take(':')) return false;
      for (size_t k = 0; k < count; ++k)
        if (names[k] == name) return false;
      if (count == std::size(names)) return false;
      names[count++] = name;
      if (!member(name)) return false;
    } while (Take(','));
    return Take('}');
  }

  // The values of a list, each read or passed over by `item()`.
  template <typename Item>
  bool Array(Item item) {
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!item()) return false;
    } while (Take(','));
    return Take(']');
  }

 private:
  std::string_view in_;
  size_t at_ = 0;
};

// A number as the JSON document holds it: a non-negative integer unsigned,
// a negative one signed, anything else as the document's own reading makes it.
bool NumberValue(std::string_view token, Json* out) {
  bool integral = token.find_first_of(".eE") == std::string_view::npos;
  if (integral && token.size() <= 18) {
    std::string digits(token);
    if (token[0] == '-') *out = static_cast<int64_t>(std::strtoll(digits.c_str(), nullptr, 10));
    else *out = static_cast<uint64_t>(std::strtoull(digits.c_str(), nullptr, 10));
    return true;
  }
  *out = Json::parse(token, nullptr, false);
  return out->is_number();
}

// An integer member in [0, limit).
bool Index(const Value& v, int limit, int* out) {
  if (v.kind != Kind::kNumber || v.text.empty() || v.text[0] == '-' || v.text.size() > 9 ||
      v.text.find_first_of(".eE") != std::string_view::npos)
    return false;
  int n = 0;
  for (char c : v.text) n = n * 10 + (c - '0');
  if (n >= limit) return false;
  *out = n;
  return true;
}

struct ReadState {
  Reader* reader;
  int version = 1;
  std::vector<RecordImage>* images;
};

bool ReadAmount(ReadState& s, const RecordLayout& layout, std::vector<bool>* seen, RecordImage* image) {
  Reader& r = *s.reader;
  Value field, value;
  bool hasField = false, hasValue = false;
  bool ok = r.Object([&](std::string_view name) {
    if (name == "field") return hasField = true, r.Skip(&field);
    if (name == "value") return hasValue = true, r.Skip(&value);
    Value ignored;
    return (name == "label" || name == "line" || name == "entered" || name == "decimals") && r.Skip(&ignored);
  });
  int n = 0;
  if (!ok || !hasField || !hasValue || !Index(field, layout.valueCount, &n) || (*seen)[size_t(n)]) return false;
  (*seen)[size_t(n)] = true;
  Json given;
  if (value.kind == Kind::kString) given = std::string(value.text);
  else if (value.kind != Kind::kNumber || !NumberValue(value.text, &given)) return false;
  std::string reason;
  int32_t amount = 0;
  if (!CheckAmountValue(FindAmountField(layout, n), given, &amount, &reason, s.version)) return false;
  image->values[size_t(n)] = amount;
  image->givenAmounts.push_back(n);
  return true;
}

bool ReadText(ReadState& s, const RecordLayout& layout, RecordImage* image) {
  Reader& r = *s.reader;
  Value position, text;
  bool hasPosition = false, hasText = false;
  bool ok = r.Object([&](std::string_view name) {
    if (name == "position") return hasPosition = true, r.Skip(&position);
    if (name == "text") return hasText = true, r.Skip(&text);
    Value ignored;
    return (name == "length" || name == "label" || name == "line" || name == "entered") && r.Skip(&ignored);
  });
  int p = 0;
  if (!ok || !hasPosition || !hasText || text.kind != Kind::kString || !Index(position, layout.textSize, &p))
    return false;
  std::string bytes, stored, reason;
  if (!Utf8ToRecordText(std::string(text.text), &bytes)) return false;
  if (const FieldInfo* f = FindTextField(layout, p)) {
    if (!CheckFieldText(*f, bytes, &stored, &reason)) return false;
  } else {
    if (p + static_cast<int>(bytes.size()) > layout.textSize) return false;
    for (size_t i = 0; i < bytes.size(); ++i)
      if (TextFieldCovering(layout, p + static_cast<int>(i)) || !StorableCharacter(bytes[i])) return false;
    stored = bytes;
  }
  image->text.replace(size_t(p), stored.size(), stored);
  image->givenTexts.push_back({p, static_cast<int>(stored.size())});
  return true;
}

// The layout of a code, or of the record of the screen that the code names.
const RecordLayout* LayoutOf(std::string* code) {
  if (const RecordLayout* layout = FindRecordLayout(*code)) return layout;
  for (const ScreenEntry& e : g_screens)
    if (e.type == 'S' && e.definition != nullptr && std::memcmp(e.id, code->data(), 5) == 0 &&
        FindRecordLayout(std::string(e.definition->keyTemplate, 5)) != nullptr) {
      code->assign(e.definition->keyTemplate, 5);
      return FindRecordLayout(*code);
    }
  return nullptr;
}

// A record object, read where the reader stands. Amounts and texts that
// come before the form are passed over and read once the form is known.
bool ReadRecordDirect(ReadState& s) {
  Reader& r = *s.reader;
  Value form, instance, amounts, texts;
  bool hasForm = false, hasInstance = false, laterAmounts = false, laterTexts = false;
  std::string code;
  const RecordLayout* layout = nullptr;
  RecordImage image;
  std::vector<bool> seen;
  // The form's layout and a blank image, as soon as the form is known.
  auto start = [&] {
    if (layout != nullptr) return true;
    if (!hasForm || form.kind != Kind::kString) return false;
    if (!Utf8ToRecordText(std::string(form.text), &code) || code.empty() || code.size() > 5) return false;
    code.resize(5, ' ');
    layout = LayoutOf(&code);
    if (layout == nullptr) return false;
    image.values.assign(static_cast<size_t>(layout->valueCount), 0);
    image.text.assign(static_cast<size_t>(layout->textSize), ' ');
    seen.assign(static_cast<size_t>(layout->valueCount), false);
    return true;
  };
  auto readAmounts = [&] { return r.Array([&] { return ReadAmount(s, *layout, &seen, &image); }); };
  auto readTexts = [&] { return r.Array([&] { return ReadText(s, *layout, &image); }); };
  bool ok = r.Object([&](std::string_view name) {
    if (name == "form") return hasForm = true, r.Skip(&form) && start();
    if (name == "instance") return hasInstance = true, r.Skip(&instance);
    if (name == "amounts") {
      if (layout != nullptr) return readAmounts();
      return laterAmounts = true, r.Skip(&amounts);
    }
    if (name == "texts") {
      if (layout != nullptr) return readTexts();
      return laterTexts = true, r.Skip(&texts);
    }
    Value ignored;
    return name == "known" && r.Skip(&ignored);
  });
  if (!ok || !start()) return false;
  const size_t after = r.Position();
  if (laterAmounts) {
    r.Seek(amounts.begin);
    if (!readAmounts()) return false;
  }
  if (laterTexts) {
    r.Seek(texts.begin);
    if (!readTexts()) return false;
  }
  r.Seek(after);
  std::string letter = " ";
  if (hasInstance) {
    if (instance.kind != Kind::kString || !Utf8ToRecordText(std::string(instance.text), &letter) ||
        letter.size() > 1)
      return false;
    if (letter.empty()) letter = " ";
    if (letter[0] >= 'a' && letter[0] <= 'z') letter[0] = static_cast<char>(letter[0] - 'a' + 'A');
  }
  if (InstanceProblem(*layout, letter[0]) != nullptr) return false;
  image.key = code + letter;
  for (const RecordImage& other : *s.images)
    if (other.key == image.key) return false;
  s.images->push_back(std::move(image));
  return true;
}

}  // namespace

bool ReadImportDirect(std::string_view input, std::vector<RecordImage>* images, std::string* name,
                      const std::vector<std::string>& extraMembers) {
  images->clear();
  Reader reader(input);
  ReadState s{&reader, 1, images};
  Value records, version, named;
  bool hasRecords = false, laterRecords = false, hasName = false, versionSeen = false;
  auto readRecords = [&] { return reader.Array([&] { return ReadRecordDirect(s); }); };
  bool ok = reader.Object([&](std::string_view member) {
    if (member == "records") {
      hasRecords = true;
      // Read at once when the version is known; else once it is.
      if (versionSeen) return readRecords();
      return laterRecords = true, reader.Skip(&records);
    }
    if (member == "version") {
      if (!reader.Skip(&version) || version.kind != Kind::kNumber || (version.text != "1" && version.text != "2"))
        return false;
      s.version = version.text[0] - '0';
      return versionSeen = true;
    }
    if (member == "name") return hasName = true, reader.Skip(&named);
    Value ignored;
    return member == "format" && reader.Skip(&ignored);
  });
  bool nameAllowed = false;
  for (const std::string& extra : extraMembers) nameAllowed = nameAllowed || extra == "name";
  // An empty name is left to the full reading, which refuses it.
  ok = ok && reader.AtEnd() && hasRecords &&
       (!hasName || (nameAllowed && named.kind == Kind::kString && !named.text.empty()));
  if (ok && laterRecords) {
    reader.Seek(records.begin);
    ok = readRecords();
  }
  if (!ok) {
    images->clear();
    return false;
  }
  if (name != nullptr) *name = hasName ? std::string(named.text) : std::string();
  return true;
}
