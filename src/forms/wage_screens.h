// The field tables and handlers of the W-2 forms, other income, the earned
// income credit, the supplemental schedules, the estimated tax worksheet and
// the client invoice, named by the table of screens. Each table is declared
// in reading order and joined with its screen's field marks at compile time
// (screens/field_decl.h).
#pragma once
#include <array>

#include "screen_definitions.h"
#include "screens/field_entry.h"

extern std::array<FieldEntry, kScreenMarks_W2.size()> g_fields_W2;
extern std::array<FieldEntry, kScreenMarks_W2T.size()> g_fields_W2T;
extern std::array<FieldEntry, kScreenMarks_W2X.size()> g_fields_W2X;
extern std::array<FieldEntry, kScreenMarks_OI.size()> g_fields_OI;
extern std::array<FieldEntry, kScreenMarks_EIC.size()> g_fields_EIC;
extern std::array<FieldEntry, kScreenMarks_EIC2.size()> g_fields_EIC2;
extern std::array<FieldEntry, kScreenMarks_EIC3.size()> g_fields_EIC3;
extern std::array<FieldEntry, kScreenMarks_EIC4.size()> g_fields_EIC4;
extern std::array<FieldEntry, kScreenMarks_SS.size()> g_fields_SS;
extern std::array<FieldEntry, kScreenMarks_EST.size()> g_fields_EST;
extern std::array<FieldEntry, kScreenMarks_EST2.size()> g_fields_EST2;
extern std::array<FieldEntry, kScreenMarks_INV.size()> g_fields_INV;

// W-2 (record "W010" with the letters A-Z): the instance protocol first,
// then mode 0 (erase text), 2 (the other W-2s' totals), 3 (compute, post
// every W-2 total to the summary), and for the complete calculation 11
// (clear the totals), 12 (add the loaded W-2), 13 (post the totals).
int W2Handler(int mode);
// Set by mode 12 when a W-2 of the spouse was met on a return that is not
// joint (diagnostic 12 of the complete calculation); cleared by mode 11.
bool W2SpouseOnNonJoint();

// W-2 totals and excess social security tax (screens W2T and W2X, record
// "W012"): mode 3; it posts the excess to Form 1040 line 59.
int W2TotalsHandler(int mode);
// Other income (screen OI, record "W020"): mode 3, result 1 when Form 1040
// line 21 says "SCHEDULE ATTACHED", else 0.
int OtherIncomeHandler(int mode);
// Earned income credit (screens EIC to EIC4, record "W030"): modes 0, 3.
int EicHandler(int mode);
// Supplemental schedules (screen SS, record "W090" with the letters A-Z).
int SupplementalScheduleHandler(int mode);
// 1996 estimated tax worksheet (screens EST, EST2, record "W070"): shown
// read-only.
int EstimatedTaxHandler(int mode);
// Client invoice (screen INV, record "W080"): mode 3 totals the charges.
int InvoiceHandler(int mode);
