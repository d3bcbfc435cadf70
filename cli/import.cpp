// qf95 import FILE NAME: JSON records written into NAME.T95. Everything is
// read and checked first; the first invalid value ends the import with
// status 2 before any file is touched. The records are then stored in one
// save (a new copy of the return renamed into place), so the return is
// either wholly updated or exactly as it was; the writer's lock keeps a
// second writer out meanwhile.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/field_values.h"
#include "cli/import_records.h"
#include "cli/plain_json.h"
#include "cli/record_image.h"
#include "cli/screen_entry.h"
#include "cli/record_layout.h"
#include "cli/return_name.h"
#include "cli/text_codec.h"
#include "cli/usage.h"
#include "forms/return_summary.h"
#include "screens/screen_table.h"
#include "storage/block_file.h"
#include "storage/preparer.h"
#include "storage/record.h"
#include "utility/return_list.h"
#include "utility/taxpayer.h"

using Json = nlohmann::ordered_json;

namespace {

// The first problem found; the import stops at it.
struct Failure {
  std::string message;
  bool failed = false;
  bool Set(const std::string& m) {
    if (!failed) message = m;
    failed = true;
    return false;
  }
};

// Input quoted in a message: control characters escaped, cut to a length
// a terminal line can show, never inside a character.
constexpr size_t kShownLength = 40;
std::string Shown(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (out.size() >= kShownLength && (c & 0xC0) != 0x80) {
      out += "...";
      break;
    }
    if (c < 32 || c == 127) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out += code;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
std::string Shown(const Json& value) { return Shown(value.dump()); }

// Arrays and objects nest at most this deep; deeper input is refused before
// it is parsed.
constexpr int kMaxDepth = 32;
bool TooDeep(const std::string& input) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < input.size(); ++i) {
    char c = input[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Collects the position and reason of a JSON syntax error without
// exceptions.
struct SyntaxCheck : nlohmann::json_sax<Json> {
  std::string error;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    std::string what = ex.what();
    size_t bracket = what.find("] ");
    error = bracket == std::string::npos ? what : what.substr(bracket + 2);
    return false;
  }
};

std::string RecordName(const std::string& key) {
  std::string form = key.substr(0, 5);
  form.erase(form.find_last_not_of(' ') + 1);
  std::string name = "record " + Shown(RecordTextToUtf8(form));
  if (key[5] != ' ') name += " instance " + Shown(RecordTextToUtf8(key.substr(5, 1)));
  return name;
}

std::string FieldName(const char* what, int number, const FieldInfo* f) {
  std::string name = std::string(what) + " " + std::to_string(number);
  if (f != nullptr && !f->label.empty()) name += " (\"" + f->label + "\")";
  return name;
}

bool OnlyMembers(const Json& object, std::initializer_list<std::string_view> allowed, std::string* bad) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool ok = false;
    for (std::string_view a : allowed) ok = ok || it.key() == a;
    if (!ok) {
      *bad = it.key();
      return false;
    }
  }
  return true;
}

// An integer member that must lie in [0, limit).
bool Number(const Json& item, const char* member, int limit, int* out) {
  auto it = item.find(member);
  if (it == item.end() || !it->is_number_integer()) return false;
  if (it->is_number_unsigned() ? it->get<uint64_t>() >= uint64_t(limit)
                               : it->get<int64_t>() < 0 || it->get<int64_t>() >= limit) {
    *out = -1;
    return true;
  }
  *out = static_cast<int>(it->get<int64_t>());
  return true;
}

bool ReadAmounts(const Json& list, const RecordLayout& layout, int version, RecordImage* image,
                 Failure* failure) {
  // Names for messages, made only when one is needed.
  auto where = [&] { return RecordName(image->key); };
  if (!list.is_array()) return failure->Set(where() + ": \"amounts\" must be a list");
  std::vector<bool> seen(static_cast<size_t>(std::max(layout.valueCount, 0)));
  for (const Json& item : list) {
    std::string bad;
    if (!item.is_object()) return failure->Set(where() + ": each amount must be an object");
    if (!OnlyMembers(item, {"field", "value", "label", "line", "entered", "decimals"}, &bad))
      return failure->Set(where() + ": an amount has the unknown member \"" + Shown(bad) + "\"");
    int field = 0;
    if (!Number(item, "field", layout.valueCount, &field))
      return failure->Set(where() + ": an amount needs a \"field\" number");
    if (field < 0)
      return failure->Set(where() + ", amount field " + Shown(item["field"]) +
                          ": outside the record (fields 0 to " +
                          std::to_string(layout.valueCount - 1) + ")");
    const FieldInfo* f = FindAmountField(layout, field);
    auto name = [&] { return where() + ", " + FieldName("amount field", field, f); };
    if (!item.contains("value")) return failure->Set(name() + ": no \"value\"");
    if (seen[static_cast<size_t>(field)]) return failure->Set(name() + ": given twice");
    seen[static_cast<size_t>(field)] = true;
    std::string reason;
    int32_t amount = 0;
    if (!CheckAmountValue(f, item["value"], &amount, &reason, version)) return failure->Set(name() + ": " + reason);
    image->values[static_cast<size_t>(field)] = amount;
    image->givenAmounts.push_back(field);
  }
  return true;
}

