// The 1995 figures that more than one form's rule uses, each stated once
// with the rule it belongs to. A figure that only one form uses stands at
// the top of that form's source, beside its rule; figures by filing status
// are ByFilingStatus tables (return_summary.h).
#pragma once
#include <cstdint>

namespace figures_1995 {

// Social security: the 1995 wage base (Schedule SE line 7, Form 4137 line 6)
// and the employee's rate on it, in tenths of a percent (6.2%); the most one
// employer withholds is the rate on the base, here in cents.
constexpr int32_t kSocialSecurityWageBase = 61'200;
constexpr int32_t kEmployeeSocialSecurityRate = 62;
constexpr int32_t kMaxSocialSecurityTaxCents =
    kSocialSecurityWageBase * kEmployeeSocialSecurityRate / 10;  // 379,440 cents
// Medicare: the employee's rate on all wages, in hundredths of a percent
// (1.45%; Form 4137 line 11).
constexpr int32_t kEmployeeMedicareRate = 145;

// The itemized deductions limitation (Schedule A, itemized deductions
// worksheet; Form 6251 line 18 adds back what it took): itemized deductions
// are reduced when adjusted gross income is above this, half of it for
// married filing separately.
constexpr int32_t kItemizedLimitAgi = 114'700;
constexpr int32_t kItemizedLimitAgiSeparate = 57'350;

}  // namespace figures_1995
