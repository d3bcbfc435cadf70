// The lines of the open return, record by record in key order.
#include "cli/return_lines.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "cli/field_values.h"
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

// "line38_tax" -> "38", "line33a_boxes" -> "33a": the line a record
// source's field name carries where its label names none.
std::string LineOfName(const char* name) {
  if (std::strncmp(name, "line", 4) != 0) return "";
  std::string line;
  for (const char* p = name + 4; *p && *p != '_'; ++p) line += *p;
  return line;
}

std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

Json Line(const std::string& form, const std::string& key, const std::string& line, const std::string& label,
          int32_t value, int decimals) {
  Json item;
  item["form"] = form;
  item["record"] = Trimmed(key.substr(0, 5));
  if (key[5] != ' ') item["instance"] = std::string(1, key[5]);
  item["line"] = line;
  item["label"] = label;
  item["value"] = AmountAsNumber(value, decimals);
  return item;
}

}  // namespace

std::string FormOfRecord(const std::string& code) {
  for (const FormName& f : kFormNames)
    if (code.compare(0, std::strlen(f.prefix), f.prefix) == 0) return f.name ? f.name : "";
  if (code.size() >= 4 && std::isdigit(static_cast<unsigned char>(code[0])))
    return "Form " + code.substr(0, 4);
  return "";
}

Json ReturnLines() {
  std::vector<std::string> keys;
  uint8_t entry[kEntrySize] = {};
  for (int r = keyFind(entry); r <= 0; r = keyNext(entry))
    keys.emplace_back(reinterpret_cast<const char*>(entry), kKeySize);
  Json lines = Json::array();
  for (const std::string& key : keys) {
    std::string code = key.substr(0, 5);
    std::string form = FormOfRecord(code);
    const RecordLayout* layout = FindRecordLayout(code);
    if (form.empty() || layout == nullptr) continue;
    if (!GetRec(&g_workRecord2, key.c_str())) continue;
    const bool form1040 = form == "1040";
    if (const RecordSource* source = FindRecordSource(code); source != nullptr && form1040) {
      // Every line of Form 1040, zero or not, in the order of its source.
      for (int i = 0; i < source->fieldCount; ++i) {
        const RecordField& f = source->fields[i];
        if (!f.amount || f.index >= g_workRecord2.n) continue;
        std::string line = *f.line ? f.line : LineOfName(f.name);
        const FieldInfo* info = FindAmountField(*layout, f.index);
        lines.push_back(Line(form, key, line, f.label, g_workRecord2.values[f.index],
                             info ? KindDecimals(info->kind) : 0));
      }
      continue;
    }
    // Other forms: the computed lines their screens name, where not zero.
    for (const FieldInfo& f : layout->amounts) {
      if (f.enterable || f.line.empty() || f.index >= g_workRecord2.n) continue;
      int32_t value = g_workRecord2.values[f.index];
      if (value == 0) continue;
      lines.push_back(Line(form, key, f.line, f.label, value, KindDecimals(f.kind)));
    }
  }
  return lines;
}
