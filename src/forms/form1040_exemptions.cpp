// Form 1040's exemptions of 1995. Line 6c: the dependents listed by name
// must be counted in the line's three boxes, which line 6e adds up. Line 36:
// $2,500 per exemption, phased out by 2% for each $2,500 ($1,250 married
// filing separately) or part of it by which the adjusted gross income
// exceeds the threshold of the filing status.
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "forms/return_summary.h"

namespace {
constexpr int32_t kPerExemption = 2500;
// The income above which the exemptions phase out.
constexpr ByFilingStatus<int32_t> kThreshold = {114700, 172050, 86025, 143350, 172050};
constexpr int64_t kStep = 2500;
constexpr int64_t kSeparateStep = 1250;
constexpr int64_t kPointsPerStep = 2;
}  // namespace

int32_t ExemptionAmount() {
  int32_t full = HeldAmount(int64_t(Summary(summary::kTotalExemptions)) * kPerExemption);
  int64_t excess = int64_t(Summary(summary::kAgi)) - kThreshold[g_filingStatusIndex];
  if (excess <= 0) return full;
  int64_t step = g_separate ? kSeparateStep : kStep;
  int64_t percent = kPointsPerStep * ((excess + step - 1) / step);
  return NonNeg(Sub(full, MulDivRound(full, static_cast<int32_t>(percent), 100)));
}

namespace {
namespace a = f1040a;

bool DependentListed(int k) {
  // Most rows are blank, which lists no one.
  if (RecordTextBlank(a::DependentName(k), record_1040a::kDependent1NameLength)) return false;
  for (int i = 0; i < record_1040a::kDependent1NameLength; ++i) {
    char c = RecordText(a::DependentName(k) + i);
    if (c > ' ' && c <= '~') return true;
  }
  return false;
}
}  // namespace

void CheckDependentsListed() {
  int listed = 0;
  for (int k = 0; k < a::kDependentRows; ++k) listed += DependentListed(k) ? 1 : 0;
  int64_t counted = int64_t(RecordAmount(a::kChildrenWithYou)) + RecordAmount(a::kChildrenNotWithYou) +
                    RecordAmount(a::kOtherDependents);
  // Dependents beyond the six rows are counted but listed on a statement.
  bool agree = counted == listed || (listed == a::kDependentRows && counted > listed);
  if (!agree) RaiseDiagnostic(kDiagDependentsListedDiffer);
}
