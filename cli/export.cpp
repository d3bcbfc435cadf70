// qf95 export NAME: the return as JSON on standard output. Records in key
// order, each with its form code and instance letter, its non-zero amounts
// by field number and its non-blank texts by position (from 0), labelled
// from the screens that declare them; what no screen declares follows by
// raw number or position, without a label.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/field_values.h"
#include "cli/record_layout.h"
#include "cli/return_name.h"
#include "cli/text_codec.h"
#include "cli/usage.h"
#include "storage/block_file.h"
#include "storage/key_index.h"
#include "storage/record.h"

using Json = nlohmann::ordered_json;

namespace {

// Raw text is cut into pieces at runs of three blanks or more.
constexpr int kRawGap = 3;

std::vector<std::string> RecordKeys() {
  std::vector<std::string> keys;
  uint8_t entry[kEntrySize] = {};
  for (int r = keyFind(entry); r <= 0; r = keyNext(entry))
    keys.emplace_back(reinterpret_cast<const char*>(entry), kKeySize);
  return keys;
}

void Describe(Json* item, const FieldInfo& f) {
  if (!f.label.empty()) (*item)["label"] = f.label;
  if (!f.line.empty()) (*item)["line"] = f.line;
  (*item)["entered"] = f.enterable;
}

std::string Trimmed(const char* text, int length) {
  std::string s(text, static_cast<size_t>(length));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

Json Amounts(const RecordDescriptor& d, const RecordLayout* layout) {
  Json amounts = Json::array();
  for (int i = 0; i < d.n; ++i) {
    if (d.values[i] == 0) continue;
    Json item;
    item["field"] = i;
    item["value"] = d.values[i];
    if (const FieldInfo* f = layout ? FindAmountField(*layout, i) : nullptr) {
      if (int decimals = KindDecimals(f->kind)) {
        item["value"] = AmountAsNumber(d.values[i], decimals);
        item["decimals"] = decimals;
      }
      Describe(&item, *f);
    }
    amounts.push_back(std::move(item));
  }
  return amounts;
}

Json Texts(const RecordDescriptor& d, const RecordLayout* layout) {
  int size = d.t - 1;
  std::vector<bool> covered(static_cast<size_t>(size), false);
  std::vector<std::pair<int, Json>> items;
  if (layout != nullptr) {
    for (const FieldInfo& f : layout->texts) {
      std::fill(covered.begin() + f.index, covered.begin() + f.index + f.length, true);
      std::string text = Trimmed(d.text + f.index, f.length);
      if (text.find_first_not_of(' ') == std::string::npos) continue;
      Json item;
      item["position"] = f.index;
      item["text"] = RecordTextToUtf8(text);
      item["length"] = f.length;
      Describe(&item, f);
      items.emplace_back(f.index, std::move(item));
    }
  }
  for (int p = 0; p < size;) {
    if (covered[p] || d.text[p] == ' ') {
      ++p;
      continue;
    }
    int end = p + 1;  // one past the last non-blank character of the piece
    for (int q = end; q < size && !covered[q]; ++q) {
      if (d.text[q] != ' ') end = q + 1;
      else if (q - end + 1 >= kRawGap) break;
    }
    Json item;
    item["position"] = p;
    item["text"] = RecordTextToUtf8(std::string(d.text + p, static_cast<size_t>(end - p)));
    items.emplace_back(p, std::move(item));
    p = end;
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Json texts = Json::array();
  for (auto& [position, item] : items) texts.push_back(std::move(item));
  return texts;
}

Json ExportOpenReturn() {
  Json records = Json::array();
  for (const std::string& key : RecordKeys()) {
    std::string code = key.substr(0, 5);
    const RecordLayout* layout = FindRecordLayout(code);
    RecordDescriptor* d = code == "0010 " ? &g_taxpayerRecord : &g_workRecord;
    GetRec(d, key.c_str());
    Json record;
    std::string form = code.substr(0, code.find_last_not_of(' ') + 1);
    record["form"] = RecordTextToUtf8(form);
    record["instance"] = key[5] == ' ' ? std::string() : RecordTextToUtf8(key.substr(5, 1));
    if (layout == nullptr) record["known"] = false;
    record["amounts"] = Amounts(*d, layout);
    record["texts"] = Texts(*d, layout);
    records.push_back(std::move(record));
  }
  Json out;
  out["format"] = "qf95 return";
  out["version"] = 2;
  out["records"] = std::move(records);
  return out;
}

}  // namespace

int ExportCommand(const Arguments& args) {
  if (args.size() == 1 && IsHelpArgument(args[0])) {
    std::fputs(CommandUsage("export"), stdout);
    return kExitOk;
  }
  if (args.size() != 1) return UsageError("export: give one return name: qf95 export NAME");
  if (int status = OpenNamedReturn("export", args[0], false)) return status;
  Json out = ExportOpenReturn();
  blkClose();
  std::string text = out.dump(2, ' ', false, Json::error_handler_t::replace);
  std::fputs(text.c_str(), stdout);
  std::fputc('\n', stdout);
  return std::fflush(stdout) == 0 ? kExitOk : kExitProblem;
}
