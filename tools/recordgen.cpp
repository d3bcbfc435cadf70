// recordgen: turns the record sources data/records/KEY.rec into one header
// of named constants per record (records/KEY.h: namespace record_key with
// kLineName = amount number, kTextName = text position, kTextNameLength) and
// into the table of all sources (record_sources.h/.cpp) that qf95 reads for
// labels and lines and that the screens' field declarations are checked
// against. The source format is described in data/records/README.md.
//
// Usage: recordgen OUT_DIR SOURCE.rec...
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screens/field_engine.h"

namespace fs = std::filesystem;

namespace {

struct Field {
  bool amount = false;
  int index = 0, length = 0, kind = kKindText;
  bool entered = true;
  std::string name, label, line, role;
};

struct Source {
  std::string path, key, instances = "blank_or_letter";
  int values = 0, textSize = 0;
  std::vector<Field> fields;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: error: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

bool ParseInt(const std::string& s, int* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != 0 || v < 0 || v > 100000) return false;
  *out = int(v);
  return true;
}

bool IsName(const std::string& s) {
  if (s.empty() || !std::islower(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
      return false;
  return s.back() != '_' && s.find("__") == std::string::npos;
}

// Splits a line into words; a double-quoted label (with \" and \\) is one
// word, returned without its quotes, and must be the last.
std::vector<std::string> Words(const std::string& line, const std::string& where, bool* quoted) {
  std::vector<std::string> words;
  *quoted = false;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      std::string label;
      ++i;
      for (; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        label += line[i];
      }
      if (i >= line.size()) Fail(where, "label without its closing quote");
      if (line.find_first_not_of(" \t", i + 1) != std::string::npos) Fail(where, "text after the label");
      words.push_back(label);
      *quoted = true;
      return words;
    }
    size_t end = i;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

int TextKind(const std::string& word, const std::string& where) {
  static const std::map<std::string, int> kinds = {
      {"text", kKindText},   {"date", kKindDate},   {"date_or_text", kKindDateOrText},
      {"check", kKindCheck}, {"yesno", kKindYesNo}, {"taxpayer_spouse", kKindTaxpayerSpouse},
      {"ssn", kKindSsn}};
  auto it = kinds.find(word);
  if (it == kinds.end()) Fail(where, "unknown text kind \"" + word + "\"");
  return it->second;
}

// key=value attributes after the fixed words of a field line.
void Attributes(Field* f, const std::vector<std::string>& words, size_t from, const std::string& where) {
  int decimals = 0;
  bool whole = false;
  for (size_t k = from; k < words.size(); ++k) {
    const std::string& w = words[k];
    size_t eq = w.find('=');
    if (eq == std::string::npos) Fail(where, "attribute without a value: " + w);
    std::string key = w.substr(0, eq), value = w.substr(eq + 1);
    if (key == "line") f->line = value;
    else if (key == "role") f->role = value;
    else if (key == "decimals" && f->amount) {
      if (!ParseInt(value, &decimals) || decimals < 1 || decimals > 9) Fail(where, "decimals out of range");
    } else if (key == "kind" && f->amount) {
      if (value != "whole") Fail(where, "an amount's kind is whole or (by decimals) a decimal kind");
      whole = true;
    } else if (key == "kind") f->kind = TextKind(value, where);
    else if (key == "digits" && f->amount) {
      if (!ParseInt(value, &f->length) || f->length < 1 || f->length > 20) Fail(where, "digits out of range");
    } else if (key == "upper" || key == "computed") {
      if (value != "yes") Fail(where, key + " takes the value yes");
      if (key == "computed") f->entered = false;
    } else Fail(where, "unknown attribute " + key);
  }
  if (f->amount) {
    if (whole && decimals) Fail(where, "a whole amount has no decimals");
    f->kind = decimals ? kKindDecimalFirst - 1 + decimals : whole ? kKindWholeAmount : kKindAmount;
  }
}

Source Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, "cannot read");
  Source s;
  s.path = path;
  std::string line;
  bool body = false;
  int lineNo = 0;
  std::set<std::string> names;
  std::set<int> amounts;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = path + ":" + std::to_string(lineNo);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    bool quoted = false;
    if (!body) {
      if (line.rfind("====", 0) == 0) {
        body = true;
        continue;
      }
      size_t colon = line.find(':');
      if (colon == std::string::npos) Fail(where, "header line without a colon");
      std::string key = line.substr(0, colon);
      std::vector<std::string> value = Words(line.substr(colon + 1), where, &quoted);
      if (value.size() != 1 || quoted) Fail(where, "a header takes one word");
      if (key == "record") s.key = value[0];
      else if (key == "values" && ParseInt(value[0], &s.values)) {}
      else if (key == "text" && ParseInt(value[0], &s.textSize)) {}
      else if (key == "instances") s.instances = value[0];
      else Fail(where, "unknown or malformed header " + key);
      continue;
    }
    std::vector<std::string> w = Words(line, where, &quoted);
    if (!quoted) Fail(where, "a field line ends with its label in double quotes");
    Field f;
    f.label = w.back();
    w.pop_back();
    size_t attrs = 0;
    if (w.size() >= 5 && w[0] == "amount" && w[2] == "=") {
      f.amount = true;
      f.length = 9;
      if (!ParseInt(w[3], &f.index)) Fail(where, "amount index is not a number");
      if (w[4] != "entered" && w[4] != "computed") Fail(where, "an amount is entered or computed");
      f.entered = w[4] == "entered";
      if (f.index >= s.values) Fail(where, "amount index beyond the record's values");
      if (!amounts.insert(f.index).second) Fail(where, "amount index named twice");
      attrs = 5;
    } else if (w.size() >= 5 && w[0] == "text" && w[2] == "@") {
      std::string len = w[4];
      if (!ParseInt(w[3], &f.index)) Fail(where, "text position is not a number");
      if (len.size() < 3 || len.front() != '[' || len.back() != ']' || !ParseInt(len.substr(1, len.size() - 2), &f.length) ||
          f.length < 1)
        Fail(where, "a text's length is written [n]");
      if (f.index + f.length > s.textSize - 1) Fail(where, "text beyond the record's text area");
      attrs = 5;
    } else {
      Fail(where, "expected \"amount NAME = INDEX entered|computed ...\" or \"text NAME @ POS [LEN] ...\"");
    }
    f.name = w[1];
    if (!IsName(f.name)) Fail(where, "a name is lower_snake_case: " + f.name);
    if (!names.insert(f.name).second) Fail(where, "name used twice: " + f.name);
    Attributes(&f, w, attrs, where);
    s.fields.push_back(f);
  }
  if (s.key.empty() || s.key.size() > 5) Fail(path, "missing or malformed record: header");
  if (s.values <= 0 || s.textSize <= 0) Fail(path, "missing values: or text: header");
  if (fs::path(path).stem().string() != s.key) Fail(path, "the file name is the record key");
  return s;
}

