// The catalogue of records, built from g_screens and kScreenSources (each
// record when first asked for), with labels and form lines from the record
// sources where a record has one.
#include "cli/record_layout.h"

#include <algorithm>
#include <map>

#include "cli/field_labels.h"
#include "record_sources.h"
#include "screen_definitions.h"
#include "screens/field_engine.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

constexpr char kTaxpayerCode[] = "0010 ";

// A screen still on its placeholder table: no handler, or every field a
// display-only text at the start of the string area.
bool DeclaresFields(const ScreenEntry& e) {
  if (e.handler == nullptr || e.fields == nullptr) return false;
  int count = e.definition->fieldCount;
  for (int k = 0; k < count; ++k) {
    const FieldEntry& f = e.fields[k];
    if (FieldKind(f) != kKindText || FieldIndex(f) != 1 || FieldEnterable(f)) return true;
  }
  return false;
}

const ScreenSource* SourceOf(const ScreenEntry& e) {
  for (const ScreenSource& s : kScreenSources)
    if (s.definition == e.definition) return &s;
  return nullptr;
}

// A later declaration of the same value replaces an earlier one only when it
// is entered and the earlier one is not (texts: or when it is longer).
bool Prefer(const FieldInfo& candidate, const FieldInfo& held) {
  if (candidate.enterable != held.enterable) return candidate.enterable;
  return candidate.length > held.length;
}

void AddField(std::map<int, FieldInfo>* fields, const FieldInfo& f) {
  auto it = fields->find(f.index);
  if (it == fields->end()) (*fields)[f.index] = f;
  else if (Prefer(f, it->second)) it->second = f;
}

// A field's label and line as its record source states them.
void TakeFromSource(const RecordSource& source, bool amount, FieldInfo* f) {
  for (int i = 0; i < source.fieldCount; ++i) {
    const RecordField& r = source.fields[i];
    if (r.amount == amount && r.index == f->index) {
      f->label = r.label;
      f->line = r.line;
      return;
    }
  }
}

// A screen that edits a record: its five-character code, or "" for none.
std::string CodeOfScreen(const ScreenEntry& e) {
  if (e.definition == nullptr || (e.type != 'S' && e.type != 'C')) return "";
  std::string code(e.definition->keyTemplate, 5);
  if (code.find_first_not_of(' ') == std::string::npos || code == "xxxx ") return "";
  return code;
}

// The fields of one record, gathered from its screens in the order of the
// table of screens (which decides between two declarations of one value).
void BuildLayout(RecordLayout* layout) {
  const std::string& code = layout->code;
  std::map<int, FieldInfo> amounts, texts;
  std::string kinds;
  for (const ScreenEntry& e : g_screens) {
    if (CodeOfScreen(e) != code) continue;
    kinds += e.kind;
    if (!DeclaresFields(e)) continue;
    const ScreenSource* source = SourceOf(e);
    int count = e.definition->fieldCount;
    for (int k = 0; k < count; ++k) {
      const FieldEntry& entry = e.fields[k];
      FieldInfo f;
      f.kind = FieldKind(entry);
      f.length = FieldLength(entry);
      f.enterable = FieldEnterable(entry);
      f.upper = !IsAmountKind(f.kind) && FieldUpper(entry);
      f.refusesNegative = IsAmountKind(f.kind) && FieldRefusesNegative(entry);
      f.screen = std::string(e.id, 5);
      f.screen.erase(f.screen.find_last_not_of(' ') + 1);
      if (source != nullptr) {
        FieldLabel label = LabelOfMark(source->rows, e.definition->marks, count, k);
        f.label = label.label;
        f.line = label.line;
      }
      if (IsAmountKind(f.kind)) {
        f.index = FieldIndex(entry);
        if (f.index < layout->valueCount) AddField(&amounts, f);
      } else {
        f.index = FieldIndex(entry) - 1;
        if (f.index >= 0 && f.index + f.length <= layout->textSize) AddField(&texts, f);
      }
    }
  }
  if (code == kTaxpayerCode || kinds.find_first_not_of(' ') == std::string::npos)
    layout->instances = InstanceRule::kBlank;
  else if (kinds.find('T') != std::string::npos)
    layout->instances = InstanceRule::kTaxpayerSpouse;
  else if (kinds.find_first_of("WCEF4S") != std::string::npos)
    layout->instances = InstanceRule::kLetter;
  else
    layout->instances = InstanceRule::kBlankOrLetter;
  const RecordSource* source = FindRecordSource(code);
  for (auto& [index, f] : amounts) {
    if (source) TakeFromSource(*source, true, &f);
    layout->amounts.push_back(f);
  }
  for (auto& [index, f] : texts) {
    if (source) TakeFromSource(*source, false, &f);
    layout->texts.push_back(f);
  }
  layout->amountAt.assign(static_cast<size_t>(std::max(layout->valueCount, 0)), -1);
  layout->textAt.assign(static_cast<size_t>(std::max(layout->textSize, 0)), -1);
  layout->textCovering = layout->textAt;
  for (size_t i = 0; i < layout->amounts.size(); ++i) {
    int n = layout->amounts[i].index;
    if (n >= 0 && n < layout->valueCount && layout->amountAt[size_t(n)] < 0) layout->amountAt[size_t(n)] = int16_t(i);
  }
  for (size_t i = 0; i < layout->texts.size(); ++i) {
    const FieldInfo& f = layout->texts[i];
    if (f.index < 0 || f.index >= layout->textSize) continue;
    if (layout->textAt[size_t(f.index)] < 0) layout->textAt[size_t(f.index)] = int16_t(i);
    for (int p = f.index; p < f.index + f.length && p < layout->textSize; ++p)
      if (layout->textCovering[size_t(p)] < 0) layout->textCovering[size_t(p)] = int16_t(i);
  }
}

