// qf95 import FILE NAME: JSON records written into NAME.T95. Everything is
// read and checked first; the first invalid value ends the import with
// status 2 before any file is touched. The records are then stored in one
// save (a new copy of the return renamed into place), so the return is
// either wholly updated or exactly as it was; the writer's lock keeps a
// second writer out meanwhile.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/field_values.h"
#include "cli/record_layout.h"
#include "cli/return_name.h"
#include "cli/text_codec.h"
#include "cli/usage.h"
#include "forms/return_summary.h"
#include "storage/block_file.h"
#include "storage/record.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr char kTaxpayerCode[] = "0010 ";

// A record as it will be stored.
struct RecordImage {
  std::string key;  // six characters
  std::vector<int32_t> values;
  std::string text;  // the text area without its final zero
};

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
  std::string name = "record " + RecordTextToUtf8(form);
  if (key[5] != ' ') name += " instance " + RecordTextToUtf8(key.substr(5, 1));
  return name;
}

std::string FieldName(const char* what, int number, const FieldInfo* f) {
  std::string name = std::string(what) + " " + std::to_string(number);
  if (f != nullptr && !f->label.empty()) name += " (\"" + f->label + "\")";
  return name;
}

bool OnlyMembers(const Json& object, std::initializer_list<const char*> allowed, std::string* bad) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || it.key() == a;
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

bool ReadAmounts(const Json& list, const RecordLayout& layout, RecordImage* image, Failure* failure) {
  const std::string where = RecordName(image->key);
  if (!list.is_array()) return failure->Set(where + ": \"amounts\" must be a list");
  std::set<int> seen;
  for (const Json& item : list) {
    std::string bad;
    if (!item.is_object()) return failure->Set(where + ": each amount must be an object");
    if (!OnlyMembers(item, {"field", "value", "label", "line", "entered", "decimals"}, &bad))
      return failure->Set(where + ": an amount has the unknown member \"" + bad + "\"");
    int field = 0;
    if (!Number(item, "field", layout.valueCount, &field))
      return failure->Set(where + ": an amount needs a \"field\" number");
    if (field < 0)
      return failure->Set(where + ", amount field " + item["field"].dump() +
                          ": outside the record (fields 0 to " +
                          std::to_string(layout.valueCount - 1) + ")");
    const FieldInfo* f = FindAmountField(layout, field);
    std::string name = where + ", " + FieldName("amount field", field, f);
    if (!item.contains("value")) return failure->Set(name + ": no \"value\"");
    if (!seen.insert(field).second) return failure->Set(name + ": given twice");
    std::string reason;
    int32_t amount = 0;
    if (!CheckAmountValue(f, item["value"], &amount, &reason)) return failure->Set(name + ": " + reason);
    image->values[static_cast<size_t>(field)] = amount;
  }
  return true;
}

bool ReadTexts(const Json& list, const RecordLayout& layout, RecordImage* image, Failure* failure) {
  const std::string where = RecordName(image->key);
  if (!list.is_array()) return failure->Set(where + ": \"texts\" must be a list");
  for (const Json& item : list) {
    std::string bad;
    if (!item.is_object()) return failure->Set(where + ": each text must be an object");
    if (!OnlyMembers(item, {"position", "text", "length", "label", "line", "entered"}, &bad))
      return failure->Set(where + ": a text has the unknown member \"" + bad + "\"");
    int position = 0;
    if (!Number(item, "position", layout.textSize, &position))
      return failure->Set(where + ": a text needs a \"position\" number");
    std::string range = " (positions 0 to " + std::to_string(layout.textSize - 1) + ")";
    if (position < 0)
      return failure->Set(where + ", text at position " + item["position"].dump() +
                          ": outside the record" + range);
    const FieldInfo* f = FindTextField(layout, position);
    std::string name = where + ", " + FieldName("text at position", position, f);
    auto text = item.find("text");
    if (text == item.end() || !text->is_string()) return failure->Set(name + ": no \"text\" string");
    std::string bytes;
    if (!Utf8ToRecordText(text->get_ref<const std::string&>(), &bytes))
      return failure->Set(name + ": a character that the screen's character set lacks");
    std::string stored, reason;
    if (f != nullptr) {
      if (!CheckFieldText(*f, bytes, &stored, &reason)) return failure->Set(name + ": " + reason);
    } else {
      if (position + static_cast<int>(bytes.size()) > layout.textSize)
        return failure->Set(name + ": TEXT TOO LONG: it runs past the end of the record" + range);
      for (size_t i = 0; i < bytes.size(); ++i) {
        if (const FieldInfo* covering = TextFieldCovering(layout, position + static_cast<int>(i)))
          return failure->Set(name + ": overlaps the field at position " +
                              std::to_string(covering->index) + "; give its text at its position");
        if (!StorableCharacter(bytes[i])) return failure->Set(name + ": a character a record text cannot hold");
      }
      stored = bytes;
    }
    image->text.replace(static_cast<size_t>(position), stored.size(), stored);
  }
  return true;
}