bool ReadTexts(const Json& list, const RecordLayout& layout, RecordImage* image, Failure* failure) {
  // Names for messages, made only when one is needed.
  auto where = [&] { return RecordName(image->key); };
  if (!list.is_array()) return failure->Set(where() + ": \"texts\" must be a list");
  for (const Json& item : list) {
    std::string bad;
    if (!item.is_object()) return failure->Set(where() + ": each text must be an object");
    if (!OnlyMembers(item, {"position", "text", "length", "label", "line", "entered"}, &bad))
      return failure->Set(where() + ": a text has the unknown member \"" + Shown(bad) + "\"");
    int position = 0;
    if (!Number(item, "position", layout.textSize, &position))
      return failure->Set(where() + ": a text needs a \"position\" number");
    auto range = [&] { return " (positions 0 to " + std::to_string(layout.textSize - 1) + ")"; };
    if (position < 0)
      return failure->Set(where() + ", text at position " + Shown(item["position"]) +
                          ": outside the record" + range());
    const FieldInfo* f = FindTextField(layout, position);
    auto name = [&] { return where() + ", " + FieldName("text at position", position, f); };
    auto text = item.find("text");
    if (text == item.end() || !text->is_string()) return failure->Set(name() + ": no \"text\" string");
    std::string bytes;
    if (!Utf8ToRecordText(text->get_ref<const std::string&>(), &bytes))
      return failure->Set(name() + ": a character that the screen's character set lacks");
    std::string stored, reason;
    if (f != nullptr) {
      if (!CheckFieldText(*f, bytes, &stored, &reason)) return failure->Set(name() + ": " + reason);
    } else {
      if (position + static_cast<int>(bytes.size()) > layout.textSize)
        return failure->Set(name() + ": TEXT TOO LONG: it runs past the end of the record" + range());
      for (size_t i = 0; i < bytes.size(); ++i) {
        if (const FieldInfo* covering = TextFieldCovering(layout, position + static_cast<int>(i)))
          return failure->Set(name() + ": overlaps the field at position " +
                              std::to_string(covering->index) + "; give its text at its position");
        if (!StorableCharacter(bytes[i])) return failure->Set(name() + ": a character a record text cannot hold");
      }
      stored = bytes;
    }
    image->text.replace(static_cast<size_t>(position), stored.size(), stored);
    image->givenTexts.push_back({position, static_cast<int>(stored.size())});
  }
  return true;
}

// The record codes a return holds and the screen IDs that name them.
std::string KnownCodes() {
  std::string codes;
  for (const RecordLayout& l : AllRecordLayouts()) {
    std::string code = l.code.substr(0, l.code.find_last_not_of(' ') + 1);
    std::string names;
    for (int i : ScreensOfRecord(l.code)) {
      std::string id(g_screens[i].id, 5);
      id.erase(id.find_last_not_of(' ') + 1);
      if (id != code) names += (names.empty() ? "" : " ") + id;
    }
    codes += (codes.empty() ? "" : ", ") + code + (names.empty() ? "" : " (" + names + ")");
  }
  return "the codes are " + codes;
}

