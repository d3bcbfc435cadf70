// Typing into fields through the headless backend: what each kind accepts,
// what it stores and shows, the error box for refused entries, the handler's
// check in mode 4, ESC, clicks, and how fields are shown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

struct ScriptExhausted {};

enum : int {
  kAmount = 1, kCents, kDate, kLenientDate, kCheck, kYesNo, kPerson, kUpperText, kText,
  kChecked, kFieldsInTable = kChecked,
};

std::vector<int> g_modes;
int HandlerRefusingOver100(int mode) {
  g_modes.push_back(mode);
  if (mode == kModeCheckField && g_enteredNumber > 100) g_errorText = "TOO MUCH";
  return 1;
}

class FieldEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::Start([] { throw ScriptExhausted{}; });
    g_mouseOff = false;
    InitScreen();
    InitMouse();
    ApplyDisplayOptions(DisplayOptions{});
    SetClickRoutine(nullptr);
    SetMenuClickRoutine(nullptr);
    SetLegendClickRoutine(nullptr);
    memset(numbers, 0, sizeof numbers);
    memset(text, ' ', sizeof text);
    numbers[3] = 42;
    memcpy(text, "01/02/95", 8);
    numbers[5] = 7;
    SetFieldAreas(FieldAreas{numbers, text, int(sizeof text), 200});
    SetFieldTable(table, kFieldsInTable);
    SetFieldHandler(HandlerRefusingOver100);
    g_modes.clear();
    g_skippedFields = 0;
    g_currentField = 1;
    g_readOnlyFlag = false;
    g_errorText = nullptr;
  }
  void TearDown() override {
    SetFieldTable(nullptr, 0);
    SetFieldHandler(nullptr);
  }

  // Edits field n with the script; false when the script ran out first.
  bool Edit(int n, const std::string& script, uint16_t* key = nullptr) {
    plat::headless::Feed(script);
    g_fieldCounter = n;
    try {
      uint16_t k = EditField(kFieldTerminators);
      if (key) *key = k;
      return true;
    } catch (ScriptExhausted&) {
      return false;
    }
  }
  static std::string Cells(int n) {
    DecodeField(n);
    return plat::ScreenRow(g_field.row).substr(size_t(g_field.column), size_t(FieldWidth()));
  }
  std::string Stored(int n) {
    DecodeField(n);
    return std::string(text + g_field.index - 1, size_t(g_field.length));
  }

  int32_t numbers[200];
  char text[1001];
  FieldEntry table[kFieldsInTable] = {
      MakeFieldEntry(20, 5, 0, 3, false, 1, 9, true),     // whole dollars
      MakeFieldEntry(20, 6, 0, 4, false, 12, 10, true),   // two decimals
      MakeFieldEntry(20, 7, 0, 1, false, 2, 8, true),     // date
      MakeFieldEntry(20, 8, 0, 9, false, 3, 8, true),     // date or text
      MakeFieldEntry(20, 9, 0, 17, false, 7, 1, true),    // check mark
      MakeFieldEntry(20, 10, 0, 18, false, 8, 1, true),   // yes/no
      MakeFieldEntry(20, 11, 0, 19, false, 9, 1, true),   // taxpayer/spouse
      MakeFieldEntry(20, 12, 0, 20, true, 0, 10, true),   // upper-case text
      MakeFieldEntry(20, 13, 0, 30, false, 0, 10, true),  // text
      MakeFieldEntry(20, 14, 3, 5, false, 1, 9, true),    // amount with a check code
  };
};

struct EditCase {
  int field;
  const char* script;
  const char* shown;   // the field's cells afterwards
  int32_t number;      // numeric fields: the stored amount
  const char* stored;  // other fields: the stored text
};

