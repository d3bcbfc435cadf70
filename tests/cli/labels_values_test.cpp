// Labels taken from screen sources, and imported values checked and
// converted as the field engine does for typed ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/field_labels.h"
#include "cli/field_values.h"
#include "cli/record_layout.h"
#include "screens/field_engine.h"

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

TEST(FieldLabels, TextLeftOfTheFieldWithLeadersAndLineNumbers) {
  Screen s({
      {4, "  7 Wages, salaries, tips, etc. (from the W-2 Worksheets) ........... __________"},
      {5, " 15a Total IRA distributions ...... __________ 15b Taxable amount ... __________"},
      {6, "    SEP deduction ................. __________ Total __________"},
      {7, "    Other: _______________  ....... __________"},
      {9, " 1  Medical and dental expenses (see page A-1):"},
      {10, "     ______________________________              __________^__"},
  });
  struct Case {
    const char* label;
    const char* line;
  };
  const Case cases[] = {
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
  ASSERT_EQ(s.marks.size(), std::size(cases));
  for (size_t n = 0; n < s.marks.size(); ++n) {
    FieldLabel l = LabelOfMark(s.rows, s.marks.data(), int(s.marks.size()), int(n));
    EXPECT_EQ(l.label, cases[n].label) << "mark " << n;
    EXPECT_EQ(l.line, cases[n].line) << "mark " << n;
  }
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

}  // namespace
