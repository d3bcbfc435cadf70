// The field tables of the Form 8615 screens 8615 (parent and Part I), 8615B
// (Part II) and 8615C (Part III), record "8615A", in reading order.
#include "forms/credit_amt_fields.h"
#include "forms/credit_amt_screens.h"

namespace {

using namespace credit_fields;

constexpr int kParentStatusCheck = 1;

constexpr FieldDecl k8615Fields[] = {
    TextAt("parent's name", 20, 55),
    TextAt("parent's number", 80, 11),
    Whole("parent's filing status", 0, 2, true, kParentStatusCheck),
    Computed("total income", 10),
    Computed("wages", 11),
    Computed("business and farm", 12),
    Computed("early withdrawal penalty", 13),
    Entered("other earned income", 14),
    Computed("earned income total", 15),
    Computed("line 1", 20),
    Computed("line 2 standard", 21),
    Entered("itemized deductions", 22),
    Computed("line 2 itemizing", 23),
    Computed("line 2", 24),
    Computed("line 3", 26),
    Computed("line 4", 50),
    Computed("line 5", 51),
};

constexpr FieldDecl k8615BFields[] = {
    Entered("line 6", 30),
    Entered("line 7", 31),
    Computed("line 8", 53),
    Entered("line 8 capital gain", 35),
    Computed("line 9", 54),
    Entered("line 9 worksheet line 4", 36),
    Entered("line 10", 32),
    Computed("line 11", 56),
    Computed("line 12a", 57),
    Whole("line 12b", 58, 3),
    Computed("line 13", 59),
};

constexpr FieldDecl k8615CFields[] = {
    Computed("line 14", 60),
    Entered("line 14 capital gain", 37),
    Computed("line 15", 61),
    Computed("line 16", 65),
    Computed("line 17", 66),
    TextAt("line 17 worksheet", 0, 1, Entry::kComputed),
    Computed("line 18", 69),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_8615.size()> g_fields_8615 =
    JoinFieldDecls(kScreenMarks_8615, k8615Fields);
constinit std::array<FieldEntry, kScreenMarks_8615B.size()> g_fields_8615B =
    JoinFieldDecls(kScreenMarks_8615B, k8615BFields);
constinit std::array<FieldEntry, kScreenMarks_8615C.size()> g_fields_8615C =
    JoinFieldDecls(kScreenMarks_8615C, k8615CFields);
