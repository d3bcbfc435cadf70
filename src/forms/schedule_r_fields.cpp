// The field tables of the Schedule R screens RQ (Parts I and II), RC (Part
// III) and RW (the credit limit worksheet), record "R010 ", in the reading
// order of their screen sources.
#include "forms/credit_amt_fields.h"
#include "forms/credit_amt_screens.h"
#include "records/R010.h"

namespace {

using namespace credit_fields;
namespace r = record_r010;

constexpr FieldDecl kRqFields[] = {
    YesNo("you 65 or older", r::kYou65OrOlder),
    YesNo("you under 65 and disabled", r::kYouDisabled),
    YesNo("spouse 65 or older", r::kSpouse65OrOlder),
    YesNo("spouse under 65 and disabled", r::kSpouseDisabled),
    YesNo("separate, lived apart", r::kSeparateLivedApart),
    Whole("box", r::kPart1Box, 1, Entry::kComputed),
    YesNo("disability statement", r::kDisabilityStatement),
    TextAt("nature of disability", r::kNatureOfDisability, r::kNatureOfDisabilityLength),
    TextAt("physician", r::kPhysicianName, r::kPhysicianNameLength),
};

constexpr FieldDecl kRcFields[] = {
    Computed("line 10", r::kLine10InitialAmount),
    Entered("line 11 yours", r::kLine11YourDisabilityIncome),
    Entered("line 11 spouse's", r::kLine11SpouseDisabilityIncome),
    Computed("line 11 box 6", r::kLine11Box6Addition),
    Computed("line 11", r::kLine11DisabilityIncome),
    Computed("line 12", r::kLine12Smaller),
    Computed("line 13a", r::kLine13aNontaxableSocialSecurity),
    Entered("line 13b", r::kLine13bOtherNontaxablePensions),
    Computed("line 13c", r::kLine13cNontaxableTotal),
    Computed("line 14", r::kLine14Agi),
    Computed("line 15", r::kLine15Threshold),
    Computed("line 16", r::kLine16ExcessAgi),
    Computed("line 17", r::kLine17HalfExcess),
    Computed("line 18", r::kLine18Total),
    Computed("line 19", r::kLine19Difference),
    Computed("line 20", r::kLine20TentativeCredit),
    Computed("credit", r::kCredit),
};

constexpr FieldDecl kRwFields[] = {
    TextAt("business schedules", r::kBusinessSchedules, r::kBusinessSchedulesLength,
           Entry::kComputed),
    Computed("worksheet line 1", r::kWorksheetLine1TotalIncome),
    Computed("worksheet line 2", r::kWorksheetLine2PrivateBondInterest),
    Computed("worksheet line 3", r::kWorksheetLine3Nol),
    Computed("worksheet line 4", r::kWorksheetLine4Total),
    Computed("worksheet line 5", r::kWorksheetLine5Exemption),
    Computed("worksheet line 6", r::kWorksheetLine6TaxLessCredits),
    Computed("worksheet line 7", r::kWorksheetLine7TentativeMinimumTax),
    Computed("worksheet line 8", r::kWorksheetLine8Limit),
    Computed("credit", r::kCredit),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_RQ.size()> g_fields_RQ =
    JoinFieldDecls(kScreenMarks_RQ, kRqFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_RC.size()> g_fields_RC =
    JoinFieldDecls(kScreenMarks_RC, kRcFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_RW.size()> g_fields_RW =
    JoinFieldDecls(kScreenMarks_RW, kRwFields, r::kFields);