std::string Camel(const std::string& name) {
  std::string out;
  bool up = true;
  for (char c : name) {
    if (c == '_') {
      up = true;
      continue;
    }
    out += up ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    up = false;
  }
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Literal(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string PaddedKey(const std::string& key) { return key + std::string(5 - key.size(), ' '); }

void WriteIfChanged(const fs::path& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream old;
  old << in.rdbuf();
  if (in && old.str() == text) return;
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) Fail(path.string(), "cannot write");
}

std::string FieldRows(const Source& s) {
  std::string out;
  for (const Field& f : s.fields) {
    out += "    {" + std::string(f.amount ? "true" : "false") + ", " + std::to_string(f.index) + ", " +
           std::to_string(f.length) + ", " + std::to_string(f.kind) + ", " + (f.entered ? "true" : "false") +
           ", " + Literal(f.name) + ", " + Literal(f.label) + ", " + Literal(f.line) + "},\n";
  }
  return out;
}

std::string Header(const Source& s) {
  std::string ns = "record_" + Lower(s.key);
  std::string out = "// Generated by recordgen from " + fs::path(s.path).filename().string() +
                    "; edit the source, not this file.\n#pragma once\n\n#include \"screens/record_field.h\"\n\nnamespace " +
                    ns + " {\n\ninline constexpr char kKey[] = " + Literal(PaddedKey(s.key)) +
                    ";\ninline constexpr int kValueCount = " + std::to_string(s.values) +
                    ";\ninline constexpr int kTextSize = " + std::to_string(s.textSize) + ";\n\n// Amount fields.\n";
  for (const Field& f : s.fields)
    if (f.amount) out += "inline constexpr int k" + Camel(f.name) + " = " + std::to_string(f.index) + ";\n";
  out += "\n// Text positions (from 0) and lengths.\n";
  for (const Field& f : s.fields)
    if (!f.amount)
      out += "inline constexpr int k" + Camel(f.name) + " = " + std::to_string(f.index) + ", k" + Camel(f.name) +
             "Length = " + std::to_string(f.length) + ";\n";
  out += "\ninline constexpr RecordField kFields[] = {\n" + FieldRows(s) + "};\n\n}  // namespace " + ns + "\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: recordgen OUT_DIR SOURCE.rec...\n");
    return 2;
  }
  fs::path outDir = argv[1];
  fs::create_directories(outDir / "records");
  std::vector<Source> sources;
  std::set<std::string> keys;
  for (int a = 2; a < argc; ++a) {
    sources.push_back(Read(argv[a]));
    if (!keys.insert(sources.back().key).second) Fail(argv[a], "record key given twice");
  }
  std::string table = "// Generated by recordgen; edit data/records, not this file.\n#include \"record_sources.h\"\n\n";
  for (const Source& s : sources) {
    WriteIfChanged(outDir / "records" / (s.key + ".h"), Header(s));
    table += "#include \"records/" + s.key + ".h\"\n";
  }
  table += "\nconst RecordSource kRecordSources[] = {\n";
  for (const Source& s : sources) {
    std::string ns = "record_" + Lower(s.key);
    table += "    {" + ns + "::kKey, " + ns + "::kValueCount, " + ns + "::kTextSize, " + Literal(s.instances) + ", " +
             ns + "::kFields, int(sizeof " + ns + "::kFields / sizeof(RecordField))},\n";
  }
  table += "};\nconst int kRecordSourceCount = " + std::to_string(sources.size()) + ";\n";
  WriteIfChanged(outDir / "record_sources.cpp", table);
  WriteIfChanged(outDir / "record_sources.h",
                 "// Generated by recordgen: every record source, in file-name order.\n#pragma once\n\n"
                 "#include \"screens/record_field.h\"\n\nextern const RecordSource kRecordSources[];\n"
                 "extern const int kRecordSourceCount;\n");
  return 0;
}