bool ReadRecord(const Json& record, std::vector<RecordImage>* images, Failure* failure) {
  std::string bad;
  if (!record.is_object()) return failure->Set("each record must be an object");
  auto form = record.find("form");
  if (form == record.end() || !form->is_string()) return failure->Set("a record needs a \"form\" code");
  std::string code;
  if (!Utf8ToRecordText(form->get_ref<const std::string&>(), &code) || code.size() > 5 || code.empty())
    return failure->Set("record " + form->dump() + ": unknown record key");
  code.resize(5, ' ');
  std::string instance = " ";
  if (auto it = record.find("instance"); it != record.end()) {
    if (!it->is_string()) return failure->Set("record " + form->dump() + ": \"instance\" must be a text");
    if (!Utf8ToRecordText(it->get_ref<const std::string&>(), &instance) || instance.size() > 1)
      return failure->Set("record " + form->dump() + ", instance " + it->dump() + ": MUST BE A LETTER");
    if (instance.empty()) instance = " ";
    // The instance prompt upper-cases the letter as it is typed.
    if (instance[0] >= 'a' && instance[0] <= 'z') instance[0] = static_cast<char>(instance[0] - 'a' + 'A');
  }
  std::string key = code + instance;
  if (!OnlyMembers(record, {"form", "instance", "amounts", "texts", "known"}, &bad))
    return failure->Set(RecordName(key) + ": unknown member \"" + bad + "\"");
  const RecordLayout* layout = FindRecordLayout(code);
  if (layout == nullptr) return failure->Set(RecordName(key) + ": unknown record key");
  if (const char* problem = InstanceProblem(*layout, instance[0]))
    return failure->Set(RecordName(key) + ": instance letter: " + problem);
  for (const RecordImage& other : *images)
    if (other.key == key) return failure->Set(RecordName(key) + ": given twice");
  RecordImage image{key, std::vector<int32_t>(static_cast<size_t>(layout->valueCount), 0),
                    std::string(static_cast<size_t>(layout->textSize), ' ')};
  if (auto it = record.find("amounts"); it != record.end() && !ReadAmounts(*it, *layout, &image, failure))
    return false;
  if (auto it = record.find("texts"); it != record.end() && !ReadTexts(*it, *layout, &image, failure))
    return false;
  images->push_back(std::move(image));
  return true;
}

bool ReadImport(const std::string& input, std::vector<RecordImage>* images, Failure* failure) {
  SyntaxCheck syntax;
  if (!Json::sax_parse(input, &syntax)) return failure->Set("malformed JSON: " + syntax.error);
  Json root = Json::parse(input, nullptr, false);
  if (root.is_discarded()) return failure->Set("malformed JSON");
  if (!root.is_object()) return failure->Set("the JSON must be an object with a \"records\" list");
  std::string bad;
  if (!OnlyMembers(root, {"format", "version", "records"}, &bad))
    return failure->Set("unknown member \"" + bad + "\" at the top");
  if (auto v = root.find("version"); v != root.end() && *v != 1)
    return failure->Set("version " + v->dump() + " is not known; this qf95 reads version 1");
  auto records = root.find("records");
  if (records == root.end() || !records->is_array()) return failure->Set("no \"records\" list");
  for (const Json& record : *records)
    if (!ReadRecord(record, images, failure)) return false;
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

void Store(const RecordImage& image) {
  RecordDescriptor* d = image.key.compare(0, 5, kTaxpayerCode) == 0 ? &g_taxpayerRecord : &g_workRecord;
  GetRec(d, image.key.c_str());
  std::copy(image.values.begin(), image.values.end(), d->values);
  std::memcpy(d->text, image.text.data(), image.text.size());
  d->text[image.text.size()] = 0;
  PutRec(d, 1);
}

// Records changed without the taxpayer record: the return needs a complete
// calculation before its forms print.
void MarkTaxpayerRecord() {
  if (!GetRec(&g_taxpayerRecord, "0010")) return;
  g_taxpayerRecord.text[shared_text::kCalcStatus] = shared_text::kNeedsCalculation;
  PutRec(&g_taxpayerRecord, 1);
}

// Every record is stored in one save: the return takes all of them or, after
// any failure, a kill or a full disk, stays exactly as it was.
int WriteImport(const std::string& name, const std::vector<RecordImage>& images) {
  std::string file = ReturnFileName(name);
  if (!blkOpen(file.c_str(), 1)) return OpenProblem("import", file);
  blkBegin();
  bool taxpayerGiven = false;
  for (const RecordImage& image : images) {
    Store(image);
    taxpayerGiven = taxpayerGiven || image.key.compare(0, 5, kTaxpayerCode) == 0;
  }
  if (!taxpayerGiven && !images.empty()) MarkTaxpayerRecord();
  blkCommit();
  blkClose();
  std::printf("qf95: import: %zu record%s written into %s\n", images.size(),
              images.size() == 1 ? "" : "s", file.c_str());
  return kExitOk;
}

}  // namespace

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
  if (!ReadImport(input, &images, &failure)) {
    std::fprintf(stderr, "qf95: import: %s: %s\n", path.c_str(), failure.message.c_str());
    return kExitUsage;
  }
  return WriteImport(name, images);
}