bool ReadRecord(const Json& record, int version, std::vector<RecordImage>* images, Failure* failure) {
  std::string bad;
  if (!record.is_object()) return failure->Set("each record must be an object");
  auto form = record.find("form");
  if (form == record.end() || !form->is_string()) return failure->Set("a record needs a \"form\" code");
  std::string code;
  if (!Utf8ToRecordText(form->get_ref<const std::string&>(), &code) || code.size() > 5 || code.empty())
    return failure->Set("record " + Shown(*form) + ": unknown record key; " + KnownCodes());
  code.resize(5, ' ');
  std::string instance = " ";
  if (auto it = record.find("instance"); it != record.end()) {
    if (!it->is_string()) return failure->Set("record " + Shown(*form) + ": \"instance\" must be a text");
    if (!Utf8ToRecordText(it->get_ref<const std::string&>(), &instance) || instance.size() > 1)
      return failure->Set("record " + Shown(*form) + ", instance " + Shown(*it) + ": MUST BE A LETTER");
    if (instance.empty()) instance = " ";
    // The instance prompt upper-cases the letter as it is typed.
    if (instance[0] >= 'a' && instance[0] <= 'z') instance[0] = static_cast<char>(instance[0] - 'a' + 'A');
  }
  std::string key = code + instance;
  if (!OnlyMembers(record, {"form", "instance", "amounts", "texts", "known"}, &bad))
    return failure->Set(RecordName(key) + ": unknown member \"" + Shown(bad) + "\"");
  const RecordLayout* layout = FindRecordLayout(code);
  if (layout == nullptr) {
    // The form as its screen names it ("W2", "8606"): the screen's record.
    for (const ScreenEntry& e : g_screens)
      if (e.type == 'S' && e.definition != nullptr && std::memcmp(e.id, code.data(), 5) == 0 &&
          FindRecordLayout(std::string(e.definition->keyTemplate, 5)) != nullptr) {
        code.assign(e.definition->keyTemplate, 5);
        key = code + instance;
        layout = FindRecordLayout(code);
        break;
      }
  }
  if (layout == nullptr) return failure->Set(RecordName(key) + ": unknown record key; " + KnownCodes());
  if (const char* problem = InstanceProblem(*layout, instance[0]))
    return failure->Set(RecordName(key) + ": instance letter: " + problem);
  for (const RecordImage& other : *images)
    if (other.key == key) return failure->Set(RecordName(key) + ": given twice");
  RecordImage image{key, std::vector<int32_t>(static_cast<size_t>(layout->valueCount), 0),
                    std::string(static_cast<size_t>(layout->textSize), ' '), {}, {}};
  if (auto it = record.find("amounts"); it != record.end() && !ReadAmounts(*it, *layout, version, &image, failure))
    return false;
  if (auto it = record.find("texts"); it != record.end() && !ReadTexts(*it, *layout, &image, failure))
    return false;
  images->push_back(std::move(image));
  return true;
}

// The input as JSON: its nesting and its syntax checked (the syntax error's
// place and reason found by a second reading only when there is one).
bool ReadImportText(const std::string& input, Json* root, Failure* failure) {
  // Most input is plain JSON, read quickly (and so nested no deeper than
  // allowed); the rest the full parser reads.
  if (ParsePlainJson(input, kMaxDepth, root)) return true;
  if (TooDeep(input))
    return failure->Set("lists and objects nested more than " + std::to_string(kMaxDepth) + " deep");
  *root = Json::parse(input, nullptr, false);
  if (!root->is_discarded()) return true;
  SyntaxCheck syntax;
  if (!Json::sax_parse(input, &syntax)) return failure->Set("malformed JSON: " + syntax.error);
  return failure->Set("malformed JSON");
}

bool ReadImport(const Json& root, std::vector<RecordImage>* images, Failure* failure,
                const std::vector<std::string>& extraMembers) {
  if (!root.is_object()) return failure->Set("the JSON must be an object with a \"records\" list");
  std::string bad;
  for (auto it = root.begin(); it != root.end(); ++it) {
    const std::string& k = it.key();
    bool known = k == "format" || k == "version" || k == "records";
    for (const std::string& extra : extraMembers) known = known || k == extra;
    if (!known) return failure->Set("unknown member \"" + Shown(k) + "\" at the top");
  }
  // Without a version the input is read as version 1.
  int version = 1;
  if (auto v = root.find("version"); v != root.end()) {
    if (*v != 1 && *v != 2)
      return failure->Set("version " + Shown(*v) + " is not known; this qf95 reads versions 1 and 2");
    version = v->get<int>();
  }
  auto records = root.find("records");
  if (records == root.end() || !records->is_array()) return failure->Set("no \"records\" list");
  for (const Json& record : *records)
    if (!ReadRecord(record, version, images, failure)) return false;
  return true;
}

bool ReadInput(const std::string& path, std::string* text, std::string* error) {
  if (path == "-") {
    std::ostringstream s;
    s << std::cin.rdbuf();
    *text = s.str();
    return true;
  }
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    *error = "can't read " + path + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *error = "can't read " + path + ": not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "can't read " + path + ": " + std::strerror(errno);
    return false;
  }
  text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// --- writing -------------------------------------------------------------

std::string FieldOf(const RecordImage& image, bool amount, int index) {
  const RecordLayout* layout = FindRecordLayout(image.key.substr(0, 5));
  const FieldInfo* f = layout == nullptr ? nullptr
                       : amount          ? FindAmountField(*layout, index)
                                         : FindTextField(*layout, index);
  return FieldName(amount ? "amount field" : "text at position", index, f);
}

