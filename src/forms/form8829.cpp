// Form 8829, expenses for business use of the home: one record per home
// office ("8829A" with a letter), belonging to the Schedule C of the same
// letter, whose business name, owner and line 29 it copies. It limits the
// deduction to the business's tentative profit and carries the rest over to
// 1996; its line 34 is what that Schedule C takes on line 30.
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/schedule_cf_screens.h"
#include "forms/work_record.h"
#include "records/8829A.h"
#include "records/C010.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

namespace r = record_8829a;

// Record fields, by the names of the record source (percentages in
// hundredths of a percent).
constexpr int kMonthInService = r::kLine39MonthInService;  // line 39, 1-12, 0 = an earlier year
constexpr int kDepreciationRate = r::kLine39DepreciationRate;  // line 39, thousandths of a percent
constexpr int kBusinessArea = r::kLine1BusinessArea;  // line 1
constexpr int kHomeArea = r::kLine2HomeArea;  // line 2
constexpr int kAreaPercent = r::kLine3AreaPercent;  // line 3
constexpr int kBusinessPercent = r::kLine7BusinessPercent;  // line 7
constexpr int kLine8 = r::kLine8TentativeProfit;
constexpr int kLine14 = r::kLine14Total;
constexpr int kLine15 = r::kLine15Limit;
constexpr int kLine24 = r::kLine24OperatingTotal;
constexpr int kLine25 = r::kLine25AllowableOperating;
constexpr int kLine26 = r::kLine26LimitLeft;
constexpr int kLine30 = r::kLine30CasualtyDepreciation;
constexpr int kLine31 = r::kLine31AllowableCasualtyDepreciation;
constexpr int kLine32 = r::kLine32Total;
constexpr int kLine33 = r::kLine33CasualtyPortion;
constexpr int kDeduction = r::kLine34Deduction;  // line 34
constexpr int kHomeBasis = r::kLine35HomeBasis;  // line 35
constexpr int kLandValue = r::kLine36LandValue;  // line 36
constexpr int kBuildingBasis = r::kLine37BuildingBasis;  // line 37
constexpr int kBusinessBasis = r::kLine38BusinessBasis;  // line 38
constexpr int kDepreciation = r::kLine40Depreciation;  // line 40 (and 28)
constexpr int kOperatingCarryover = r::kLine41OperatingCarryover;  // line 41
constexpr int kExcessCarryover = r::kLine42ExcessCarryover;  // line 42
constexpr int kHoursPerDay = r::kLine4HoursPerDay;  // line 4
constexpr int kDaysUsed = r::kLine4DaysUsed;
constexpr int kDaysAvailable = r::kLine4DaysAvailable;
constexpr int kHoursUsed = r::kLine4HoursUsed;
constexpr int kHoursAvailable = r::kLine5HoursAvailable;  // line 5
constexpr int kDayCareRatio = r::kLine6DayCareRatio;  // line 6
constexpr int kScheduleCLine29 = r::kLine8ScheduleCLine29;
constexpr int kLess = r::kLine8Less;
constexpr int kPlus = r::kLine8Plus;
constexpr int kDirectCasualty = r::kLine9aCasualty;  // line 9 (a); 53, 54 lines 10, 11
constexpr int kDirectMortgageTaxesEnd = r::kLine11aRealEstateTaxes;
constexpr int kLine12Direct = r::kLine12aDirectTotal;
constexpr int kIndirectCasualty = r::kLine9bCasualty;  // line 9 (b); 57, 58 lines 10, 11
constexpr int kIndirectEnd = r::kLine11bRealEstateTaxes;
constexpr int kLine12Indirect = r::kLine12bIndirectTotal;
constexpr int kLine13 = r::kLine13IndirectBusinessPart;
constexpr int kOperatingDirect = r::kLine16aExcessMortgageInterest;  // lines 16-20 (a)
constexpr int kOperatingDirectEnd = r::kLine20aOtherExpenses;
constexpr int kLine21Direct = r::kLine21aDirectTotal;
constexpr int kOperatingIndirect = r::kLine16bExcessMortgageInterest;  // lines 16-20 (b)
constexpr int kOperatingIndirectEnd = r::kLine20bOtherExpenses;
constexpr int kLine21Indirect = r::kLine21bIndirectTotal;
constexpr int kLine22 = r::kLine22IndirectBusinessPart;
constexpr int kOperatingFrom1994 = r::kLine23OperatingFrom1994;  // line 23
constexpr int kCasualtyLoss = r::kLine27CasualtyLoss;  // line 27 parts
constexpr int kCasualtyPercent = r::kLine27CasualtyPercent;
constexpr int kExcessCasualty = r::kLine27ExcessCasualty;  // line 27
constexpr int kExcessFrom1994 = r::kLine29ExcessFrom1994;  // line 29

