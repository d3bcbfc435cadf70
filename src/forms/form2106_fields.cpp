// The field tables of the Form 2106 screens 2106 to 2106E (record "2106A"),
// in the reading order of their screen sources. Field 1 of each shows the
// instance letter ("T" or "S"); vehicle b's amounts are vehicle a's + 10.
#include "forms/supporting_forms_screens.h"
#include "screens/field_decl.h"

namespace {

constexpr FieldDecl kInstance = {.name = "taxpayer or spouse", .kind = kKindText, .index = 1,
                                 .length = 1, .upper = true};
constexpr FieldDecl Miles(const char* name, int index, bool entered) {
  return {.name = name, .kind = kKindWholeAmount, .index = index, .length = 9,
          .enterable = entered};
}
// Hundredths of a percent, shown as 75.00.
constexpr FieldDecl Percent(const char* name, int index, bool entered) {
  return {.name = name, .kind = kKindDecimalFirst + 1, .index = index, .length = 6,
          .enterable = entered};
}
constexpr FieldDecl YesNo(const char* name, int position) {
  return {.name = name, .kind = kKindYesNo, .index = position + 1, .length = 1,
          .enterable = true};
}

constexpr FieldDecl k2106Fields[] = {
    kInstance,
    {.name = "occupation", .kind = kKindText, .index = 141, .length = 20, .enterable = true},
    Computed("1 vehicle expense", 1),
    Entered("2 parking and transportation", 2),
    Entered("3 travel", 3),
    Entered("4 other business expenses", 4),
    Entered("5 meals and entertainment", 5),
    Computed("6 total column A", 7),
    Computed("6 total column B", 6),
};

constexpr FieldDecl k2106BFields[] = {
    kInstance,
    Entered("7 reimbursements column A", 13),
    Entered("7 reimbursements column B", 16),
    Computed("8 column A", 23),
    Computed("8 column B", 25),
    Computed("excess reimbursement", 22),
    Computed("9 column A", 23),
    Computed("9 column B", 27),
    Computed("10 total", 29),
    YesNo("qualified performing artist", 3),
    YesNo("impairment-related work expenses", 4),
};

constexpr FieldDecl k2106CFields[] = {
    kInstance,
    {.name = "11a placed in service", .kind = kKindDate, .index = 22, .length = 8,
     .enterable = true},
    {.name = "11b placed in service", .kind = kKindDate, .index = 32, .length = 8,
     .enterable = true},
    Miles("12a total miles", 41, true),    Miles("12b total miles", 51, true),
    Miles("13a business miles", 42, true), Miles("13b business miles", 52, true),
    Percent("14a business use", 43, false), Percent("14b business use", 53, false),
    Miles("15a commuting distance", 44, true), Miles("15b commuting distance", 54, true),
    Miles("16a commuting miles", 45, true), Miles("16b commuting miles", 55, true),
    Miles("17a other personal miles", 46, false), Miles("17b other personal miles", 56, false),
    YesNo("18 another vehicle", 10),
    YesNo("19 off-duty personal use", 11),
    YesNo("20 evidence", 12),
    YesNo("21 written evidence", 13),
};

constexpr FieldDecl k2106DFields[] = {
    kInstance,
    YesNo("a actual expenses", 17),   YesNo("b actual expenses", 18),
    Computed("22 standard mileage", 17),
    Entered("23a gasoline, oil, repairs", 61), Entered("23b gasoline, oil, repairs", 71),
    Entered("24a vehicle rentals a", 62),      Entered("24a vehicle rentals b", 72),
    Entered("24b inclusion amount a", 63),     Entered("24b inclusion amount b", 73),
    Computed("24c a", 68),                     Computed("24c b", 78),
    Entered("25a employer vehicle", 69),       Entered("25b employer vehicle", 79),
    Computed("26a", 64),                       Computed("26b", 74),
    Computed("27a", 65),                       Computed("27b", 75),
    Computed("28a depreciation", 66),          Computed("28b depreciation", 76),
    Computed("29a", 67),                       Computed("29b", 77),
};

constexpr FieldDecl k2106EFields[] = {
    kInstance,
    Entered("30a basis", 80),                  Entered("30b basis", 90),
    Entered("31a section 179", 81),            Entered("31b section 179", 91),
    Computed("32a", 82),                       Computed("32b", 92),
    {.name = "33a method", .kind = kKindText, .index = 81, .length = 6, .enterable = true,
     .upper = true},
    {.name = "33b method", .kind = kKindText, .index = 91, .length = 6, .enterable = true,
     .upper = true},
    Percent("33a percentage", 83, true),  Percent("33b percentage", 93, true),
    Computed("34a", 84),                       Computed("34b", 94),
    Computed("35a", 85),                       Computed("35b", 95),
    Entered("36a limit", 86),                  Entered("36b limit", 96),
    Computed("37a", 87),                       Computed("37b", 97),
    Computed("38a", 89),                       Computed("38b", 99),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_2106.size()> g_fields_2106 =
    JoinFieldDecls(kScreenMarks_2106, k2106Fields);
constinit std::array<FieldEntry, kScreenMarks_2106B.size()> g_fields_2106B =
    JoinFieldDecls(kScreenMarks_2106B, k2106BFields);
constinit std::array<FieldEntry, kScreenMarks_2106C.size()> g_fields_2106C =
    JoinFieldDecls(kScreenMarks_2106C, k2106CFields);
constinit std::array<FieldEntry, kScreenMarks_2106D.size()> g_fields_2106D =
    JoinFieldDecls(kScreenMarks_2106D, k2106DFields);
constinit std::array<FieldEntry, kScreenMarks_2106E.size()> g_fields_2106E =
    JoinFieldDecls(kScreenMarks_2106E, k2106EFields);
