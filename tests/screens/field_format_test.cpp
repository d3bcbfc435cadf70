// FormatField over every kind's display, and the text area reads and writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/field_engine.h"

namespace {

class FieldFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(numbers, 0, sizeof numbers);
    memset(text, ' ', sizeof text);
    SetFieldAreas(FieldAreas{numbers, text, int(sizeof text), 200});
  }
  void TearDown() override { SetFieldTable(nullptr, 0); }
  // Decodes a one-field table holding the given field.
  void Use(int kind, int index, int length) {
    table[0] = MakeFieldEntry(10, 5, 0, index, false, kind, length, true);
    SetFieldTable(table, 1);
    DecodeField(1);
  }
  int32_t numbers[200];
  char text[1001];
  FieldEntry table[1];
};

struct AmountCase {
  int kind, length;
  int32_t value;
  int force;
  const char* text;
  int overflow;
};

const AmountCase kAmounts[] = {
    {1, 9, 1234567, 0, "1,234,567 ", 0},
    {1, 9, -500, 0, "      500-", 0},
    {1, 9, 0, 1, "        0 ", 0},
    {1, 9, 0, 0, "          ", 0},   // a zero amount starts blank
    {1, 9, 9999999, 0, "9,999,999 ", 0},
    {1, 9, 12345678, 0, "2,345,678 ", 1},
    {1, 8, 1234567, 0, "1234,567 ", 0},
    {10, 9, -1234567, 0, "1,234,567-", 0},
    {1, 11, 123456789, 0, "123,456,789 ", 0},
    {1, 13, -5, 0, "            5-", 0},  // wider than the picture: blanks first
    {12, 10, 1234, 0, "     12.34 ", 0},
    {12, 10, 50, 0, "       .50 ", 0},
    {11, 6, -15, 0, "   1.5-", 0},
    {14, 8, 12345, 0, "  1.2345 ", 0},
};

TEST_F(FieldFormat, AmountsTableOfCases) {
  for (const AmountCase& c : kAmounts) {
    Use(c.kind, 7, c.length);
    numbers[7] = c.value;
    EXPECT_EQ(FormatField(c.force), c.overflow) << c.kind << "/" << c.length << " " << c.value;
    EXPECT_EQ(std::string(g_displayBuffer), c.text) << c.kind << "/" << c.length << " " << c.value;
  }
}

TEST_F(FieldFormat, TextKindsShowStoredCharactersWithControlsBlank) {
  memcpy(text + 4, "AB\001C\x80", 5);
  for (int kind : {0, 2, 3, 7, 8, 9}) {
    Use(kind, 5, 5);
    EXPECT_EQ(FormatField(1), 0);
    EXPECT_EQ(std::string(g_displayBuffer), "AB C ") << kind;
  }
}

TEST_F(FieldFormat, StoreTextPadsAndStaysInsideTheArea) {
  StoreText(3, 5, "XY");
  EXPECT_EQ(std::string(text, 8), "  XY    ");
  StoreText(999, 6, "abcdef");  // only 999..1001 exist
  EXPECT_EQ(std::string(text + 998, 3), "abc");
  char out[8];
  FetchText(out, 1000, 5);
  EXPECT_EQ(std::string(out), "bc   ");
}

TEST_F(FieldFormat, OutOfRangeAmountIndexReadsZeroAndIsNotWritten) {
  Use(1, 250, 9);
  EXPECT_EQ(FieldAmount(), 0);
  SetFieldAmount(5);  // must not write past the 200 amounts
  EXPECT_EQ(FieldAmount(), 0);
}

TEST_F(FieldFormat, DecodeUnpacksEveryPartAndLetterKindsAreUpperCase) {
  table[0] = MakeFieldEntry(79, 22, 9, 1001, false, 8, 1, false);
  SetFieldTable(table, 1);
  DecodeField(1);
  EXPECT_EQ(g_field.number, 1);
  EXPECT_EQ(g_field.column, 79);
  EXPECT_EQ(g_field.row, 22);
  EXPECT_EQ(g_field.check, 9);
  EXPECT_EQ(g_field.index, 1001);
  EXPECT_EQ(g_field.kind, 8);
  EXPECT_EQ(g_field.length, 1);
  EXPECT_FALSE(g_field.enterable);
  EXPECT_TRUE(g_field.upper);
  EXPECT_FALSE(IsNumericField());
  for (int kind : {1, 10, 11, 19}) {
    table[0] = MakeFieldEntry(0, 3, 0, 0, false, kind, 9, true);
    DecodeField(1);
    EXPECT_TRUE(IsNumericField()) << kind;
    EXPECT_EQ(FieldWidth(), 10);
  }
}

TEST_F(FieldFormat, EnterableBitsChangeAtRunTime) {
  FieldEntry fields[3] = {
      MakeFieldEntry(0, 3, 0, 4, false, 10, 9, true),  // kind 10: not an amount field of kind 1
      MakeFieldEntry(0, 4, 0, 4, false, 1, 9, true),
      MakeFieldEntry(0, 5, 0, 4, false, 1, 9, true),
  };
  SetFieldTable(fields, 3);
  SetAmountFieldEnterable(4, false);
  EXPECT_TRUE(FieldEnterable(fields[0]));
  EXPECT_FALSE(FieldEnterable(fields[1]));
  EXPECT_TRUE(FieldEnterable(fields[2]));
  SetFieldEnterable(3, false);
  SetFieldEnterable(4, false);  // beyond the table: ignored
  EXPECT_FALSE(FieldEnterable(fields[2]));
  EXPECT_EQ(FieldLength(fields[2]), 9);
}

}  // namespace