// The records in the order of their first screens in the table of screens,
// as a user going through the return meets them, after the taxpayer record
// (a new return opens on the taxpayer screen, and the other screens read
// names and numbers from it); records without a screen last, each group in
// the order given.
std::vector<const RecordImage*> InTableOrder(const std::vector<RecordImage>& images) {
  std::vector<std::pair<int, const RecordImage*>> order;
  for (const RecordImage& image : images) {
    const std::vector<int>& screens = ScreensOfRecord(image.key.substr(0, 5));
    int rank = screens.empty() ? kScreenCount : screens.front();
    if (image.key.compare(0, 4, "0010") == 0) rank = -1;
    order.push_back({rank, &image});
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const RecordImage*> sorted;
  for (const auto& [screen, image] : order) sorted.push_back(image);
  return sorted;
}

// Every record entered in one save: the return takes all of them or, after
// a refusal, any failure, a kill or a full disk, stays exactly as it was.
int WriteImport(const std::string& path, const std::string& name, const std::vector<RecordImage>& images) {
  std::string file = ReturnFileName(name);
  struct stat st;
  const bool existed = lstat(file.c_str(), &st) == 0;
  if (!blkOpen(file.c_str(), 1)) return OpenProblem("import", file);
  // The taxpayer screen looks a preparer's number up in the preparer file,
  // opened at start-up where the program's data files are.
  if (access("TPREP.DAT", F_OK) == 0) OpenPrp();
  blkBegin();
  EnteredRecords entered = EnterImages(images);
  if (!entered.ok) {
    blkClose();  // the save under way is dropped
    if (!existed) unlink(file.c_str());
    std::fprintf(stderr, "qf95: import: %s: %s\n", path.c_str(), entered.error.c_str());
    return kExitUsage;
  }
  blkCommit();
  blkClose();
  for (const std::string& w : entered.warnings) std::fprintf(stderr, "qf95: import: warning: %s\n", w.c_str());
  std::printf("qf95: import: %d record%s written", entered.written, entered.written == 1 ? "" : "s");
  if (entered.removed > 0) std::printf(", %d removed", entered.removed);
  std::printf(" into %s\n", file.c_str());
  return kExitOk;
}

}  // namespace

bool ParseImportJson(const std::string& input, Json* root, std::string* error) {
  Failure failure;
  if (ReadImportText(input, root, &failure)) return true;
  *error = failure.message;
  return false;
}

bool ParseImport(const Json& root, std::vector<RecordImage>* images, std::string* error,
                 const std::vector<std::string>& extraMembers) {
  Failure failure;
  if (ReadImport(root, images, &failure, extraMembers)) return true;
  *error = failure.message;
  return false;
}

EnteredRecords EnterImages(const std::vector<RecordImage>& images) {
  EnteredRecords result;
  SetReturnSelected(true);
  GetTpr();
  for (const RecordImage* entered : InTableOrder(images)) {
    const RecordImage& image = *entered;
    EntryOutcome outcome = EnterRecord(image);
    if (!outcome.ok) {
      SetReturnSelected(false);
      result.ok = false;
      result.error = RecordName(image.key);
      if (outcome.problem.index >= 0)
        result.error += ", " + FieldOf(image, outcome.problem.amount, outcome.problem.index);
      result.error += ": " + outcome.problem.message;
      return result;
    }
    result.written += outcome.written;
    result.removed += outcome.removed;
    for (const EntryDifference& d : outcome.differences)
      result.warnings.push_back(RecordName(image.key) + ", " + FieldOf(image, d.amount, d.index) + ": given " +
                                (d.amount ? d.given : "\"" + RecordTextToUtf8(d.given) + "\"") + ", computed " +
                                (d.amount ? d.computed : "\"" + RecordTextToUtf8(d.computed) + "\""));
  }
  // The return as entered needs a complete calculation.
  if (!images.empty()) {
    g_taxpayerRecord.text[shared_text::kCalcStatus] = shared_text::kNeedsCalculation;
    PutTpr();
  }
  SetReturnSelected(false);
  return result;
}

int ImportCommand(const Arguments& args) {
  if (args.size() == 1 && IsHelpArgument(args[0])) {
    std::fputs(CommandUsage("import"), stdout);
    return kExitOk;
  }
  if (args.size() != 2) return UsageError("import: give a JSON file and a return name: qf95 import FILE NAME");
  const std::string& path = args[0];
  const std::string& name = args[1];
  if (!ReturnNameOk(name)) return UsageError("import: " + BadNameMessage(name));
  std::string input, error;
  if (!ReadInput(path, &input, &error)) {
    std::fprintf(stderr, "qf95: import: %s\n", error.c_str());
    return kExitUsage;
  }
  std::vector<RecordImage> images;
  Failure failure;
  Json root;
  if (!ReadImportText(input, &root, &failure) || !ReadImport(root, &images, &failure, {})) {
    std::fprintf(stderr, "qf95: import: %s: %s\n", path.c_str(), failure.message.c_str());
    return kExitUsage;
  }
  return WriteImport(path, name, images);
}
