// The field tables of the Form 2106 screens 2106 to 2106E (record "2106A"),
// in the reading order of their screen sources. Field 1 of each shows the
// instance letter ("T" or "S"); vehicle b's amounts are vehicle a's + 10.
#include "forms/supporting_forms_screens.h"
#include "screens/field_decl.h"

namespace {

constexpr FieldDecl kInstance = {.name = "taxpayer or spouse", .kind = kKindText, .index = 1,
                                 .length = 1, .upper = true};
constexpr FieldDecl In(const char* name, int index) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = true};
}
constexpr FieldDecl Out(const char* name, int index) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9};
}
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
    Out("1 vehicle expense", 1),
    In("2 parking and transportation", 2),
    In("3 travel", 3),
    In("4 other business expenses", 4),
    In("5 meals and entertainment", 5),
    Out("6 total column A", 7),
    Out("6 total column B", 6),
};

constexpr FieldDecl k2106BFields[] = {
    kInstance,
    In("7 reimbursements column A", 13),
    In("7 reimbursements column B", 16),
    Out("8 column A", 23),
    Out("8 column B", 25),
    Out("excess reimbursement", 22),
    Out("9 column A", 23),
    Out("9 column B", 27),
    Out("10 total", 29),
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
    Out("22 standard mileage", 17),
    In("23a gasoline, oil, repairs", 61), In("23b gasoline, oil, repairs", 71),
    In("24a vehicle rentals a", 62),      In("24a vehicle rentals b", 72),
    In("24b inclusion amount a", 63),     In("24b inclusion amount b", 73),
    Out("24c a", 68),                     Out("24c b", 78),
    In("25a employer vehicle", 69),       In("25b employer vehicle", 79),
    Out("26a", 64),                       Out("26b", 74),
    Out("27a", 65),                       Out("27b", 75),
    Out("28a depreciation", 66),          Out("28b depreciation", 76),
    Out("29a", 67),                       Out("29b", 77),
};

constexpr FieldDecl k2106EFields[] = {
    kInstance,
    In("30a basis", 80),                  In("30b basis", 90),
    In("31a section 179", 81),            In("31b section 179", 91),
    Out("32a", 82),                       Out("32b", 92),
    {.name = "33a method", .kind = kKindText, .index = 81, .length = 6, .enterable = true,
     .upper = true},
    {.name = "33b method", .kind = kKindText, .index = 91, .length = 6, .enterable = true,
     .upper = true},
    Percent("33a percentage", 83, true),  Percent("33b percentage", 93, true),
    Out("34a", 84),                       Out("34b", 94),
    Out("35a", 85),                       Out("35b", 95),
    In("36a limit", 86),                  In("36b limit", 96),
    Out("37a", 87),                       Out("37b", 97),
    Out("38a", 89),                       Out("38b", 99),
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
