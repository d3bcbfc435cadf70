// The table of screens against the screen list: 118 rows in order with
// their IDs, type and kind letters, form groups, print lists and record key
// templates; unique IDs and definitions; field tables built from the marks;
// handlers on the information and exit screens only.
#include "screens/screen_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "screen_definitions.h"
#include "shell/shell_state.h"

namespace {

struct Expected {
  const char* id;
  char type, kind;
  int group;
  const char* key;
  bool print;
};

const Expected kExpected[kScreenCount] = {
    {"SIGN ", 'H', ' ', 0, "H010  ", false},
    {"DISCL", 'H', ' ', 0, "H012  ", false},
    {"SHW  ", 'H', ' ', 0, "H020  ", false},
    {"LIC  ", 'H', ' ', 0, "H040  ", false},
    {"SUPP ", 'H', ' ', 0, "      ", false},
    {"ASP  ", 'H', ' ', 0, "      ", false},
    {"COLOR", ' ', ' ', 0, "      ", false},
    {"PRSU ", ' ', ' ', 0, "xxxx  ", false},
    {"PRSU2", ' ', ' ', 0, "xxxx  ", false},
    {"ORDER", 'O', ' ', 0, "O010  ", true},
    {"ORD2 ", 'O', ' ', 0, "O010  ", true},
    {"PREP ", ' ', ' ', 0, "      ", false},
    {"W2   ", 'S', 'W', 2, "W010  ", true},
    {"W2T  ", 'S', 'A', 2, "W012  ", true},
    {"W2X  ", 'S', 'A', 2, "W012  ", true},
    {"OI   ", 'S', 'A', 3, "W020  ", true},
    {"EIC  ", 'S', 'A', 4, "W030  ", true},
    {"EIC2 ", 'S', 'A', 4, "W030  ", true},
    {"EIC3 ", 'S', 'A', 4, "W030  ", true},
    {"EIC4 ", 'S', 'A', 4, "W030  ", true},
    {"WP   ", 'S', 'A', 5, "W040  ", true},
    {"WP2  ", 'S', 'A', 5, "W040  ", true},
    {"WS   ", 'S', 'A', 6, "W050  ", true},
    {"WI   ", 'S', 'A', 7, "W060  ", true},
    {"WI1  ", 'S', 'A', 7, "W060  ", true},
    {"WI2  ", 'S', 'A', 7, "W060  ", true},
    {"WI2N ", 'S', 'A', 7, "W060  ", true},
    {"TPI  ", 'S', 'A', 8, "0010  ", true},
    {"E    ", 'S', 'A', 33, "1040A ", true},
    {"I    ", 'S', 'A', 34, "1040A ", true},
    {"A    ", 'S', 'A', 35, "1040A ", true},
    {"T    ", 'S', 'A', 36, "1040B ", true},
    {"C    ", 'S', 'A', 37, "1040B ", true},
    {"O    ", 'S', 'A', 38, "1040B ", true},
    {"P    ", 'S', 'A', 39, "1040B ", true},
    {"G    ", 'S', 'A', 40, "1040C ", true},
    {"V    ", 'S', 'A', 41, "1040V ", true},
    {"AM   ", 'S', 'A', 10, "A010  ", true},
    {"AT   ", 'S', 'A', 10, "A010  ", true},
    {"AI   ", 'S', 'A', 10, "A010  ", true},
    {"AC   ", 'S', 'A', 10, "A010  ", true},
    {"AO   ", 'S', 'A', 10, "A010  ", true},
    {"AW   ", 'S', 'A', 10, "A010  ", true},
    {"BI   ", 'S', 'A', 11, "B010  ", true},
    {"BD   ", 'S', 'A', 11, "B020  ", true},
    {"BF   ", 'S', 'A', 11, "B030  ", true},
    {"CN   ", 'S', 'C', 12, "C010  ", true},
    {"CI   ", 'S', 'C', 12, "C010  ", true},
    {"CD   ", 'S', 'C', 12, "C010  ", true},
    {"CC   ", 'S', 'C', 12, "C010  ", true},
    {"CV   ", 'S', 'C', 12, "C010  ", true},
    {"CO   ", 'S', 'C', 12, "C010  ", true},
    {"DS   ", 'S', 'A', 13, "D010  ", true},
    {"DL   ", 'S', 'A', 13, "D020  ", true},
    {"DSUM ", 'S', 'A', 13, "D030  ", true},
    {"DS2  ", 'S', 'A', 13, "D010  ", true},
    {"DL2  ", 'S', 'A', 13, "D020  ", true},
    {"DW   ", 'S', 'A', 13, "D060  ", true},
    {"ER   ", 'S', 'E', 14, "E010  ", true},
    {"ET   ", 'S', 'A', 14, "E020  ", true},
    {"EP   ", 'S', 'A', 14, "E030  ", true},
    {"EE   ", 'S', 'A', 14, "E040  ", true},
    {"ES   ", 'S', 'A', 14, "E050  ", true},
    {"FN   ", 'S', 'F', 15, "F010  ", true},
    {"FI   ", 'S', 'F', 15, "F010  ", true},
    {"FE   ", 'S', 'F', 15, "F010  ", true},
    {"FT   ", 'S', 'F', 15, "F010  ", true},
    {"FA   ", 'S', 'F', 15, "F010  ", true},
    {"RQ   ", 'S', 'A', 16, "R010  ", true},
    {"RC   ", 'S', 'A', 16, "R010  ", true},
    {"RW   ", 'S', 'A', 16, "R010  ", true},
    {"SE   ", 'S', 'T', 17, "S010  ", true},
    {"ST   ", 'S', 'T', 17, "S010  ", true},
    {"SO   ", 'S', 'T', 17, "S010  ", true},
    {"2106 ", 'S', 'T', 18, "2106A ", true},
    {"2106B", 'S', 'T', 18, "2106A ", true},
    {"2106C", 'S', 'T', 18, "2106A ", true},
    {"2106D", 'S', 'T', 18, "2106A ", true},
    {"2106E", 'S', 'T', 18, "2106A ", true},
    {"2119 ", 'S', 'A', 19, "2119A ", true},
    {"2119B", 'S', 'A', 19, "2119A ", true},
    {"2119C", 'S', 'A', 19, "2119A ", true},
    {"2210 ", 'S', 'A', 20, "2210A ", true},
    {"2210B", 'S', 'A', 20, "2210A ", true},
    {"2210C", 'S', 'A', 20, "2210A ", true},
    {"2210D", 'S', 'A', 20, "2210A ", true},
    {"2210E", 'S', 'A', 20, "2210A ", true},
    {"2210F", 'S', 'A', 20, "2210A ", true},
    {"2441 ", 'S', 'A', 21, "2441A ", true},
    {"2441B", 'S', 'A', 21, "2441A ", true},
    {"2441C", 'S', 'A', 21, "2441A ", true},
    {"2441D", 'S', 'A', 21, "2441A ", true},
    {"2441E", 'S', 'A', 21, "2441A ", true},
    {"3903 ", 'S', 'A', 22, "3903A ", true},
    {"4137 ", 'S', 'T', 23, "4137A ", true},
    {"4562 ", 'S', '4', 24, "4562A ", true},
    {"4562B", 'S', '4', 24, "4562A ", true},
    {"4562C", 'S', '4', 24, "4562A ", true},
    {"4562D", 'S', '4', 24, "4562B ", true},
    {"4562E", 'S', '4', 24, "4562C ", true},
    {"4562F", 'S', '4', 24, "4562C ", true},
    {"6251 ", 'S', 'A', 25, "6251A ", true},
    {"6251B", 'S', 'A', 25, "6251A ", true},
    {"6251C", 'S', 'A', 25, "6251A ", true},
    {"8606 ", 'S', 'T', 26, "8606A ", true},
    {"8615 ", 'S', 'A', 27, "8615A ", true},
    {"8615B", 'S', 'A', 27, "8615A ", true},
    {"8615C", 'S', 'A', 27, "8615A ", true},
    {"8829 ", 'S', 'C', 28, "8829A ", true},
    {"8829B", 'S', 'C', 28, "8829A ", true},
    {"8829C", 'S', 'C', 28, "8829A ", true},
    {"8829D", 'S', 'C', 28, "8829A ", true},
    {"SS   ", 'S', 'S', 29, "W090  ", true},
    {"EST  ", 'S', 'A', 30, "W070  ", true},
    {"EST2 ", 'S', 'A', 30, "W070  ", true},
    {"INV  ", 'S', 'A', 31, "W080  ", true},
    {"CALC ", 'C', ' ', 32, "CALC  ", true},
    {"EXIT ", ' ', ' ', 0, "H090  ", false}
};

TEST(ScreenTable, RowsMatchTheScreenList) {
  for (int i = 0; i < kScreenCount; ++i) {
    const ScreenEntry& e = g_screens[i];
    const Expected& x = kExpected[i];
    SCOPED_TRACE(std::string("index ") + std::to_string(i) + " " + x.id);
    EXPECT_STREQ(e.id, x.id);
    EXPECT_EQ(e.type, x.type);
    EXPECT_EQ(e.kind, x.kind);
    EXPECT_EQ(e.group, x.group);
    EXPECT_EQ(e.hasPrintList, x.print);
    EXPECT_EQ(e.lastInstance, 0);
    ASSERT_NE(e.definition, nullptr);
    EXPECT_STREQ(e.definition->keyTemplate, x.key);
  }
}

TEST(ScreenTable, IdsAndDefinitionsAreUniqueAndEverySourceIsUsed) {
  std::set<std::string> ids;
  std::set<const ScreenDefinition*> definitions;
  for (const ScreenEntry& e : g_screens) {
    EXPECT_EQ(e.id[5], 0);
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    EXPECT_TRUE(definitions.insert(e.definition).second) << e.id;
  }
  EXPECT_EQ(kScreenSourceCount, kScreenCount);
  for (int i = 0; i < kScreenSourceCount; ++i) {
    std::string id = kScreenSources[i].id;
    id.resize(5, ' ');
    EXPECT_TRUE(ids.count(id)) << id;
    EXPECT_TRUE(definitions.count(kScreenSources[i].definition)) << id;
  }
}

TEST(ScreenTable, InformationAndExitScreensHaveTheShellsHandlers) {
  for (const ScreenEntry& e : g_screens) {
    SCOPED_TRACE(e.id);
    if (e.type == 'H') {
      EXPECT_EQ(e.handler, &InfoScreenHandler);
    } else if (std::string(e.id) == "EXIT ") {
      EXPECT_EQ(e.handler, &ExitScreen);
    } else {
      EXPECT_NE(e.handler, &InfoScreenHandler);
      EXPECT_NE(e.handler, &ExitScreen);
    }
  }
}

TEST(ScreenTable, FieldTablesStandOnTheirMarksAndAreWritable) {
  for (ScreenEntry& e : g_screens) {
    SCOPED_TRACE(e.id);
    const ScreenDefinition& d = *e.definition;
    if (d.fieldCount == 0) continue;
    ASSERT_NE(e.fields, nullptr);
    for (int k = 0; k < d.fieldCount; ++k) {
      const FieldEntry& f = e.fields[k];
      int kind = FieldKind(f);
      bool numeric = kind == 1 || (kind >= 10 && kind <= 19);
      EXPECT_EQ(FieldColumn(f), d.marks[k].column) << "field " << k + 1;
      EXPECT_EQ(FieldRow(f), d.marks[k].row) << "field " << k + 1;
      EXPECT_EQ(FieldLength(f) + (numeric ? 1 : 0), d.marks[k].cells) << "field " << k + 1;
      if (numeric) {
        EXPECT_LT(FieldIndex(f), 310) << "field " << k + 1;
      } else {
        EXPECT_GE(FieldIndex(f), 1) << "field " << k + 1;  // text fields count from 1
      }
      EXPECT_GE(FieldRow(f), 3);
      EXPECT_LE(FieldRow(f), 22);
    }
    bool was = FieldEnterable(e.fields[0]);
    SetFieldEnterableBit(e.fields[0], !was);
    EXPECT_EQ(FieldEnterable(e.fields[0]), !was);
    SetFieldEnterableBit(e.fields[0], was);
  }
}

TEST(ScreenTable, PagesOfOneFormShareAGroupAndStandTogether) {
  // A form group, once left, never comes back further down the table.
  std::set<int> closed;
  int current = -1;
  for (const ScreenEntry& e : g_screens) {
    if (e.group == current) continue;
    if (current > 0) closed.insert(current);
    current = e.group;
    if (current > 0) {
      EXPECT_FALSE(closed.count(current)) << e.id;
    }
  }
}

}  // namespace
