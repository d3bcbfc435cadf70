// Joining a screen's declared fields with the field marks of its source.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/field_decl.h"

namespace {

constexpr std::array<FieldMark, 4> kMarks{{{78, 3, 1}, {20, 5, 10}, {20, 7, 8}, {40, 7, 1}}};

constexpr FieldDecl kDecls[] = {
    {.name = "instance", .kind = kKindText, .index = 1, .length = 1, .enterable = true,
     .upper = true},
    {.name = "wages", .kind = kKindAmount, .index = 10, .length = 9, .check = 3,
     .enterable = true},
    {.name = "date sold", .kind = kKindDate, .index = 2, .length = 8, .enterable = true},
    {.name = "self-employed", .kind = kKindYesNo, .index = 10, .length = 1},
};

// The compile-time join: a disagreement would not compile.
constexpr std::array<FieldEntry, 4> kJoined = JoinFieldDecls(kMarks, kDecls);
static_assert((kJoined[1].bytes[0] & 0x7F) == 20 && kJoined[1].bytes[4] == (9 | 0x80));

TEST(FieldDecl, JoinTakesPlacesFromMarksAndTheRestFromTheDeclaration) {
  const ScreenDefinition definition{4, "W010  ", nullptr, 0, kMarks.data()};
  FieldEntry out[4];
  ASSERT_EQ(BuildFieldTable(definition, kDecls, 4, out), nullptr);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(memcmp(out[i].bytes, kJoined[size_t(i)].bytes, 5), 0) << i;
  }
  EXPECT_EQ(FieldColumn(out[1]), 20);
  EXPECT_EQ(FieldRow(out[1]), 5);
  EXPECT_EQ(FieldKind(out[1]), kKindAmount);
  EXPECT_EQ(FieldIndex(out[1]), 10);
  EXPECT_EQ(FieldLength(out[1]), 9);
  EXPECT_EQ(FieldCheck(out[1]), 3);
  EXPECT_TRUE(FieldEnterable(out[1]));
  EXPECT_TRUE(FieldRefusesNegative(out[1]));  // unless declared `negative`
  EXPECT_TRUE(FieldUpper(out[3]));  // letter kinds are always upper-case
  EXPECT_FALSE(FieldEnterable(out[3]));
}

TEST(FieldDecl, DisagreementsAreRefusedWithAMessageSayingWhere) {
  struct Case {
    int field;  // 1-based field to spoil, 0: the count
    FieldDecl spoiled;
    const char* words;
  } cases[] = {
      {0, {}, "3 fields declared, the screen marks 4"},
      {2, {.name = "wages", .kind = kKindAmount, .index = 10, .length = 10},
       "field 2 (wages) at column 20, row 5: marked cells differ"},
      {3, {.name = "date sold", .kind = kKindDate, .index = 2, .length = 9},
       "marked cells differ"},
      {1, {.name = "instance", .kind = 5, .index = 1, .length = 1}, "unknown kind"},
      {1, {.name = "instance", .kind = kKindText, .index = 0, .length = 1}, "index out of range"},
      {4, {.name = "x", .kind = kKindCheck, .index = 1, .length = 2}, "one-letter kind"},
      {2, {.name = "w", .kind = kKindAmount, .index = 1024, .length = 9}, "index out of range"},
      {2, {.name = "w", .kind = kKindAmount, .index = 1, .length = 9, .check = 16},
       "check code out of range"},
  };
  const ScreenDefinition definition{4, "W010  ", nullptr, 0, kMarks.data()};
  for (const Case& c : cases) {
    FieldDecl decls[4] = {kDecls[0], kDecls[1], kDecls[2], kDecls[3]};
    if (c.field) decls[c.field - 1] = c.spoiled;
    FieldEntry out[4] = {};
    const char* message = BuildFieldTable(definition, decls, c.field ? 4 : 3, out);
    ASSERT_NE(message, nullptr) << c.words;
    EXPECT_NE(std::string(message).find(c.words), std::string::npos) << message;
    EXPECT_NE(std::string(message).find("\"W010  \""), std::string::npos) << message;
    EXPECT_EQ(FieldLength(out[0]), 0) << "written despite the disagreement";
  }
}

}  // namespace
