// The field tables and handlers of the Form 1040 pages (E, I, A, T, C, O, P),
// the payment voucher (V) and the capital gain tax worksheet (G), named by
// the table of screens. Each table is declared in reading order and joined
// with its screen's field marks at compile time (form1040_fields.cpp).
#pragma once
#include <array>

#include "forms/capital_gain_tax.h"
#include "forms/form1040.h"
#include "screen_definitions.h"
#include "screens/field_entry.h"

extern std::array<FieldEntry, kScreenMarks_E.size()> g_fields_E;
extern std::array<FieldEntry, kScreenMarks_I.size()> g_fields_I;
extern std::array<FieldEntry, kScreenMarks_A.size()> g_fields_A;
extern std::array<FieldEntry, kScreenMarks_T.size()> g_fields_T;
extern std::array<FieldEntry, kScreenMarks_C.size()> g_fields_C;
extern std::array<FieldEntry, kScreenMarks_O.size()> g_fields_O;
extern std::array<FieldEntry, kScreenMarks_P.size()> g_fields_P;
extern std::array<FieldEntry, kScreenMarks_G.size()> g_fields_G;
extern std::array<FieldEntry, kScreenMarks_V.size()> g_fields_V;