constexpr int kOwnerText = r::kOwner;
constexpr int kNameText = r::kBusinessName;
constexpr int kNameLength = r::kBusinessNameLength;

constexpr int32_t kWhole = 10000;        // 100.00%
constexpr int32_t kRateScale = 100000;   // 100.000%, the depreciation rate
// A day care facility is open at most every day of the year.
constexpr int32_t kDaysInYear = 365;
constexpr int32_t kHoursPerDayInYear = 24;
constexpr int32_t kHoursInYear = kDaysInYear * kHoursPerDayInYear;

// Depreciation of the home, in thousandths of a percent. A home office first
// used in 1995 is 39-year nonresidential real property, mid-month: the
// first-year percentage by the month placed in service. One first used
// after 12 May 1993 and before 1995 takes the 39-year percentage of a later
// year; one begun before 13 May 1993 keeps the 31.5-year 3.175%, which the
// user types on line 39.
constexpr int32_t kFirstYearRate[12] = {2461, 2247, 2033, 1819, 1605, 1391,
                                        1177, 963,  749,  535,  321,  107};
constexpr int32_t kLaterYearRate = 2564;

constexpr char kBusinessKey[] = "C010  ";
constexpr int kBusinessTentativeProfit = record_c010::kLine29TentativeProfit;

// The business name names the instance (its text position counted from 1).
constexpr int kInstanceNameIndex = r::kBusinessName + 1;
constexpr int kInstanceNameLength = r::kBusinessNameLength;

int32_t& F(int n) { return RecordAmount(n); }

// The business name, owner and line 29 of the Schedule C with this letter.
void LinkBusiness() {
  char key[7];
  FormatKey(key, kBusinessKey);
  key[5] = g_recordKey[5];
  ReadWorkRecord(key);
  for (int i = 0; i < kNameLength; ++i) RecordText(kNameText + i) = WorkText(kNameText + i);
  RecordText(kOwnerText) = WorkText(kOwnerText);
  F(kScheduleCLine29) = WorkAmount(kBusinessTentativeProfit);
}

// Line 39's percentage is typed only for a home office of an earlier year.
void ShowRateEnterable() {
  for (FieldEntry& f : g_fields_8829D)
    if (FieldIndex(f) == kDepreciationRate && FieldKind(f) != kKindText)
      SetFieldEnterableBit(f, F(kMonthInService) == 0);
}

