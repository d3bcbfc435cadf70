// The field tables of the Form 2441 screens 2441 (Part I and the qualified
// expenses), 2441B (Part II), 2441C and 2441D (Part III) and 2441E (the
// credit limit worksheet), record "2441A", in reading order.
#include "forms/credit_amt_fields.h"
#include "forms/credit_amt_screens.h"

namespace {

using namespace credit_fields;

constexpr FieldDecl k2441Fields[] = {
    TextAt("provider 1 name", 10, 18),
    TextAt("provider 1 address", 30, 30),
    TextAt("provider 1 number", 90, 11),
    Entered("provider 1 amount", 10),
    TextAt("provider 1 city", 60, 30),
    TextAt("provider 2 name", 102, 18),
    TextAt("provider 2 address", 122, 30),
    TextAt("provider 2 number", 182, 11),
    Entered("provider 2 amount", 11),
    TextAt("provider 2 city", 152, 30),
    Computed("line 2", 15),
    Entered("not 1995 expenses", 16),
    Computed("incurred in 1995", 17),
    Entered("not paid in 1995", 18),
    Computed("qualified expenses", 19),
    Whole("line 3 persons", 1, 2, true),
    YesNo("treated as unmarried", 4),
};

constexpr FieldDecl k2441BFields[] = {
    Computed("qualified expenses", 51),
    Computed("expense limit", 52),
    Computed("limit after benefits", 53),
    Computed("line 4", 40),
    Computed("your earned income", 54),
    Entered("your addition", 55),
    Computed("line 5", 41),
    Computed("spouse's earned income", 56),
    Entered("spouse's addition", 57),
    Computed("line 6", 42),
    Computed("line 7", 44),
    Computed("line 8", 43),
    Whole("line 9", 45, 2),
    Computed("line 10", 46),
    Entered("1994 expenses", 58),
    Whole("1994 percentage", 59, 2, true),
    Computed("1994 credit", 48),
    Computed("total credit", 39),
    Computed("worksheet reduction", 30),
    Computed("line 11", 49),
};

constexpr FieldDecl k2441CFields[] = {
    Entered("line 12", 60),  Entered("line 13", 61),  Computed("line 14", 62),
    Computed("line 15", 63), Computed("line 16", 64), Computed("line 17", 65),
    Computed("line 18", 66), Computed("line 19", 67), Computed("line 20", 68),
    Computed("line 21", 69),
};

constexpr FieldDecl k2441DFields[] = {
    Computed("line 22", 74),
    Computed("line 23", 75),
    Computed("line 24", 77),
    Computed("expenses less benefits", 72),
    Computed("line 25", 79),
};

constexpr FieldDecl k2441EFields[] = {
    TextAt("business schedules", 5, 3, Entry::kComputed),
    Computed("threshold", 20),
    Computed("worksheet line 1", 32),
    Computed("worksheet line 2", 33),
    Computed("worksheet line 3", 34),
    Computed("worksheet line 4", 21),
    Computed("worksheet line 5", 22),
    Computed("worksheet line 6", 23),
    Computed("worksheet line 7", 24),
    Computed("worksheet line 8", 25),
    Computed("worksheet line 9", 26),
    Computed("worksheet line 10", 35),
    Computed("worksheet line 11", 27),
    Computed("worksheet line 12", 28),
    Computed("worksheet line 13", 29),
    Computed("reduction", 30),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_2441.size()> g_fields_2441 =
    JoinFieldDecls(kScreenMarks_2441, k2441Fields);
constinit std::array<FieldEntry, kScreenMarks_2441B.size()> g_fields_2441B =
    JoinFieldDecls(kScreenMarks_2441B, k2441BFields);
constinit std::array<FieldEntry, kScreenMarks_2441C.size()> g_fields_2441C =
    JoinFieldDecls(kScreenMarks_2441C, k2441CFields);
constinit std::array<FieldEntry, kScreenMarks_2441D.size()> g_fields_2441D =
    JoinFieldDecls(kScreenMarks_2441D, k2441DFields);
constinit std::array<FieldEntry, kScreenMarks_2441E.size()> g_fields_2441E =
    JoinFieldDecls(kScreenMarks_2441E, k2441EFields);
