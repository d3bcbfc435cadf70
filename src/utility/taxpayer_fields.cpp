// The taxpayer screen's field table: names, social security numbers and
// address of the label block, the campaign-fund answers, occupations, the
// filing status with its texts, and the preparer number. Text fields index
// the taxpayer record's text from 1 (its positions from 0, plus 1).
#include <array>

#include "screen_definitions.h"
#include "screens/field_decl.h"
#include "utility/taxpayer.h"

namespace {

constexpr int At(int position) { return position + 1; }

constexpr FieldDecl kTaxpayerFieldDecls[] = {
    {.name = "first name", .index = At(tpr::kFirstName), .length = 21, .enterable = true},
    {.name = "last name", .index = At(tpr::kLastName), .length = 23, .enterable = true},
    SsnAt("social security number", tpr::kSsn),
    {.name = "spouse's first name", .index = At(tpr::kSpouseFirstName), .length = 21, .enterable = true},
    {.name = "spouse's last name", .index = At(tpr::kSpouseLastName), .length = 23, .enterable = true},
    SsnAt("spouse's social security number", tpr::kSpouseSsn),
    {.name = "address", .index = At(tpr::kAddress), .length = 45, .enterable = true},
    {.name = "city, state and ZIP code", .index = At(tpr::kCityStateZip), .length = 35, .enterable = true},
    {.name = "campaign fund, taxpayer", .kind = kKindYesNo, .index = At(tpr::kYesNoTaxpayer), .length = 1,
     .enterable = true},
    {.name = "campaign fund, spouse", .kind = kKindYesNo, .index = At(tpr::kYesNoSpouse), .length = 1,
     .enterable = true},
    {.name = "occupation", .index = At(tpr::kOccupation), .length = 25, .enterable = true},
    {.name = "spouse's occupation", .index = At(tpr::kSpouseOccupation), .length = 25, .enterable = true},
    {.name = "filing status", .index = At(tpr::kFilingStatus), .length = 1, .check = 1, .enterable = true},
    {.name = "spouse's name (status 3)", .index = At(tpr::kSeparateText), .length = 14, .enterable = true},
    {.name = "qualifying child (status 4)", .index = At(tpr::kHouseholdText), .length = 30,
     .enterable = true},
    {.name = "year spouse died (status 5)", .index = At(tpr::kWidowYear), .length = 2, .enterable = true},
    {.name = "preparer number", .kind = kKindWholeAmount, .index = tpr::kPreparerAmount, .length = 2,
     .check = 2, .enterable = true},
};

constinit std::array g_taxpayerFields = JoinFieldDecls(kScreenMarks_TPI, kTaxpayerFieldDecls);

}  // namespace

FieldEntry* TaxpayerFields() { return g_taxpayerFields.data(); }
int TaxpayerFieldCount() { return static_cast<int>(g_taxpayerFields.size()); }
