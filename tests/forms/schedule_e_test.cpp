// Schedule E's computation: a property's income or loss and its deductible
// rental loss, the Part I sums over all properties, partnerships, estates,
// REMICs and the total for Form 1040 line 17 with the Schedule E bits, the
// P/S check of the partnership rows, and line 18 descriptions shared within
// a page of three properties.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/schedule_de_screens.h"
#include "forms/schedule_e.h"
#include "records/E010.h"
#include "records/E020.h"
#include "records/E030.h"
#include "records/E040.h"
#include "records/E050.h"
#include "forms_fixture.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

namespace e = sched_e;
namespace r1 = record_e010;
namespace r2 = record_e020;
namespace r3 = record_e030;
namespace r4 = record_e040;
namespace r5 = record_e050;

class ScheduleETest : public FileFormsTest {
 protected:
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t& S(int n) { return Summary(n); }
  // The screen record as the record screen leaves it for property `letter`
  // after reading it (instance letter at text 0).
  static void Property(char letter, bool onFile = true) {
    ClearRecord(&g_screenRecord);
    g_screenRecord.read = true;
    g_screenRecord.onFile = onFile;
    FormatKey(g_recordKey, "E010");
    g_recordKey[5] = letter;
    RecordText(r1::kPropertyLetter) = letter;
  }
  static void NewRecord() {
    ClearRecord(&g_screenRecord);
    g_screenRecord.read = true;
    g_screenRecord.onFile = true;
  }
  // Writes property `letter` with line 18 descriptions (index k -> text).
  static void StoreProperty(char letter, std::initializer_list<std::pair<int, const char*>> texts) {
    char key[7];
    FormatKey(key, "E010");
    key[5] = letter;
    GetRec(&g_workRecord2, key);
    g_workRecord2.text[0] = letter;
    g_workRecord2.values[r1::kLine3Rents] = 100;
    for (auto [k, text] : texts)
      std::memcpy(g_workRecord2.text + e::kOtherDescription[k], text, std::strlen(text));
    PutRec(&g_workRecord2, 1);
  }
  static std::string Text(int pos, int length) { return std::string(&RecordText(pos), size_t(length)); }
  static std::string Padded(const char* s, int length) {
    std::string r(s);
    r.resize(size_t(length), ' ');
    return r;
  }
  // The ER field showing line 18 description k.
  static const FieldEntry& Description(int k) {
    int seen = 0;
    for (const FieldEntry& f : g_fields_ER)
      if (FieldCheck(f) == e::kSharedCheck && seen++ == k) return f;
    return g_fields_ER[0];
  }
};

TEST_F(ScheduleETest, RentalLossAndTheDeductiblePart) {
  struct Case {
    int32_t rents, royalties, expenses, notDeductible;
    int32_t line22, line23, result;
  } cases[] = {
      {10000, 0, 14000, 1000, -4000, -3000, -3000},
      {10000, 0, 14000, -1000, -4000, -3000, -3000},  // the sign is ignored
      {10000, 500, 14000, 1000, -3500, 0, -3500},     // royalties: line 22 as it is
      {10000, 0, 14000, 5000, -4000, 0, 0},           // nothing deductible
      {12000, 0, 11000, 0, 1000, 0, 1000},            // income
  };
  for (const Case& c : cases) {
    Property('B');
    F(r1::kLine3Rents) = c.rents;
    F(r1::kLine4Royalties) = c.royalties;
    F(r1::kLine14Repairs) = c.expenses - 3000;
    F(r1::kLine20Depreciation) = 3000;
    F(r1::kNotDeductible) = c.notDeductible;
    F(r1::kLine23DeductibleLoss) = -777;  // stale value of an earlier computation
    ScheduleEPropertyHandler(kModeCompute);
    EXPECT_EQ(F(r1::kLine19Expenses), c.expenses - 3000);
    EXPECT_EQ(F(r1::kLine21TotalExpenses), c.expenses);
    EXPECT_EQ(F(r1::kLine22IncomeOrLoss), c.line22) << c.rents << " " << c.royalties;
    EXPECT_EQ(F(r1::kLine23DeductibleLoss), c.line23);
    EXPECT_EQ(F(e::kResult), c.result);
    EXPECT_EQ(S(summary::kRentalResultA + 1), c.result);
    EXPECT_GE(F(r1::kNotDeductible), 0);
  }
}

