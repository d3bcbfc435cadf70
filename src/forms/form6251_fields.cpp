// The field tables of the Form 6251 screens 6251 (lines 1 to 13), 6251B
// (line 14 items and line 15) and 6251C (Parts II and III), record "6251A",
// in reading order.
#include "forms/credit_amt_fields.h"
#include "forms/credit_amt_screens.h"

namespace {

using namespace credit_fields;

constexpr FieldDecl k6251Fields[] = {
    Computed("line 1", 1),
    Computed("line 2", 2),
    Computed("line 3", 3),
    Computed("mortgage interest", 40),
    Entered("interest not added back", 41),
    Computed("line 4", 4),
    Computed("line 5", 5),
    Computed("taxable refunds", 42),
    Entered("other refunds", 43),
    Computed("line 6", 6),
    Entered("line 7", 7),
    Entered("line 8", 8),
    Entered("line 9", 9),
    Entered("line 10", 10),
    Entered("line 11", 11),
    Entered("line 12", 12),
    Entered("line 13", 13),
};

constexpr FieldDecl k6251BFields[] = {
    Entered("line 14a", 61), Entered("line 14h", 68), Entered("line 14b", 62),
    Entered("line 14i", 69), Entered("line 14c", 63), Entered("line 14j", 70),
    Entered("line 14d", 64), Entered("line 14k", 71), Entered("line 14e", 65),
    Entered("line 14l", 72), Entered("line 14f", 66), Entered("line 14m", 73),
    Entered("line 14g", 67), Entered("line 14n", 74), Computed("line 14", 14),
    Computed("line 15", 15),
};

constexpr FieldDecl k6251CFields[] = {
    Computed("Form 1040 line 35", 48),
    Entered("line 16 adjustment", 49),
    Computed("line 16", 16),
    Entered("line 17", 17),
    Computed("line 18", 18),
    Computed("line 19", 19),
    Entered("line 20", 20),
    Computed("line 21", 21),
    Computed("line 22", 22),
    Computed("line 23", 23),
    Computed("line 24", 24),
    Entered("line 25", 25),
    Computed("line 26", 26),
    Computed("Form 1040 tax", 50),
    Computed("Form 4970 tax", 51),
    Computed("foreign tax credit", 52),
    Computed("line 27", 27),
    Computed("line 28", 28),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_6251.size()> g_fields_6251 =
    JoinFieldDecls(kScreenMarks_6251, k6251Fields);
constinit std::array<FieldEntry, kScreenMarks_6251B.size()> g_fields_6251B =
    JoinFieldDecls(kScreenMarks_6251B, k6251BFields);
constinit std::array<FieldEntry, kScreenMarks_6251C.size()> g_fields_6251C =
    JoinFieldDecls(kScreenMarks_6251C, k6251CFields);
