// Moving between fields: searches with wrap-around, Tab and Shift-Tab along
// rows, Up and Down to the field nearest the preferred column, clicks.
#include <gtest/gtest.h>

#include "screens/field_engine.h"
#include "ui/terminal.h"

namespace {

// Field 1 is an instance field that navigation skips; field 4 is computed.
//   row 3:                                 1(70)
//   row 5:   2(10)                3(40)
//   row 7:   4(10, computed)  5(30)
//   row 9: 6(5)                         7(45)
class FieldNav : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFieldTable(table, 7);
    g_skippedFields = 1;
    g_currentField = 2;
    g_preferredColumn = 10;
  }
  void TearDown() override {
    SetFieldTable(nullptr, 0);
    g_skippedFields = 0;
  }
  FieldEntry table[7] = {
      MakeFieldEntry(70, 3, 0, 1, true, 0, 1, true),
      MakeFieldEntry(10, 5, 0, 10, false, 1, 9, true),
      MakeFieldEntry(40, 5, 0, 11, false, 1, 9, true),
      MakeFieldEntry(10, 7, 0, 12, false, 1, 9, false),
      MakeFieldEntry(30, 7, 0, 13, false, 1, 9, true),
      MakeFieldEntry(5, 9, 0, 14, false, 1, 9, true),
      MakeFieldEntry(45, 9, 0, 15, false, 1, 9, true),
  };
};

TEST_F(FieldNav, ForwardAndBackwardSearchesWrapOverNavigableFields) {
  struct Case {
    bool forward;
    int from, to;
  } cases[] = {
      {true, 3, 5},   // skips the computed field
      {true, 7, 2},   // wraps past the skipped instance field
      {true, 0, 2},   // below the skipped fields
      {true, 1, 2},   // f - 1 lands on f
      {true, 4, 5},
      {false, 5, 3},
      {false, 2, 7},  // wraps from the first navigable field
      {false, 1, 7},
  };
  for (const Case& c : cases) {
    g_currentField = c.from;
    EXPECT_EQ(c.forward ? NextEnterableField() : PreviousEnterableField(), 1);
    EXPECT_EQ(g_currentField, c.to) << (c.forward ? "next from " : "previous from ") << c.from;
  }
}

TEST_F(FieldNav, NoEnterableFieldFoundLeavesTheCurrentField) {
  for (int n = 2; n <= 7; ++n) SetFieldEnterable(n, false);
  g_currentField = 3;
  EXPECT_EQ(NextEnterableField(), 0);
  EXPECT_EQ(PreviousEnterableField(), 0);
  EXPECT_EQ(g_currentField, 3);
  MoveVertical(10, -1);
  EXPECT_EQ(g_currentField, 3);
}

TEST_F(FieldNav, KeysMoveTheCurrentFieldAndSetThePreferredColumn) {
  struct Case {
    uint16_t key;
    int from, preferred, to, preferredAfter;
  } cases[] = {
      {kKeyTab, 2, 10, 3, 40},
      {kKeyTab, 3, 40, 5, 30},        // next row, leftmost
      {kKeyTab, 7, 45, 2, 10},        // last field of the last row wraps
      {kKeyShiftTab, 2, 10, 7, 45},   // first field wraps to the last
      {kKeyShiftTab, 5, 30, 3, 40},   // row above, rightmost
      {kKeyShiftTab, 6, 5, 5, 30},
      {kKeyEnter, 3, 40, 5, 30},
      {kKeyDown, 2, 10, 5, 10},       // Up and Down keep the preferred column
      {kKeyDown, 5, 10, 6, 10},       // nearest column on the row below
      {kKeyDown, 6, 40, 3, 40},       // bottom row wraps to the top row
      {kKeyUp, 2, 45, 7, 45},         // top row wraps to the bottom row
      {kKeyUp, 6, 25, 5, 25},
      {kKeyUp, 5, 40, 3, 40},         // nearest column on the row above
      {kKeyDown, 5, 25, 6, 25},       // equal distance: the first in the table
      {kKeyCtrlHome, 6, 5, 2, 10},
      {kKeyCtrlPgUp, 6, 5, 2, 10},
      {kKeyCtrlEnd, 2, 10, 7, 45},
      {kKeyCtrlPgDn, 2, 10, 7, 45},
  };
  for (const Case& c : cases) {
    g_currentField = c.from;
    g_preferredColumn = c.preferred;
    EXPECT_EQ(FieldNavigation(c.key), 1);
    EXPECT_EQ(g_currentField, c.to) << "key " << std::hex << c.key << std::dec << " from " << c.from;
    EXPECT_EQ(g_preferredColumn, c.preferredAfter) << "key " << std::hex << c.key;
  }
}

TEST_F(FieldNav, UnhandledKeysAndF1WithoutAManual) {
  EXPECT_EQ(FieldNavigation(kKeyPgDn), 0);
  EXPECT_EQ(FieldNavigation('a'), 0);
  EXPECT_EQ(FieldNavigation(kKeyF1), 0);
  static int calls;
  calls = 0;
  SetFieldHelpRoutine([] { ++calls; });
  EXPECT_EQ(FieldNavigation(kKeyF1), 1);
  EXPECT_EQ(calls, 1);
  SetFieldHelpRoutine(nullptr);
  EXPECT_EQ(g_currentField, 2);
}

TEST_F(FieldNav, VerticalMoveWithOnlyOneRowStays) {
  FieldEntry row[2] = {MakeFieldEntry(10, 5, 0, 1, false, 1, 9, true),
                       MakeFieldEntry(40, 5, 0, 2, false, 1, 9, true)};
  SetFieldTable(row, 2);
  g_skippedFields = 0;
  g_currentField = 1;
  MoveVertical(40, +1);
  EXPECT_EQ(g_currentField, 1);
  MoveHorizontal(+1);
  EXPECT_EQ(g_currentField, 2);
  MoveHorizontal(+1);
  EXPECT_EQ(g_currentField, 1);
}

TEST_F(FieldNav, ClicksSelectValueCellsOfEnterableNavigableFieldsOnly) {
  struct Case {
    int row, column, field;
  } cases[] = {
      {5, 10, 2}, {5, 18, 2},
      {5, 19, 0},   // the sign cell of field 2
      {5, 9, 0},
      {7, 12, 0},   // computed field 4
      {3, 70, 0},   // the skipped instance field
      {9, 45, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldUnderClick(c.row, c.column), c.field) << c.row << "," << c.column;
    g_currentField = 3;
    EXPECT_EQ(FieldAtClick(c.row, c.column), c.field ? kKeyFieldClick : 0);
    EXPECT_EQ(g_currentField, c.field ? c.field : 3);
  }
}

TEST_F(FieldNav, TheClickRoutineDefersTheMoveToFieldNavigation) {
  g_currentField = 2;
  EXPECT_EQ(FieldClickRoutine(9, 50), kKeyFieldClick);
  EXPECT_EQ(g_currentField, 2);  // the field in hand is still the edited one
  EXPECT_EQ(FieldNavigation(kKeyFieldClick), 1);
  EXPECT_EQ(g_currentField, 7);
  EXPECT_EQ(g_preferredColumn, 45);
  SetFieldTable(nullptr, 0);
  EXPECT_EQ(FieldClickRoutine(9, 50), 0);  // no screen with fields
}

}  // namespace
