// The field tables of the Form 8829 screens 8829, 8829B, 8829C and 8829D
// (record "8829A"), in the reading order of their screen sources. Amounts
// are 9 digits and a sign cell; percentages are stored in hundredths of a
// percent (the depreciation percentage in thousandths) and shown with their
// decimals; areas, hours, days and the month are counts.
#include "forms/schedule_cf_screens.h"
#include "records/8829A.h"
#include "screens/field_decl.h"

namespace {

constexpr int kHundredths = kKindDecimalFirst + 1;
constexpr int kThousandths = kKindDecimalFirst + 2;

constexpr FieldDecl Count(const char* name, int index, int length, bool enterable) {
  return {.name = name, .kind = kKindWholeAmount, .index = index, .length = length,
          .enterable = enterable};
}
constexpr FieldDecl Percent(const char* name, int kind, int index, bool enterable) {
  return {.name = name, .kind = kind, .index = index, .length = 6, .enterable = enterable};
}
constexpr FieldDecl kInstance = {.name = "form letter", .kind = kKindText, .index = 1,
                                 .length = 1, .upper = true};

constexpr FieldDecl k8829Fields[] = {
    kInstance,
    {.name = "business name", .kind = kKindText, .index = 120, .length = 40},
    {.name = "owner", .kind = kKindTaxpayerSpouse, .index = 2, .length = 1},
    Count("line 1", 10, 9, true),
    Count("line 2", 11, 9, true),
    Percent("line 3", kHundredths, 12, false),
    Count("line 4 hours per day", 40, 2, true),
    Count("line 4 days used", 41, 3, true),
    Count("line 4 days available", 42, 3, true),
    Count("line 4", 43, 9, false),
    Count("line 5", 44, 9, false),
    Percent("line 6", kHundredths, 45, false),
    Percent("line 7", kHundredths, 13, false),
};

constexpr FieldDecl k8829BFields[] = {
    kInstance,
    Computed("line 8 Schedule C line 29", 49),
    Entered("line 8 less", 50), EnteredSigned("line 8 plus", 51), Computed("line 8", 15),
    Entered("line 9a", 52),  Entered("line 9b", 56),
    Entered("line 10a", 53), Entered("line 10b", 57),
    Entered("line 11a", 54), Entered("line 11b", 58),
    Computed("line 12a", 55), Computed("line 12b", 59),
    Computed("line 13", 60),
    Computed("line 14", 16),
    Computed("line 15", 17),
    Entered("line 16a", 62), Entered("line 16b", 68),
    Entered("line 17a", 63), Entered("line 17b", 69),
    Entered("line 18a", 64), Entered("line 18b", 70),
    Entered("line 19a", 65), Entered("line 19b", 71),
    Entered("line 20a", 66), Entered("line 20b", 72),
    Computed("line 21a", 67), Computed("line 21b", 73),
    Computed("line 22", 80),
    Entered("line 23", 82),
    Computed("line 24", 20),
};

constexpr FieldDecl k8829CFields[] = {
    kInstance,
    Computed("line 25", 21),
    Computed("line 26", 22),
    Entered("line 27 casualty loss", 84),
    Percent("line 27 percentage", kHundredths, 85, true),
    Computed("line 27", 86),
    Computed("line 28", 35),
    Entered("line 29", 88),
    Computed("line 30", 24),
    Computed("line 31", 25),
    Computed("line 32", 26),
    Computed("line 33", 27),
    Computed("line 34", 29),
};

constexpr FieldDecl k8829DFields[] = {
    kInstance,
    Entered("line 35", 30),
    Entered("line 36", 31),
    Computed("line 37", 32),
    Computed("line 38", 33),
    Count("line 39 month placed in service", 1, 2, true),
    Percent("line 39", kThousandths, 2, true),
    Computed("line 40", 35),
    Computed("line 41", 38),
    Computed("line 42", 39),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_8829.size()> g_fields_8829 =
    JoinFieldDecls(kScreenMarks_8829, k8829Fields, record_8829a::kFields);
constinit std::array<FieldEntry, kScreenMarks_8829B.size()> g_fields_8829B =
    JoinFieldDecls(kScreenMarks_8829B, k8829BFields, record_8829a::kFields);
constinit std::array<FieldEntry, kScreenMarks_8829C.size()> g_fields_8829C =
    JoinFieldDecls(kScreenMarks_8829C, k8829CFields, record_8829a::kFields);
constinit std::array<FieldEntry, kScreenMarks_8829D.size()> g_fields_8829D =
    JoinFieldDecls(kScreenMarks_8829D, k8829DFields, record_8829a::kFields);