// Every record code with its size, in code order; a record's fields are
// gathered the first time it is asked for, so that a command pays only for
// the records it reads.
struct Catalogue {
  std::vector<RecordLayout> layouts;
  std::vector<bool> built;
};

Catalogue ListRecords() {
  std::map<std::string, RecordLayout> byCode;
  for (const ScreenEntry& e : g_screens) {
    std::string code = CodeOfScreen(e);
    if (code.empty()) continue;
    RecordLayout& layout = byCode[code];
    if (!layout.code.empty()) continue;
    layout.code = code;
    const RecordDescriptor& d = code == kTaxpayerCode ? g_taxpayerRecord : g_screenRecord;
    layout.valueCount = d.n;
    layout.textSize = d.t - 1;
  }
  Catalogue c;
  for (auto& [code, layout] : byCode) c.layouts.push_back(std::move(layout));
  c.built.assign(c.layouts.size(), false);
  return c;
}

Catalogue& TheCatalogue() {
  static Catalogue catalogue = ListRecords();
  return catalogue;
}

RecordLayout& Built(size_t i) {
  Catalogue& c = TheCatalogue();
  if (!c.built[i]) {
    BuildLayout(&c.layouts[i]);
    c.built[i] = true;
  }
  return c.layouts[i];
}

}  // namespace

std::string RecordCode(const std::string& form) {
  std::string code = form.substr(0, 5);
  code.resize(5, ' ');
  return code;
}

const std::vector<RecordLayout>& AllRecordLayouts() {
  Catalogue& c = TheCatalogue();
  for (size_t i = 0; i < c.layouts.size(); ++i) Built(i);
  return c.layouts;
}

const RecordSource* FindRecordSource(const std::string& code) {
  for (int i = 0; i < kRecordSourceCount; ++i)
    if (code == kRecordSources[i].key) return &kRecordSources[i];
  return nullptr;
}

const RecordLayout* FindRecordLayout(const std::string& code) {
  // Listed from a map: in the order of their codes.
  const std::vector<RecordLayout>& all = TheCatalogue().layouts;
  auto it = std::lower_bound(all.begin(), all.end(), code,
                             [](const RecordLayout& l, const std::string& c) { return l.code < c; });
  if (it == all.end() || it->code != code) return nullptr;
  return &Built(static_cast<size_t>(it - all.begin()));
}

namespace {
const FieldInfo* At(const std::vector<FieldInfo>& fields, const std::vector<int16_t>& lookup, int i) {
  if (i < 0 || i >= static_cast<int>(lookup.size()) || lookup[size_t(i)] < 0) return nullptr;
  return &fields[size_t(lookup[size_t(i)])];
}
}  // namespace

const FieldInfo* FindAmountField(const RecordLayout& layout, int index) {
  return At(layout.amounts, layout.amountAt, index);
}

const FieldInfo* FindTextField(const RecordLayout& layout, int position) {
  return At(layout.texts, layout.textAt, position);
}

const FieldInfo* TextFieldCovering(const RecordLayout& layout, int position) {
  return At(layout.texts, layout.textCovering, position);
}

const char* InstanceProblem(const RecordLayout& layout, char letter) {
  bool blank = letter == ' ';
  bool capital = letter >= 'A' && letter <= 'Z';
  switch (layout.instances) {
    case InstanceRule::kBlank:
      return blank ? nullptr : "this form has one instance: the instance letter must be blank";
    case InstanceRule::kLetter:
      return capital ? nullptr : "MUST BE A LETTER";
    case InstanceRule::kTaxpayerSpouse:
      return letter == 'T' || letter == 'S' ? nullptr : "MUST BE T OR S";
    case InstanceRule::kBlankOrLetter:
      break;
  }
  return blank || capital ? nullptr : "MUST BE A LETTER";
}

int KindDecimals(int kind) {
  return kind >= kKindDecimalFirst && kind <= kKindDecimalLast ? kind - 10 : 0;
}

bool IsAmountKind(int kind) {
  return kind == kKindAmount || (kind >= kKindWholeAmount && kind <= kKindDecimalLast);
}