const EditCase kAccepted[] = {
    {kAmount, "9999999<Enter>", "9,999,999 ", 9999999, nullptr},
    {kAmount, "1,234<Enter>", "    1,234 ", 1234, nullptr},
    {kAmount, "-0<Enter>", "        0 ", 0, nullptr},
    {kAmount, "1.5<Enter>", "        2 ", 2, nullptr},
    {kAmount, "1.4<Enter>", "        1 ", 1, nullptr},
    {kAmount, "-1.5<Enter>", "        2-", -2, nullptr},
    {kAmount, "500-<Enter>", "      500-", -500, nullptr},
    {kCents, "12.345<Enter>", "     12.35 ", 1235, nullptr},
    {kCents, ".5<Enter>", "       .50 ", 50, nullptr},
    {kDate, "123195<Enter>", "12/31/95", 0, "12/31/95"},
    {kDate, "12/31/95<Enter>", "12/31/95", 0, "12/31/95"},
    {kDate, "2/29/96<Enter>", "02/29/96", 0, "02/29/96"},
    {kDate, " <Enter>", "        ", 0, "        "},        // blank is allowed
    {kDate, "<C-BS><Enter>", "        ", 0, "        "},
    {kLenientDate, "VARIOUS<Enter>", "VARIOUS ", 0, "VARIOUS "},
    {kLenientDate, "10195<Enter>", "01/01/95", 0, "01/01/95"},
    {kCheck, "x<Enter>", "X", 0, "X"},
    {kCheck, "1<Enter>", "X", 0, "X"},
    {kCheck, " <Enter>", " ", 0, " "},
    {kYesNo, "1<Enter>", "Y", 0, "Y"},
    {kYesNo, "y<Enter>", "Y", 0, "Y"},
    {kYesNo, "2<Enter>", "N", 0, "N"},
    {kYesNo, "n<Enter>", "N", 0, "N"},
    {kPerson, "s<Enter>", "S", 0, "S"},
    {kPerson, "T<Enter>", "T", 0, "T"},
    {kUpperText, "hello<Enter>", "HELLO     ", 0, "HELLO     "},
    {kText, "Hello<Enter>", "Hello     ", 0, "Hello     "},
};

TEST_F(FieldEdit, AcceptedEntriesAreStoredAndShown) {
  for (const EditCase& c : kAccepted) {
    SetUp();
    uint16_t key = 0;
    ASSERT_TRUE(Edit(c.field, c.script, &key)) << c.script << ": an error box was shown";
    EXPECT_EQ(key, kKeyEnter);
    EXPECT_EQ(g_errorText, nullptr) << c.script;
    EXPECT_EQ(Cells(c.field), c.shown) << c.script;
    if (c.stored) EXPECT_EQ(Stored(c.field), c.stored) << c.script;
    else EXPECT_EQ(numbers[g_field.index], c.number) << c.script;
  }
}

struct RefusedCase {
  int field;
  const char* script;
  const char* message;
};

const RefusedCase kRefused[] = {
    {kAmount, "10000000<Enter>", "NUMBER TOO LONG"},
    {kAmount, "123456789<Enter>", "NUMBER TOO LONG"},  // nine digits parse, then overflow
    {kAmount, "1234567890<Enter>", "INVALID NUMERIC VALUE"},
    {kAmount, "abc<Enter>", "INVALID NUMERIC VALUE"},
    {kAmount, "1.2.3<Enter>", "INVALID NUMERIC VALUE"},
    {kDate, "2/29/95<Enter>", "INVALID DATE"},
    {kDate, "VARIOUS<Enter>", "INVALID DATE"},
    {kLenientDate, "2/30/96<Enter>", "INVALID DATE"},
    {kCheck, "a<Enter>", "MUST BE \"X\", \"1\", or BLANK"},
    {kYesNo, "q<Enter>", "MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK"},
    {kPerson, "x<Enter>", "MUST BE \"T\" or \"S\""},
    {kChecked, "500<Enter>", "TOO MUCH"},  // the handler refuses in mode 4
};

