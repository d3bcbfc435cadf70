// Labels taken from screen sources, the record sources that agree with the
// screens and give qf95 export its labels, and imported values checked and
// converted as the field engine does for typed ones.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/field_labels.h"
#include "cli/field_values.h"
#include "cli/record_layout.h"
#include "cli_fixture.h"
#include "record_sources.h"
#include "records/0010.h"
#include "records/C010.h"
#include "records/F010.h"
#include "screen_definitions.h"
#include "screens/field_engine.h"
#include "screens/screen_table.h"
#include "utility/taxpayer.h"

namespace {

// Screen rows written with their "_" runs, turned into marks and blanks as
// the screen packer does; "^" starts a field that touches the one before.
struct Screen {
  std::vector<std::string> text = std::vector<std::string>(25);
  std::vector<FieldMark> marks;
  const char* rows[25] = {};
  explicit Screen(std::initializer_list<std::pair<int, const char*>> given) {
    for (auto [row, t] : given) text[size_t(row)] = t;
    for (int r = 0; r < 25; ++r) {
      std::string& line = text[size_t(r)];
      for (size_t c = 0; c < line.size();) {
        if (line[c] != '_' && line[c] != '^') {
          ++c;
          continue;
        }
        size_t start = c++;
        while (c < line.size() && line[c] == '_') ++c;
        marks.push_back({uint8_t(start), uint8_t(r), uint8_t(c - start)});
        for (size_t k = start; k < c; ++k) line[k] = ' ';
      }
      rows[r] = line.c_str();
    }
  }
};

struct LabelCase {
  const char* label;
  const char* line;
};

// The label and line of each mark of `s`, in the order of its marks.
template <size_t N>
void ExpectLabels(const Screen& s, const LabelCase (&cases)[N]) {
  ASSERT_EQ(s.marks.size(), N);
  for (size_t n = 0; n < N; ++n) {
    FieldLabel l = LabelOfMark(s.rows, s.marks.data(), int(N), int(n));
    EXPECT_EQ(l.label, cases[n].label) << "mark " << n;
    EXPECT_EQ(l.line, cases[n].line) << "mark " << n;
  }
}

TEST(FieldLabels, TextLeftOfTheFieldWithLeadersAndLineNumbers) {
  Screen s({
      {4, "  7 Wages, salaries, tips, etc. (from the W-2 Worksheets) ........... __________"},
      {5, " 15a Total IRA distributions ...... __________ 15b Taxable amount ... __________"},
      {6, "    SEP deduction ................. __________ Total __________"},
      {7, "    Other: _______________  ....... __________"},
      {9, " 1  Medical and dental expenses (see page A-1):"},
      {10, "     ______________________________              __________^__"},
  });
  const LabelCase cases[] = {
      {"Wages, salaries, tips, etc. (from the W-2 Worksheets)", "7"},  // "etc." keeps its dot
      {"Total IRA distributions", "15a"},
      {"Taxable amount", "15b"},  // the text after the field before it
      {"SEP deduction", ""},
      {"Total", ""},
      {"Other", ""},
      {"Other", ""},  // only dots of its own: the label of the field before it
      {"Medical and dental expenses (see page A-1)", "1"},  // a heading row above
      {"Medical and dental expenses (see page A-1)", "1"},
      {"Medical and dental expenses (see page A-1)", "1"},  // touching the one before
  };
  ExpectLabels(s, cases);
}

TEST(FieldLabels, TwoColumnsWrappedAndLetteredLines) {
  // Schedule C's expenses as its screen sets them: the left column's fields
  // end at column 36, the right column's labels start after that gap.
  Screen s({
      {4, " 8 Advertising .......... __________  20 Rent or lease:"},
      {5, " 9 Bad debts from sales                a Vehicles, machinery, equip . __________"},
      {6, "   or services .......... __________   b Other business property .... __________"},
      {7, "13 Depreciation and sec.              24 Travel:"},
      {8, "   179 expense deduction  __________   c 50% of line 24b subject to"},
      {9, "19 Pension and profit-                  limitations ................ __________"},
      {10, "   sharing plans ........ __________"},
      {11, " 8 Add lines 5, 6 and 7                                               __________"},
      {12, "   Net capital gain for the tax on line 8            __________"},
      {13, "Campaign fund                         You _"},
      {14, "38 Tax.  Check if from:  a Tax Table _  b Tax Rate Schedules _"},
      {15, " 3 Travel expense while away from home overnight, including"},
      {16, "   lodging, airplane, car rental, etc.  Do not include meals"},
      {17, "   and entertainment ...............................  __________"},
      {18, "   Carried over from 1994"},
      {19, "   and not yet used ................................  __________"},
  });
  const LabelCase cases[] = {
      {"Advertising", "8"},
      {"Rent or lease: Vehicles, machinery, equip", "20a"},  // the heading above, the number its line's
      {"Bad debts from sales or services", "9"},              // wrapped onto the row below
      {"Other business property", "20b"},
      {"Depreciation and sec. 179 expense deduction", "13"},  // "179" is no line of its own
      {"Travel: 50% of line 24b subject to limitations", "24c"},  // two rows up
      {"Pension and profit-sharing plans", "19"},
      {"Add lines 5, 6 and 7", "8"},
      {"Net capital gain for the tax on line 8", ""},  // the row above labels its own field
      {"Campaign fund You", ""},                        // no second column: the text is one
      {"Tax. Check if from: a Tax Table", "38"},
      {"Tax Rate Schedules", "38b"},
      {"Travel expense while away from home overnight, including lodging, airplane, car rental, etc. Do not "
       "include meals and entertainment",
       "3"},                     // three rows, the middle one as far in as the last
      {"and not yet used", ""},  // no numbered row opens it: its own row only
  };
  ExpectLabels(s, cases);
}

struct TextCase {
  int kind, length;
  bool enterable, upper;
  const char* input;
  bool ok;
  const char* stored;  // or the reason
};

TEST(FieldValues, TextsByKind) {
  const TextCase cases[] = {
      {kKindText, 5, true, false, "ab", true, "ab   "},
      {kKindText, 5, true, true, "ab", true, "AB   "},
      {kKindText, 5, true, false, "abcdef", false, "TEXT TOO LONG: the field holds 5 characters"},
      {kKindText, 5, true, false, "abcde   ", true, "abcde"},  // trailing blanks do not count
      {kKindText, 3, true, false, "a\x82", false, "a character the screen does not accept"},
      {kKindText, 3, false, false, "a\x82", true, "a\x82 "},  // computed: any storable character
      {kKindText, 3, false, false, "a\x1F", false, "a character a record text cannot hold"},
      {kKindDate, 8, true, false, "123195", true, "12/31/95"},
      {kKindDate, 8, true, false, "2/29/95", false, "INVALID DATE"},
      {kKindDate, 8, true, false, "", true, "        "},
      {kKindDateOrText, 8, true, true, "various", true, "VARIOUS "},
      {kKindDateOrText, 8, true, false, "10195", true, "01/01/95"},
      {kKindCheck, 1, true, true, "1", true, "X"},
      {kKindCheck, 1, true, true, "q", false, "MUST BE \"X\", \"1\", or BLANK"},
      {kKindYesNo, 1, true, true, "2", true, "N"},
      {kKindYesNo, 1, true, true, "y", true, "Y"},
      {kKindTaxpayerSpouse, 1, true, true, "s", true, "S"},
      {kKindTaxpayerSpouse, 1, true, true, "X", false, "MUST BE \"T\" or \"S\""},
  };
  for (const TextCase& c : cases) {
    FieldInfo f;
    f.kind = c.kind;
    f.length = c.length;
    f.enterable = c.enterable;
    f.upper = c.upper;
    std::string stored, reason;
    bool ok = CheckFieldText(f, c.input, &stored, &reason);
    EXPECT_EQ(ok, c.ok) << c.input;
    EXPECT_EQ(ok ? stored : reason, c.stored) << c.input;
  }
}

struct AmountCase {
  int kind, length;
  bool enterable;
  const char* json;
  bool ok;
  int32_t amount;
  const char* reason;
};

TEST(FieldValues, AmountsAsStoredNumbersOrTypedTexts) {
  const AmountCase cases[] = {
      {kKindAmount, 9, true, "9999999", true, 9999999, ""},
      {kKindAmount, 9, true, "10000000", false, 0, "NUMBER TOO LONG"},
      {kKindAmount, 9, false, "10000000", true, 10000000, ""},  // computed: no picture to fit
      {kKindAmount, 9, true, "-500", true, -500, ""},
      {kKindAmount, 9, true, "\"1,234\"", true, 1234, ""},
      {kKindAmount, 9, true, "\"1.5\"", true, 2, ""},
      {kKindAmount, 9, true, "\"500-\"", true, -500, ""},
      {kKindAmount, 9, true, "\"12a4\"", false, 0, "INVALID NUMERIC VALUE"},
      {kKindAmount, 9, true, "\"1234567890\"", false, 0, "INVALID NUMERIC VALUE"},
      {kKindAmount, 9, true, "1.5", false, 0, "not a whole number"},
      {kKindAmount, 9, true, "true", false, 0, "must be a number or a text"},
      {kKindAmount, 9, false, "4294967296", false, 0, "NUMBER TOO LONG"},
      {12, 10, true, "\"12.345\"", true, 1235, ""},
      {12, 10, true, "\"1,234.5\"", true, 123450, ""},
  };
  for (const AmountCase& c : cases) {
    FieldInfo f;
    f.kind = c.kind;
    f.length = c.length;
    f.enterable = c.enterable;
    int32_t amount = 0;
    std::string reason;
    bool ok = CheckAmountValue(&f, nlohmann::ordered_json::parse(c.json), &amount, &reason);
    EXPECT_EQ(ok, c.ok) << c.json;
    if (ok) EXPECT_EQ(amount, c.amount) << c.json;
    else EXPECT_NE(reason.find(c.reason), std::string::npos) << c.json << ": " << reason;
  }
}

// What the screens declare of one field of a record: the declaration an
// export prefers (entered over computed, then the longer), with the label
// and line its screen shows.
struct ScreenDecl {
  int kind = 0, length = 0;
  bool enterable = false;
  FieldLabel label;
};

void AddDecls(std::map<std::pair<bool, int>, ScreenDecl>* decls, const FieldEntry* fields,
              const ScreenDefinition& definition, const ScreenSource& source) {
  int count = definition.fieldCount;
  for (int k = 0; k < count; ++k) {
    const FieldEntry& f = fields[k];
    bool amount = IsAmountKind(FieldKind(f));
    ScreenDecl d{FieldKind(f), FieldLength(f), FieldEnterable(f),
                 LabelOfMark(source.rows, definition.marks, count, k)};
    auto at = std::make_pair(amount, amount ? FieldIndex(f) : FieldIndex(f) - 1);
    auto it = decls->find(at);
    if (it == decls->end()) (*decls)[at] = d;
    else if (d.enterable != it->second.enterable ? d.enterable : d.length > it->second.length) it->second = d;
  }
}

// The taxpayer record is edited by the taxpayer screen of the return
// files' layer, whose table the table of screens does not carry.
std::map<std::pair<bool, int>, ScreenDecl> ScreenDecls(const char* key) {
  std::map<std::pair<bool, int>, ScreenDecl> decls;
  if (std::strncmp(key, "0010 ", 5) == 0) {
    for (const ScreenSource& s : kScreenSources)
      if (s.definition == &kScreen_TPI) AddDecls(&decls, TaxpayerFields(), kScreen_TPI, s);
    return decls;
  }
  for (const ScreenEntry& e : g_screens) {
    if (!e.definition || !e.handler || std::strncmp(e.definition->keyTemplate, key, 5) != 0) continue;
    const ScreenSource* source = nullptr;
    for (const ScreenSource& s : kScreenSources)
      if (s.definition == e.definition) source = &s;
    if (source) AddDecls(&decls, e.fields, *e.definition, *source);
  }
  return decls;
}

// Each record source names exactly the fields its screens declare, with the
// same kind, size and entered flag, and the label and line they show.
TEST(RecordSources, AgreeWithTheScreensFieldTables) {
  ASSERT_GT(kRecordSourceCount, 0);
  for (int i = 0; i < kRecordSourceCount; ++i) {
    const RecordSource& source = kRecordSources[i];
    SCOPED_TRACE(source.key);
    const RecordLayout* layout = FindRecordLayout(source.key);
    ASSERT_NE(layout, nullptr) << "no screen edits this record";
    EXPECT_EQ(source.values, layout->valueCount);
    EXPECT_EQ(source.textSize, layout->textSize + 1);
    const char* instances[] = {"blank", "letter", "blank_or_letter", "taxpayer_spouse"};
    EXPECT_STREQ(source.instances, instances[int(layout->instances)]);
    std::map<std::pair<bool, int>, ScreenDecl> decls = ScreenDecls(source.key);
    EXPECT_EQ(decls.size(), size_t(source.fieldCount));
    for (int k = 0; k < source.fieldCount; ++k) {
      const RecordField& r = source.fields[k];
      SCOPED_TRACE(r.name);
      auto it = decls.find({r.amount, r.index});
      ASSERT_NE(it, decls.end()) << "no screen declares it";
      EXPECT_EQ(it->second.kind, r.kind);
      EXPECT_EQ(it->second.length, r.length);
      EXPECT_EQ(it->second.enterable, r.entered);
      EXPECT_EQ(it->second.label.label, r.label);
      EXPECT_EQ(it->second.label.line, r.line);
    }
  }
}

class RecordSourceExport : public CliTest {};

// qf95 export labels the fields of every record with a source by its
// labels: every amount and text of each record is set and exported. What a
// source does not name (the taxpayer record's summary) has no label.
TEST_F(RecordSourceExport, LabelsEveryFieldFromItsSource) {
  std::vector<RecordData> records;
  for (int i = 0; i < kRecordSourceCount; ++i) {
    const RecordSource* source = &kRecordSources[i];
    std::string key(source->key, 5);
    const char instance = std::strcmp(source->instances, "taxpayer_spouse") == 0 ? 'T'
                          : std::strcmp(source->instances, "letter") == 0    ? 'A'
                                                                             : ' ';
    RecordData r{key + instance, {}, {}};
    for (int k = 0; k < source->fieldCount; ++k) {
      const RecordField& f = source->fields[k];
      if (f.amount) r.amounts.push_back({f.index, 1 + f.index});
      else if (f.kind == kKindText && f.index > 0) r.texts.push_back({f.index, "X"});
    }
    records.push_back(r);
  }
  WriteReturn("BIZ", records);
  cli::Run exported = Qf95({"export", "BIZ"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  auto json = nlohmann::ordered_json::parse(exported.out);
  int checked = 0;
  size_t exportedRecords = 0;
  bool taxpayerNamed = false;  // the taxpayer screen's fields are labelled too
  for (const auto& record : json["records"]) {
    std::string code = record["form"].get<std::string>();
    const RecordSource* source = FindRecordSource(RecordCode(code));
    if (!source) continue;
    ++exportedRecords;
    auto labelOf = [&](bool amount, int index) -> std::pair<std::string, std::string> {
      for (int k = 0; k < source->fieldCount; ++k)
        if (source->fields[k].amount == amount && source->fields[k].index == index)
          return {source->fields[k].label, source->fields[k].line};
      return {"", ""};
    };
    for (const auto& a : record["amounts"]) {
      auto [label, line] = labelOf(true, a["field"].get<int>());
      EXPECT_EQ(a.value("label", ""), label) << code << " " << a.dump();
      EXPECT_EQ(a.value("line", ""), line) << code << " " << a.dump();
      ++checked;
    }
    for (const auto& t : record["texts"]) {
      if (!t.contains("length")) continue;  // raw text outside the declared fields
      auto [label, line] = labelOf(false, t["position"].get<int>());
      EXPECT_EQ(t.value("label", ""), label) << code << " " << t.dump();
      if (code == "0010" && t["position"].get<int>() == record_0010::kFirstName) taxpayerNamed = true;
      ++checked;
    }
  }
  // Line 1 of Schedule C by its generated name, as the reader sees it.
  const RecordLayout* c = FindRecordLayout(record_c010::kKey);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(FindAmountField(*c, record_c010::kLine1Receipts), nullptr);
  EXPECT_EQ(FindAmountField(*c, record_c010::kLine1Receipts)->label, "Gross receipts or sales");
  EXPECT_EQ(exportedRecords, records.size());
  EXPECT_TRUE(taxpayerNamed);
  EXPECT_GT(checked, 1000);
}

}  // namespace