TEST_F(ScheduleETest, PartsSumIntoLine40) {
  Property('A');
  F(r1::kLine3Rents) = 12000;
  F(r1::kLine12MortgageInterest) = 5000;
  F(r1::kLine16Taxes) = 2000;
  F(r1::kLine18Other1) = 200;
  F(r1::kLine18Other5) = 800;
  F(r1::kLine20Depreciation) = 3000;
  ScheduleEPropertyHandler(kModeCompute);
  EXPECT_EQ(F(r1::kLine19Expenses), 8000);
  EXPECT_EQ(F(r1::kLine22IncomeOrLoss), 1000);
  Property('Z');
  F(r1::kLine3Rents) = 6000;
  F(r1::kLine14Repairs) = 7000;
  F(r1::kLine20Depreciation) = 2500;
  F(r1::kNotDeductible) = 500;
  ScheduleEPropertyHandler(kModeCompute);
  EXPECT_EQ(S(summary::kRentalResultZ), -3000);
  Property('C');
  F(r1::kLine4Royalties) = 900;
  ScheduleEPropertyHandler(kModeCompute);
  EXPECT_EQ(S(summary::kSchEPositive), 1900);
  EXPECT_EQ(S(summary::kSchENegative), -3000);
  EXPECT_EQ(S(summary::kSchETotal), -1100);
  EXPECT_EQ(ScheduleEBits(), schedule_e::RentalBit('A') | schedule_e::RentalBit('C') |
                                 schedule_e::RentalBit('Z'));

  NewRecord();
  ScheduleETotalsHandler(kModeCompute);
  EXPECT_EQ(F(r2::kLine24Income), 1900);
  EXPECT_EQ(F(r2::kLine25Losses), -3000);
  EXPECT_EQ(F(r2::kLine26Total), -1100);

  // Partnership A: passive income 2,000; B: nonpassive loss 500 and a
  // section 179 deduction of 300.
  NewRecord();
  F(r3::kLine28aHPassiveIncome) = 2000;
  F(r3::kLine28bINonpassiveLoss) = 500;
  F(r3::kLine28bJSection179) = 300;
  ScheduleEPartnershipHandler(kModeCompute);
  EXPECT_EQ(F(r3::kLine28HPassiveIncomeTotal), 2000);
  EXPECT_EQ(F(r3::kLine28INonpassiveLossTotal), 500);
  EXPECT_EQ(F(r3::kLine28JSection179Total), 300);
  EXPECT_EQ(F(r3::kLine29Income), 2000);
  EXPECT_EQ(F(r3::kLine30Losses), -800);
  EXPECT_EQ(F(r3::kLine31Total), 1200);
  EXPECT_EQ(S(summary::kSchEPart2), 1200);
  EXPECT_EQ(S(summary::kSchETotal), 100);

  // Estate rows: passive income 1,500 and 700, a deduction of 400.
  NewRecord();
  F(r4::kLine33aDPassiveIncome) = 1500;
  F(r4::kLine33cDPassiveIncome) = 700;
  F(r4::kLine33aENonpassiveLoss) = 400;
  F(r4::kLine33cCPassiveLoss) = 100;  // passive loss allowed, row C
  ScheduleEEstateHandler(kModeCompute);
  EXPECT_EQ(F(r4::kLine33DPassiveIncomeTotal), 2200);
  EXPECT_EQ(F(r4::kLine34Income), 2200);
  EXPECT_EQ(F(r4::kLine35Losses), -500);
  EXPECT_EQ(F(r4::kLine36Total), 1700);
  EXPECT_EQ(S(summary::kSchETotal), 1800);

  // REMIC income and farm rental loss; line 40 is the whole total.
  NewRecord();
  F(r5::kLine37ExcessInclusion) = 50;
  F(r5::kLine37TaxableIncome) = 300;
  F(r5::kLine37Income) = 200;
  F(r5::kLine39FarmRental) = -1000;
  ScheduleESummaryHandler(kModeCompute);
  EXPECT_EQ(F(r5::kLine38Total), 500);
  EXPECT_EQ(S(summary::kSchEPart4), -500);
  EXPECT_EQ(S(summary::kSchETotal), 1300);
  EXPECT_EQ(F(r5::kLine40Total), 1300);
  EXPECT_EQ(ScheduleEBits() & (schedule_e::kE020 | schedule_e::kE030 | schedule_e::kE040 |
                               schedule_e::kE050),
            schedule_e::kE020 | schedule_e::kE030 | schedule_e::kE040 | schedule_e::kE050);
}

