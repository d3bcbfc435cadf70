// The entry rules that a field's declaration gives it: a social security
// number takes nine digits and keeps them as 000-00-0000; an amount takes a
// sign only when its declaration says the line may be negative.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "screens/field_convert.h"
#include "screens/field_decl.h"
#include "screens/field_engine.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

struct ScriptExhausted {};

enum : int { kSsnField = 1, kWages, kCents, kGainOrLoss, kFieldCount = kGainOrLoss };

constexpr std::array<FieldMark, kFieldCount> kMarks{{{20, 5, 11}, {20, 6, 10}, {20, 7, 11}, {20, 8, 10}}};
constexpr FieldDecl kDecls[] = {
    SsnAt("social security number", 0),
    Entered("wages", 3),
    {.name = "cents", .kind = kKindDecimalFirst + 1, .index = 4, .length = 10, .enterable = true},
    EnteredSigned("gain or loss", 5),
};

class FieldRules : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::Start([] { throw ScriptExhausted{}; });
    InitScreen();
    memset(numbers, 0, sizeof numbers);
    memset(text, ' ', sizeof text);
    for (size_t i = 0; i < kFieldCount; ++i) table[i] = kTable[i];
    SetFieldAreas(FieldAreas{numbers, text, int(sizeof text), 200});
    SetFieldTable(table, kFieldCount);
    SetFieldHandler(nullptr);
    g_errorText = nullptr;
  }
  void TearDown() override { SetFieldTable(nullptr, 0); }

  // Edits field n; false when the script ran out, as it does in an error box.
  bool Edit(int n, const std::string& script) {
    plat::headless::Feed(script);
    g_fieldCounter = n;
    try {
      EditField(kFieldTerminators);
      return true;
    } catch (ScriptExhausted&) {
      return false;
    }
  }

  static constexpr std::array<FieldEntry, kFieldCount> kTable = JoinFieldDecls(kMarks, kDecls);
  FieldEntry table[kFieldCount];
  int32_t numbers[200];
  char text[1001];
};

TEST_F(FieldRules, SocialSecurityNumberTakesNineDigitsWithOrWithoutHyphens) {
  struct Case {
    const char* typed;
    const char* stored;  // nullptr: refused
  } cases[] = {
      {"123456789", "123-45-6789"},
      {"123-45-6789", "123-45-6789"},
      {" 12345678 ", nullptr},   // eight digits
      {"1234567890", nullptr},   // ten
      {"123-456-789", nullptr},  // hyphens out of place
      {"12345678X", nullptr},
      {"1 St", nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    memcpy(text, "999-99-9999", 11);
    bool accepted = Edit(kSsnField, std::string("<C-BS>") + c.typed + "<Enter>");
    EXPECT_EQ(accepted, c.stored != nullptr) << c.typed;
    EXPECT_EQ(std::string(text, 11), c.stored ? c.stored : "999-99-9999") << c.typed;
    if (!accepted) {
      EXPECT_NE(plat::ScreenRow(11).find("INVALID SOCIAL SECURITY NUMBER"), std::string::npos) << c.typed;
    }
  }
  // Erased, the number is blank again.
  SetUp();
  memcpy(text, "123-45-6789", 11);
  ASSERT_TRUE(Edit(kSsnField, "<C-BS> <Enter>"));
  EXPECT_EQ(std::string(text, 11), std::string(11, ' '));
}

TEST_F(FieldRules, AmountTakesASignOnlyWhereTheLineMayBeNegative) {
  struct Case {
    int field;
    const char* typed;
    bool accepted;
    int32_t stored;
  } cases[] = {
      {kWages, "500-", false, 7},
      {kWages, "-500", false, 7},
      {kWages, "-0", true, 0},  // no value below zero
      {kCents, "-1.25", false, 7},
      {kCents, "1.25", true, 125},
      {kGainOrLoss, "500-", true, -500},
      {kGainOrLoss, "-500", true, -500},
  };
  for (const Case& c : cases) {
    SetUp();
    numbers[3] = numbers[4] = numbers[5] = 7;
    bool accepted = Edit(c.field, std::string("<C-BS>") + c.typed + "<Enter>");
    DecodeField(c.field);
    EXPECT_EQ(accepted, c.accepted) << c.typed;
    EXPECT_EQ(numbers[g_field.index], c.stored) << c.typed;
    if (!accepted) {
      EXPECT_NE(plat::ScreenRow(11).find("INVALID NUMERIC VALUE"), std::string::npos) << c.typed;
    }
  }
}

TEST(FieldRuleDecls, ShapesThatCannotHoldTheRuleAreRefused) {
  FieldMark eleven{20, 5, 11}, ten{20, 5, 10};
  FieldDecl shortSsn = SsnAt("ssn", 0);
  shortSsn.length = 9;
  EXPECT_STREQ(FieldDeclProblem(shortSsn, FieldMark{20, 5, 9}), "a social security number of another length");
  FieldDecl signedText = TextAt("name", 0, 10);
  signedText.negative = true;
  EXPECT_STREQ(FieldDeclProblem(signedText, ten), "a sign for a field that is not an amount");
  EXPECT_EQ(FieldDeclProblem(SsnAt("ssn", 0), eleven), nullptr);
}

}  // namespace
