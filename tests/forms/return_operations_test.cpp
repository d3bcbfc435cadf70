// Presence bits, PersonIndex and its spouse-on-non-joint flag, the business
// schedules test, the filing-status flags and the bounded summary access.
#include "forms/return_operations.h"

#include "forms/return_summary.h"
#include "forms_fixture.h"

namespace {

class ReturnOperationsTest : public FormsTest {};

TEST_F(ReturnOperationsTest, PresenceFollowsTheCurrentRecord) {
  int32_t& flags = Summary(summary::kPresenceBits);
  flags = presence::kForm2210;
  g_screenRecord.onFile = true;
  SetPresence(flags, presence::kForm6251);
  EXPECT_EQ(flags, presence::kForm2210 | presence::kForm6251);

  g_screenRecord.onFile = false;
  g_screenRecord.changed = true;
  SetPresence(flags, presence::kForm8606Spouse);
  EXPECT_EQ(flags, presence::kForm2210 | presence::kForm6251 | presence::kForm8606Spouse);

  // A record neither on file nor changed clears only its own bits.
  g_screenRecord.changed = false;
  SetPresence(flags, presence::kForm6251);
  EXPECT_EQ(flags, presence::kForm2210 | presence::kForm8606Spouse);

  // The work record's flags count once it is current.
  g_workRecord.onFile = true;
  MakeCurrent(&g_workRecord);
  SetPresence(flags, presence::kForm6251);
  EXPECT_NE(flags & presence::kForm6251, 0);
}

TEST_F(ReturnOperationsTest, PersonIndexAndSpouseOnNonJoint) {
  struct Case {
    int status;
    char code;
    int index;
    int spouseOnNonJoint;
  };
  const Case cases[] = {
      {1, 's', 1, 1}, {1, 'S', 1, 1}, {1, 'T', 0, 0}, {1, ' ', 0, 0}, {2, 'S', 1, 0},
      {2, 's', 1, 0}, {2, 'T', 0, 0}, {3, 'S', 1, 1}, {5, 'S', 1, 1}, {4, 't', 0, 0},
  };
  for (const Case& c : cases) {
    SetStatus(c.status);
    g_spouseOnNonJoint = 7;
    EXPECT_EQ(PersonIndex(c.code), c.index) << c.status << c.code;
    EXPECT_EQ(g_spouseOnNonJoint, c.spouseOnNonJoint) << c.status << c.code;
  }
}

TEST_F(ReturnOperationsTest, BusinessSchedules) {
  EXPECT_EQ(HasBusinessSchedules(), 0);
  const int fields[] = {130, 133, 137, 75, 140, 143};
  for (int n : fields) {
    Summary(n) = -1;
    EXPECT_EQ(HasBusinessSchedules(), 1) << n;
    Summary(n) = 0;
  }
  // Neighbours that are not business amounts.
  Summary(129) = 5;
  Summary(138) = 5;
  Summary(144) = 5;
  Summary(74) = 5;
  EXPECT_EQ(HasBusinessSchedules(), 0);
  for (int32_t bit : {presence::kScheduleDShortTerm, presence::kScheduleDLongTerm, presence::kScheduleDSummary}) {
    Summary(summary::kPresenceBits) = bit;
    EXPECT_EQ(HasBusinessSchedules(), 1) << bit;
  }
  Summary(summary::kPresenceBits) = presence::kForm2210 | presence::kForm6251;
  EXPECT_EQ(HasBusinessSchedules(), 0);
}

TEST_F(ReturnOperationsTest, FilingStatusFlags) {
  struct Case {
    int status, index;
    bool joint, separate;
  };
  const Case cases[] = {{1, 0, false, false}, {2, 1, true, false}, {3, 2, false, true},
                        {4, 3, false, false}, {5, 4, false, false}};
  for (const Case& c : cases) {
    SetStatus(c.status);
    EXPECT_EQ(g_filingStatusIndex, c.index);
    EXPECT_EQ(g_joint, c.joint);
    EXPECT_EQ(g_separate, c.separate);
  }
  SetStatus(0);  // a new return before its taxpayer screen
  EXPECT_EQ(g_filingStatusIndex, 0);
  EXPECT_FALSE(g_joint);
}

TEST_F(ReturnOperationsTest, SummaryAndSharedTextStayInsideTheTaxpayerRecord) {
  Summary(309) = 12;
  EXPECT_EQ(g_taxpayerRecord.values[309], 12);
  Summary(310) = 99;
  Summary(-1) = 99;
  EXPECT_EQ(Summary(310), 0);
  SharedText(511) = 'X';
  EXPECT_EQ(g_taxpayerRecord.text[511], 'X');
  SharedText(512) = 'X';  // the terminating zero stays
  EXPECT_EQ(g_taxpayerRecord.text[512], 0);
  SetSharedTextRun(shared_text::kOtherIncomeDescription, shared_text::kOtherIncomeDescriptionLength, "PRIZE");
  EXPECT_EQ(std::string(g_taxpayerRecord.text + 481, 21), "PRIZE                ");
  EXPECT_FALSE(NeedsCalculation());
  MarkNeedsCalculation();
  EXPECT_EQ(g_taxpayerRecord.text[412], 'C');
  EXPECT_TRUE(NeedsCalculation());
}

TEST(ScheduleEBitsTest, RentalLetters) {
  EXPECT_EQ(schedule_e::RentalBit('A'), 1);
  EXPECT_EQ(schedule_e::RentalBit('C'), 4);
  EXPECT_EQ(schedule_e::RentalBit('Z'), 1 << 25);
  EXPECT_EQ(schedule_e::RentalBit(' '), 0);
  EXPECT_EQ(schedule_e::RentalBit('Z') & (schedule_e::kE020 | schedule_e::kE030 | schedule_e::kE040 | schedule_e::kE050), 0);
}

}  // namespace
