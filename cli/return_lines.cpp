// The lines of the open return, record by record in key order. What a
// record code shows (its form, its lines, their labels and decimals) is
// worked out once per code and kept, with the JSON of each line's constant
// part, so that a return's lines cost a record read and a value each.
#include "cli/return_lines.h"

#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli/field_values.h"
#include "cli/json_writer.h"
#include "cli/record_layout.h"
#include "cli/text_codec.h"
#include "storage/key_index.h"
#include "storage/record.h"

using Json = nlohmann::ordered_json;

namespace {

// Forms by the first letters of their record codes; codes of four digits
// and a letter are "Form NNNN".
struct FormName {
  const char* prefix;
  const char* name;  // nullptr: not a form of the return (no lines shown)
};
constexpr FormName kFormNames[] = {
    {"0010", nullptr},          {"CALC", nullptr},          {"W080", nullptr},
    {"1040", "1040"},           {"A010", "Schedule A"},     {"B0", "Schedule B"},
    {"C010", "Schedule C"},     {"D0", "Schedule D"},       {"E0", "Schedule E"},
    {"F010", "Schedule F"},     {"R010", "Schedule R"},     {"S010", "Schedule SE"},
    {"W010", "W-2"},            {"W012", "W-2 totals"},     {"W020", "Other income"},
    {"W030", "Earned income credit worksheet"},             {"W040", "Pension worksheet"},
    {"W050", "Social security benefits worksheet"},         {"W060", "IRA worksheet"},
    {"W070", "1996 estimated tax worksheet"},               {"W090", "Supplemental schedule"},
};


std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

struct ShownLine {
  int index = 0;  // amount number
  int decimals = 0;
  std::string line, label;
  std::string json;  // "line":"..","label":"..","value":
  std::string whole;  // the form's start and json: the line of a record without an instance letter
};

struct FormLines {
  std::string form, record;
  bool every = false;  // every line, zero or not (Form 1040)
  std::vector<ShownLine> lines;
  std::string json;  // {"form":"..","record":".."
};

ShownLine MakeLine(int index, int decimals, std::string line, std::string label) {
  ShownLine s{index, decimals, std::move(line), std::move(label), "", ""};
  s.json = "\"line\":";
  AppendJsonString(&s.json, s.line);
  s.json += ",\"label\":";
  AppendJsonString(&s.json, s.label);
  s.json += ",\"value\":";
  return s;
}

void DescribeLines(FormLines* d, const RecordLayout& layout, const RecordSource* source);

std::unique_ptr<FormLines> Describe(const std::string& code) {
  std::string form = FormOfRecord(code);
  const RecordLayout* layout = FindRecordLayout(code);
  if (form.empty() || layout == nullptr) return nullptr;
  auto d = std::make_unique<FormLines>();
  d->form = form;
  d->record = Trimmed(code);
  d->json = "{\"form\":";
  AppendJsonString(&d->json, d->form);
  d->json += ",\"record\":";
  AppendJsonString(&d->json, d->record);
  const RecordSource* source = FindRecordSource(code);
  DescribeLines(d.get(), *layout, source);
  for (ShownLine& s : d->lines) s.whole = d->json + "," + s.json;
  return d;
}

void DescribeLines(FormLines* d, const RecordLayout& layout, const RecordSource* source) {
  if (source != nullptr && d->form == "1040") {
    // Every line of Form 1040, zero or not, in the order of its source.
    d->every = true;
    for (int i = 0; i < source->fieldCount; ++i) {
      const RecordField& f = source->fields[i];
      if (!f.amount) continue;
      const FieldInfo* info = FindAmountField(layout, f.index);
      d->lines.push_back(
          MakeLine(f.index, info ? KindDecimals(info->kind) : 0, ShownLineOf(f), f.label));
    }
    return;
  }
  // Other forms: the computed lines their screens name.
  for (const FieldInfo& f : layout.amounts)
    if (!f.enterable && !f.line.empty()) d->lines.push_back(MakeLine(f.index, KindDecimals(f.kind), f.line, f.label));
}

// What a record code shows; nullptr for one that is no form of the return.
const FormLines* LinesOf(const char* code) {
  // By the code's five characters taken as one number.
  static std::unordered_map<uint64_t, std::unique_ptr<FormLines>> known;
  uint64_t packed = 0;
  std::memcpy(&packed, code, 5);
  auto it = known.find(packed);
  if (it == known.end()) it = known.emplace(packed, Describe(std::string(code, 5))).first;
  return it->second.get();
}

// Calls `each` for every line of the open return with its record's key.
template <typename Each>
void ForEachLine(Each each) {
  std::vector<std::array<char, kKeySize + 1>> keys;
  uint8_t entry[kEntrySize] = {};
  for (int r = keyFind(entry); r <= 0; r = keyNext(entry)) {
    std::array<char, kKeySize + 1> key{};
    std::memcpy(key.data(), entry, kKeySize);
    keys.push_back(key);
  }
  for (const auto& key : keys) {
    const FormLines* lines = LinesOf(key.data());
    if (lines == nullptr || !GetRec(&g_workRecord2, key.data())) continue;
    for (const ShownLine& shown : lines->lines) {
      if (shown.index >= g_workRecord2.n) continue;
      const int32_t value = g_workRecord2.values[shown.index];
      if (!lines->every && value == 0) continue;
      each(*lines, key.data(), shown, value);
    }
  }
}

}  // namespace

// "line38_tax" -> "38", "line33a_boxes" -> "33a": the line a record
// source's field name carries where its label names none.
static std::string LineOfName(const char* name) {
  if (std::strncmp(name, "line", 4) != 0) return "";
  std::string line;
  for (const char* p = name + 4; *p && *p != '_'; ++p) line += *p;
  return line;
}

std::string ShownLineOf(const RecordField& f) { return *f.line ? f.line : LineOfName(f.name); }

std::string FormOfRecord(const std::string& code) {
  for (const FormName& f : kFormNames)
    if (code.compare(0, std::strlen(f.prefix), f.prefix) == 0) return f.name ? f.name : "";
  if (code.size() >= 4 && std::isdigit(static_cast<unsigned char>(code[0])))
    return "Form " + code.substr(0, 4);
  return "";
}

Json ReturnLines() {
  Json lines = Json::array();
  ForEachLine([&](const FormLines& form, const char* key, const ShownLine& shown, int32_t value) {
    Json item;
    item["form"] = form.form;
    item["record"] = form.record;
    if (key[5] != ' ') item["instance"] = std::string(1, key[5]);
    item["line"] = shown.line;
    item["label"] = shown.label;
    item["value"] = AmountAsNumber(value, shown.decimals);
    lines.push_back(std::move(item));
  });
  return lines;
}

void WriteReturnLines(JsonWriter* out) {
  out->BeginArray();
  ForEachLine([&](const FormLines& form, const char* key, const ShownLine& shown, int32_t value) {
    if (key[5] == ' ') {
      out->Raw(shown.whole, true);
    } else {
      out->Raw(form.json);
      out->Key("instance");
      out->String(std::string_view(key + 5, 1));
      out->Raw(shown.json, true);
    }
    out->Amount(value, shown.decimals);
    out->EndObject();
  });
  out->EndArray();
}