TEST_F(FieldEdit, RefusedEntriesShowTheErrorAndKeepTheStoredValue) {
  for (const RefusedCase& c : kRefused) {
    SetUp();
    int32_t before[200];
    char beforeText[1001];
    memcpy(before, numbers, sizeof before);
    memcpy(beforeText, text, sizeof beforeText);
    ASSERT_FALSE(Edit(c.field, c.script)) << c.script << " was accepted";
    // The error box stands on rows 9 to 13 with the message on row 11.
    EXPECT_NE(plat::ScreenRow(11).find(c.message), std::string::npos)
        << c.script << "\n" << plat::ScreenRow(11);
    EXPECT_NE(plat::ScreenRow(12).find("Press ESC key"), std::string::npos);
    EXPECT_EQ(memcmp(before, numbers, sizeof before), 0) << c.script;
    EXPECT_EQ(memcmp(beforeText, text, sizeof text), 0) << c.script;
  }
}

TEST_F(FieldEdit, AfterARefusalTheOldValueIsEditedAgain) {
  ASSERT_FALSE(Edit(kChecked, "500<Enter><Esc>"));
  EXPECT_EQ(Cells(kChecked), "        7 ");
  EXPECT_EQ(g_modes, std::vector<int>({4}));
  EXPECT_EQ(g_oldNumber, 7);
  EXPECT_EQ(numbers[5], 7);
  uint16_t key = 0;
  ASSERT_TRUE(Edit(kChecked, "50<Tab>", &key));
  EXPECT_EQ(key, kKeyTab);
  EXPECT_EQ(numbers[5], 50);
  EXPECT_EQ(g_enteredNumber, 50);
  EXPECT_EQ(g_modes, std::vector<int>({4, 4, 7}));
}

TEST_F(FieldEdit, EscAbandonsTheEntryAndShowsTheStoredValue) {
  uint16_t key = 0;
  ASSERT_TRUE(Edit(kAmount, "77<Esc>", &key));
  EXPECT_EQ(key, kKeyEsc);
  EXPECT_EQ(g_typedLength, 0);
  EXPECT_EQ(numbers[3], 42);
  EXPECT_EQ(Cells(kAmount), "       42 ");
  ASSERT_TRUE(Edit(kUpperText, "abc<Esc>", &key));
  EXPECT_EQ(Stored(kUpperText), "          ");
}

TEST_F(FieldEdit, NothingTypedChangesNothingAndShowsAZeroAsZero) {
  numbers[3] = 0;
  uint16_t key = 0;
  ASSERT_TRUE(Edit(kAmount, "<Down>", &key));
  EXPECT_EQ(key, kKeyDown);
  EXPECT_EQ(g_typedLength, 0);
  EXPECT_EQ(Cells(kAmount), "        0 ");
  EXPECT_TRUE(g_modes.empty());
}

TEST_F(FieldEdit, AClickIntoAnotherFieldEndsTheEntryAndIsTakenByNavigation) {
  uint16_t key = 0;
  ASSERT_TRUE(Edit(kAmount, "5<click:22,6>", &key));
  EXPECT_EQ(key, kKeyFieldClick);
  EXPECT_EQ(numbers[3], 5);
  EXPECT_EQ(g_currentField, 1);
  EXPECT_EQ(FieldNavigation(key), 1);
  EXPECT_EQ(g_currentField, kCents);
  EXPECT_EQ(g_preferredColumn, 20);
}

TEST_F(FieldEdit, ShowFieldColoursAndReadOnlyRuns) {
  SetFieldEnterable(kCents, false);
  numbers[4] = 0;
  DecodeField(kAmount);
  ShowField();
  DecodeField(kCents);
  ShowField();
  EXPECT_EQ(Cells(kAmount), "       42 ");
  EXPECT_EQ(Cells(kCents), "       .00 ");  // a zero amount is shown
  EXPECT_EQ(plat::ScreenAttr(20, 5), g_colourTable[kSlotEnterable]);
  EXPECT_EQ(plat::ScreenAttr(20, 6), g_colourTable[kSlotComputed]);
  SetReadOnlyScreen();
  DecodeField(kAmount);
  ShowField();
  EXPECT_EQ(Cells(kAmount), "__________");
  g_readOnlyFlag = false;
  // A field with a check code is shown only when the handler's mode 7 agrees.
  SetFieldHandler([](int mode) { return mode == kModeShowField ? 0 : 1; });
  DecodeField(kChecked);
  ShowField();
  EXPECT_EQ(Cells(kChecked), "          ");
}

}  // namespace