TEST_F(ScheduleETest, BitsFollowTheRecordsThatExist) {
  Property('D', false);
  ScheduleEPropertyHandler(kModeCompute);
  EXPECT_EQ(ScheduleEBits(), 0);
  Property('D', false);
  g_screenRecord.changed = true;
  ScheduleEPropertyHandler(kModeCompute);
  EXPECT_EQ(ScheduleEBits(), schedule_e::RentalBit('D'));
  ClearRecord(&g_screenRecord);
  g_screenRecord.read = true;
  ScheduleESummaryHandler(kModeCompute);
  EXPECT_EQ(ScheduleEBits(), schedule_e::RentalBit('D'));
}

TEST_F(ScheduleETest, PartnershipKindMustBePOrSOrBlank) {
  SetFieldTable(g_fields_EP.data(), int(g_fields_EP.size()));
  for (const char* typed : {"P", "S", " ", "p", "X", "1"}) {
    g_errorText = nullptr;
    DecodeField(2);  // row A, P or S
    ASSERT_EQ(g_field.check, 1);
    std::memset(g_displayBuffer, 0, sizeof g_displayBuffer);
    g_displayBuffer[0] = typed[0];
    EXPECT_EQ(ScheduleEPartnershipHandler(kModeCheckField), 1);
    bool allowed = std::string("PSps ").find(typed[0]) != std::string::npos;
    if (allowed) EXPECT_EQ(g_errorText, nullptr) << typed;
    else EXPECT_STREQ(g_errorText, "MUST BE \"P\", \"S\" or BLANK") << typed;
  }
  g_errorText = nullptr;
  SetFieldTable(nullptr, 0);
}

TEST_F(ScheduleETest, DescriptionsSharedWithinAPage) {
  StoreProperty('A', {{0, "Pest control"}});
  StoreProperty('C', {{1, "Snow removal"}, {0, "Lawn care"}});
  StoreProperty('D', {{2, "Gardening"}});

  // B borrows from A and C; the later letter wins for the first line.
  Property('B');
  std::memcpy(&RecordText(e::kOtherDescription[3]), "Own typing", 10);
  ScheduleEPropertyHandler(kModeRecordRead);
  EXPECT_EQ(Text(e::kOtherDescription[0], e::kFirstDescriptionLength), Padded("Lawn care", 15));
  EXPECT_EQ(Text(e::kOtherDescription[1], e::kDescriptionLength), Padded("Snow removal", 22));
  EXPECT_EQ(Text(e::kOtherDescription[2], e::kDescriptionLength), Padded("", 22));
  EXPECT_FALSE(FieldEnterable(Description(0)));
  EXPECT_FALSE(FieldEnterable(Description(1)));
  EXPECT_TRUE(FieldEnterable(Description(2)));
  EXPECT_TRUE(FieldEnterable(Description(3)));

  // Leaving gives the borrowed texts back; its own stays.
  EXPECT_EQ(ScheduleEPropertyHandler(kModeMayLeave), 1);
  EXPECT_EQ(Text(e::kOtherDescription[0], e::kFirstDescriptionLength), Padded("", 15));
  EXPECT_EQ(Text(e::kOtherDescription[1], e::kDescriptionLength), Padded("", 22));
  EXPECT_EQ(Text(e::kOtherDescription[3], 10), "Own typing");

  // D is on another page: it sees nothing of A to C, and its fields are
  // enterable again.
  Property('D');
  ScheduleEPropertyHandler(kModeRecordRead);
  EXPECT_EQ(Text(e::kOtherDescription[0], e::kFirstDescriptionLength), Padded("", 15));
  for (int k = 0; k < e::kOtherExpenses; ++k) EXPECT_TRUE(FieldEnterable(Description(k)));
  EXPECT_EQ(ScheduleEPropertyHandler(kModeMayLeave), 1);
}

TEST_F(ScheduleETest, InstanceProtocolAndName) {
  g_instanceNameIndex = 0;
  EXPECT_EQ(ScheduleEPropertyHandler(kModeOpen), 2);
  EXPECT_EQ(g_instanceNameIndex, 201);
  EXPECT_EQ(g_instanceNameLength, 40);
  EXPECT_EQ(ScheduleEPropertyHandler(kModeSave), 1);
}

}  // namespace