void ComputeHomeOffice() {
  // Part I: the business percentage, reduced for a day-care facility by
  // the share of the year's hours it is used.
  F(kAreaPercent) = MulDivRound(kWhole, F(kBusinessArea), F(kHomeArea));
  if (F(kHoursPerDay) == 0) {
    ZeroFields(kHoursUsed, kDayCareRatio);
    F(kHoursAvailable) = kHoursInYear;
    F(kBusinessPercent) = F(kAreaPercent);
  } else {
    if (F(kDaysAvailable) <= 0 || F(kDaysAvailable) > kDaysInYear) F(kDaysAvailable) = kDaysInYear;
    F(kHoursUsed) = F(kHoursPerDay) * F(kDaysUsed);
    F(kHoursAvailable) = F(kDaysAvailable) * kHoursPerDayInYear;
    F(kDayCareRatio) = MulDivRound(kWhole, F(kHoursUsed), F(kHoursAvailable));
    F(kBusinessPercent) = MulDivRound(F(kAreaPercent), F(kDayCareRatio), kWhole);
  }

  // Part III: depreciation of the business part of the building.
  F(kBuildingBasis) = NonNeg(Sub(F(kHomeBasis), F(kLandValue)));
  F(kBusinessBasis) = MulDivRound(F(kBuildingBasis), F(kBusinessPercent), kWhole);
  F(kMonthInService) = MinAmt(MaxAmt(F(kMonthInService), 0), 12);
  if (F(kMonthInService) != 0)
    F(kDepreciationRate) = kFirstYearRate[F(kMonthInService) - 1];
  else if (F(kDepreciationRate) == 0)
    F(kDepreciationRate) = kLaterYearRate;
  F(kDepreciation) = MulDivRound(F(kBusinessBasis), F(kDepreciationRate), kRateScale);
  ShowRateEnterable();

  // Part II: mortgage interest, taxes and casualty losses first, then the
  // operating expenses, then depreciation, each limited by what is left of
  // the business's income.
  F(kLine8) = Add({F(kScheduleCLine29), -int64_t{F(kLess)}, F(kPlus)});
  F(kLine12Direct) = SumFields(kDirectCasualty, kDirectMortgageTaxesEnd);
  F(kLine12Indirect) = SumFields(kIndirectCasualty, kIndirectEnd);
  F(kLine13) = MulDivRound(F(kBusinessPercent), F(kLine12Indirect), kWhole);
  F(kLine14) = Add({F(kLine12Direct), F(kLine13)});
  F(kLine15) = NonNeg(Sub(F(kLine8), F(kLine14)));

  F(kLine21Direct) = SumFields(kOperatingDirect, kOperatingDirectEnd);
  F(kLine21Indirect) = SumFields(kOperatingIndirect, kOperatingIndirectEnd);
  F(kLine22) = MulDivRound(F(kBusinessPercent), F(kLine21Indirect), kWhole);
  F(kLine24) = Add({F(kLine21Direct), F(kLine22), F(kOperatingFrom1994)});
  F(kLine25) = MinAmt(F(kLine15), F(kLine24));
  F(kLine26) = Sub(F(kLine15), F(kLine25));

  F(kCasualtyPercent) = MinAmt(MaxAmt(F(kCasualtyPercent), 1), kWhole);
  F(kExcessCasualty) = MulDivRound(
      NonNeg(Add({F(kCasualtyLoss), -int64_t{F(kDirectCasualty)}, -int64_t{F(kIndirectCasualty)}})), F(kCasualtyPercent),
      kWhole);

  F(kLine30) = Add({F(kDepreciation), F(kExcessCasualty), F(kExcessFrom1994)});
  F(kLine31) = MinAmt(F(kLine26), F(kLine30));
  F(kLine32) = Add({F(kLine14), F(kLine25), F(kLine31)});
  // Line 33: the casualty losses in lines 14 and 31; line 31 allows the
  // excess casualty losses of line 27 before depreciation.
  F(kLine33) = Add({MulDivRound(F(kBusinessPercent), F(kIndirectCasualty), kWhole), F(kDirectCasualty),
                    MinAmt(F(kLine31), F(kExcessCasualty))});
  F(kDeduction) = NonNeg(Sub(F(kLine32), F(kLine33)));

  // Part IV: what the limit leaves for 1996.
  F(kOperatingCarryover) = NonNeg(Sub(F(kLine24), F(kLine25)));
  F(kExcessCarryover) = NonNeg(Sub(F(kLine30), F(kLine31)));
}

}  // namespace

int Form8829Handler(int mode) {
  int result = StandardInstanceHandling(mode, 0);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = kInstanceNameIndex;
      g_instanceNameLength = kInstanceNameLength;
      g_eraseText = "ERASE ALL OF THIS FORM 8829";
      break;
    case kModeRecordRead:
      LinkBusiness();
      break;
    case kModeCompute:
      ComputeHomeOffice();
      break;
    case kModeCalcInstance:
      LinkBusiness();
      ComputeHomeOffice();
      PutRec(CurrentRecord(), 1);
      break;
    default:
      break;
  }
  return result;
}
