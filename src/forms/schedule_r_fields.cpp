// The field tables of the Schedule R screens RQ (Parts I and II), RC (Part
// III) and RW (the credit limit worksheet), record "R010 ", in the reading
// order of their screen sources.
#include "forms/credit_amt_fields.h"
#include "forms/credit_amt_screens.h"

namespace {

using namespace credit_fields;

constexpr FieldDecl kRqFields[] = {
    YesNo("you 65 or older", 0),
    YesNo("you under 65 and disabled", 1),
    YesNo("spouse 65 or older", 2),
    YesNo("spouse under 65 and disabled", 3),
    YesNo("separate, lived apart", 4),
    Whole("box", 1, 1),
    YesNo("disability statement", 5),
    TextAt("nature of disability", 10, 55),
    TextAt("physician", 70, 20),
};

constexpr FieldDecl kRcFields[] = {
    Computed("line 10", 2),
    Entered("line 11 yours", 21),
    Entered("line 11 spouse's", 22),
    Computed("line 11 box 6", 23),
    Computed("line 11", 3),
    Computed("line 12", 4),
    Computed("line 13a", 5),
    Entered("line 13b", 6),
    Computed("line 13c", 7),
    Computed("line 14", 8),
    Computed("line 15", 9),
    Computed("line 16", 10),
    Computed("line 17", 11),
    Computed("line 18", 12),
    Computed("line 19", 13),
    Computed("line 20", 14),
    Computed("credit", 16),
};

constexpr FieldDecl kRwFields[] = {
    TextAt("business schedules", 6, 3, Entry::kComputed),
    Computed("worksheet line 1", 40),
    Computed("worksheet line 2", 41),
    Computed("worksheet line 3", 42),
    Computed("worksheet line 4", 31),
    Computed("worksheet line 5", 30),
    Computed("worksheet line 6", 32),
    Computed("worksheet line 7", 33),
    Computed("worksheet line 8", 34),
    Computed("credit", 16),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_RQ.size()> g_fields_RQ =
    JoinFieldDecls(kScreenMarks_RQ, kRqFields);
constinit std::array<FieldEntry, kScreenMarks_RC.size()> g_fields_RC =
    JoinFieldDecls(kScreenMarks_RC, kRcFields);
constinit std::array<FieldEntry, kScreenMarks_RW.size()> g_fields_RW =
    JoinFieldDecls(kScreenMarks_RW, kRwFields);
