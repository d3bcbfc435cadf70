// The taxpayer screen's field table: names, social security numbers and
// address of the label block, the campaign-fund answers, occupations, the
// filing status with its texts, and the preparer number, named and checked
// by the taxpayer record's source.
#include <array>

#include "screen_definitions.h"
#include "screens/field_decl.h"
#include "utility/taxpayer.h"

namespace {

namespace r = record_0010;

constexpr FieldDecl YesNo(const char* name, int position) {
  return {.name = name, .kind = kKindYesNo, .index = position + 1, .length = 1, .enterable = true};
}

constexpr FieldDecl kTaxpayerFieldDecls[] = {
    TextAt("first name", r::kFirstName, r::kFirstNameLength),
    TextAt("last name", r::kLastName, r::kLastNameLength),
    SsnAt("social security number", r::kSsn),
    TextAt("spouse's first name", r::kSpouseFirstName, r::kSpouseFirstNameLength),
    TextAt("spouse's last name", r::kSpouseLastName, r::kSpouseLastNameLength),
    SsnAt("spouse's social security number", r::kSpouseSsn),
    TextAt("address", r::kAddress, r::kAddressLength),
    TextAt("city, state and ZIP code", r::kCityStateZip, r::kCityStateZipLength),
    YesNo("campaign fund, taxpayer", r::kCampaignFundTaxpayer),
    YesNo("campaign fund, spouse", r::kCampaignFundSpouse),
    TextAt("occupation", r::kOccupation, r::kOccupationLength),
    TextAt("spouse's occupation", r::kSpouseOccupation, r::kSpouseOccupationLength),
    {.name = "filing status", .index = r::kFilingStatus + 1, .length = r::kFilingStatusLength, .check = 1,
     .enterable = true},
    TextAt("spouse's name (status 3)", r::kSeparateSpouseName, r::kSeparateSpouseNameLength),
    TextAt("qualifying child (status 4)", r::kHouseholdChildName, r::kHouseholdChildNameLength),
    TextAt("year spouse died (status 5)", r::kWidowYear, r::kWidowYearLength),
    // Its range check answers for a sign too.
    {.name = "preparer number", .kind = kKindWholeAmount, .index = r::kPreparerNumber, .length = 2,
     .check = 2, .enterable = true, .negative = true},
};

constinit std::array g_taxpayerFields = JoinFieldDecls(kScreenMarks_TPI, kTaxpayerFieldDecls, r::kFields);

}  // namespace

FieldEntry* TaxpayerFields() { return g_taxpayerFields.data(); }
int TaxpayerFieldCount() { return static_cast<int>(g_taxpayerFields.size()); }
