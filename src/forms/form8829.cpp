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
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

// Record fields (percentages in hundredths of a percent).
constexpr int kMonthInService = 1;       // line 39, 1-12, 0 = an earlier year
constexpr int kDepreciationRate = 2;     // line 39, thousandths of a percent
constexpr int kBusinessArea = 10;        // line 1
constexpr int kHomeArea = 11;            // line 2
constexpr int kAreaPercent = 12;         // line 3
constexpr int kBusinessPercent = 13;     // line 7
constexpr int kLine8 = 15;
constexpr int kLine14 = 16;
constexpr int kLine15 = 17;
constexpr int kLine24 = 20;
constexpr int kLine25 = 21;
constexpr int kLine26 = 22;
constexpr int kLine30 = 24;
constexpr int kLine31 = 25;
constexpr int kLine32 = 26;
constexpr int kLine33 = 27;
constexpr int kDeduction = 29;           // line 34
constexpr int kHomeBasis = 30;           // line 35
constexpr int kLandValue = 31;           // line 36
constexpr int kBuildingBasis = 32;       // line 37
constexpr int kBusinessBasis = 33;       // line 38
constexpr int kDepreciation = 35;        // line 40 (and 28)
constexpr int kOperatingCarryover = 38;  // line 41
constexpr int kExcessCarryover = 39;     // line 42
constexpr int kHoursPerDay = 40;         // line 4
constexpr int kDaysUsed = 41;
constexpr int kDaysAvailable = 42;
constexpr int kHoursUsed = 43;
constexpr int kHoursAvailable = 44;      // line 5
constexpr int kDayCareRatio = 45;        // line 6
constexpr int kScheduleCLine29 = 49;
constexpr int kLess = 50;
constexpr int kPlus = 51;
constexpr int kDirectCasualty = 52;      // line 9 (a); 53, 54 lines 10, 11
constexpr int kDirectMortgageTaxesEnd = 54;
constexpr int kLine12Direct = 55;
constexpr int kIndirectCasualty = 56;    // line 9 (b); 57, 58 lines 10, 11
constexpr int kIndirectEnd = 58;
constexpr int kLine12Indirect = 59;
constexpr int kLine13 = 60;
constexpr int kOperatingDirect = 62;     // lines 16-20 (a)
constexpr int kOperatingDirectEnd = 66;
constexpr int kLine21Direct = 67;
constexpr int kOperatingIndirect = 68;   // lines 16-20 (b)
constexpr int kOperatingIndirectEnd = 72;
constexpr int kLine21Indirect = 73;
constexpr int kLine22 = 80;
constexpr int kOperatingFrom1994 = 82;   // line 23
constexpr int kCasualtyLoss = 84;        // line 27 parts
constexpr int kCasualtyPercent = 85;
constexpr int kExcessCasualty = 86;      // line 27
constexpr int kExcessFrom1994 = 88;      // line 29

constexpr int kOwnerText = 1;
constexpr int kNameText = 119;
constexpr int kNameLength = 40;

constexpr int32_t kWhole = 10000;        // 100.00%
constexpr int32_t kRateScale = 100000;   // 100.000%, the depreciation rate
// A day care facility is open at most every day of the year.
constexpr int32_t kDaysInYear = 365;
constexpr int32_t kHoursPerDayInYear = 24;
constexpr int32_t kHoursInYear = kDaysInYear * kHoursPerDayInYear;

// Depreciation of the home, 31.5-year nonresidential real property, mid-month:
// the first-year percentage by the month placed in service, and the
// percentage of each later year, in thousandths of a percent.
constexpr int32_t kFirstYearRate[12] = {3042, 2778, 2513, 2249, 1984, 1720,
                                        1455, 1190, 926,  661,  397,  132};
constexpr int32_t kLaterYearRate = 3175;

constexpr char kBusinessKey[] = "C010  ";
constexpr int kBusinessTentativeProfit = 55;  // Schedule C line 29

// The business name names the instance (text position 120 counted from 1).
constexpr int kInstanceNameIndex = 120;
constexpr int kInstanceNameLength = 40;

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
  F(kLine33) = Add({MulDivRound(F(kBusinessPercent), F(kIndirectCasualty), kWhole), F(kDirectCasualty)});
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
