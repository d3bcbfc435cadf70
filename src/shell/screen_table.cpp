// The table of screens: all 118 screens in PgUp/PgDn order with their
// packed definitions (generated from data/screens), writable field tables,
// handlers, print-list presence, type and instance-kind letters, IDs and
// form groups. A form that declares its own field tables and handler lists
// them in its bindings header (included below) and takes its screens' rows
// out of the placeholder list.
#include "screens/screen_table.h"

#include <array>
#include <cstddef>

#include "forms/credit_amt_screens.h"
#include "forms/form1040_screens.h"
#include "forms/form2210_screens.h"
#include "forms/pension_screens.h"
#include "forms/schedule_se_screens.h"
#include "forms/schedule_ab_screens.h"
#include "forms/schedule_de_screens.h"
#include "forms/schedule_cf_screens.h"
#include "forms/supporting_forms_screens.h"
#include "forms/wage_screens.h"
#include "screen_definitions.h"
#include "shell/shell_state.h"
#include "utility/setup_screens.h"
#include "utility/utility_screens.h"

namespace {

// A screen's field table as its source marks it: one text field per mark,
// covering the marked cells, shown but not enterable, reading the string
// area from its first character. Forms replace these with their own
// declarations of kind, index, length and enterability.
template <size_t N>
constexpr std::array<FieldEntry, N> FieldsFromMarks(const std::array<FieldMark, N>& marks) {
  std::array<FieldEntry, N> fields{};
  for (size_t i = 0; i < N; ++i)
    fields[i] = MakeFieldEntry(marks[i].column, marks[i].row, 0, 1, false, 0, marks[i].cells, false);
  return fields;
}

#define QFIL_FIELDS(id) constinit std::array g_fields_##id = FieldsFromMarks(kScreenMarks_##id);

QFIL_FIELDS(SIGN)
QFIL_FIELDS(DISCL)
QFIL_FIELDS(SHW)
QFIL_FIELDS(LIC)
QFIL_FIELDS(SUPP)
QFIL_FIELDS(ASP)
QFIL_FIELDS(TPI)
QFIL_FIELDS(EXIT)
#undef QFIL_FIELDS

#define QFIL_SCREEN(id, name, type, kind, group, print, handler) \
  {&kScreen_##id, std::data(g_fields_##id), handler, print, type, kind, name, group, 0}

}  // namespace

constinit ScreenEntry g_screens[kScreenCount] = {
    QFIL_SCREEN(SIGN, "SIGN ", 'H', ' ', 0, false, InfoScreenHandler),  // 0
    QFIL_SCREEN(DISCL, "DISCL", 'H', ' ', 0, false, InfoScreenHandler),  // 1
    QFIL_SCREEN(SHW, "SHW  ", 'H', ' ', 0, false, InfoScreenHandler),  // 2
    QFIL_SCREEN(LIC, "LIC  ", 'H', ' ', 0, false, InfoScreenHandler),  // 3
    QFIL_SCREEN(SUPP, "SUPP ", 'H', ' ', 0, false, InfoScreenHandler),  // 4
    QFIL_SCREEN(ASP, "ASP  ", 'H', ' ', 0, false, InfoScreenHandler),  // 5
    QFIL_SCREEN(COLOR, "COLOR", ' ', ' ', 0, false, ColourSetup),  // 6
    QFIL_SCREEN(PRSU, "PRSU ", ' ', ' ', 0, false, PrinterSetup),  // 7
    QFIL_SCREEN(PRSU2, "PRSU2", ' ', ' ', 0, false, PrinterSetupCodes),  // 8
    QFIL_SCREEN(ORDER, "ORDER", 'O', ' ', 0, true, OrderBlankHandler),  // 9
    QFIL_SCREEN(ORD2, "ORD2 ", 'O', ' ', 0, true, OrderBlankHandler),  // 10
    QFIL_SCREEN(PREP, "PREP ", ' ', ' ', 0, false, PreparerSetup),  // 11
    QFIL_SCREEN(W2, "W2   ", 'S', 'W', 2, true, W2Handler),  // 12
    QFIL_SCREEN(W2T, "W2T  ", 'S', 'A', 2, true, W2TotalsHandler),  // 13
    QFIL_SCREEN(W2X, "W2X  ", 'S', 'A', 2, true, W2TotalsHandler),  // 14
    QFIL_SCREEN(OI, "OI   ", 'S', 'A', 3, true, OtherIncomeHandler),  // 15
    QFIL_SCREEN(EIC, "EIC  ", 'S', 'A', 4, true, EicHandler),  // 16
    QFIL_SCREEN(EIC2, "EIC2 ", 'S', 'A', 4, true, EicHandler),  // 17
    QFIL_SCREEN(EIC3, "EIC3 ", 'S', 'A', 4, true, EicHandler),  // 18
    QFIL_SCREEN(EIC4, "EIC4 ", 'S', 'A', 4, true, EicHandler),  // 19
    QFIL_SCREEN(WP, "WP   ", 'S', 'A', 5, true, PensionHandler),  // 20
    QFIL_SCREEN(WP2, "WP2  ", 'S', 'A', 5, true, PensionHandler),  // 21
    QFIL_SCREEN(WS, "WS   ", 'S', 'A', 6, true, SocialSecurityHandler),  // 22
    QFIL_SCREEN(WI, "WI   ", 'S', 'A', 7, true, IraHandler),  // 23
    QFIL_SCREEN(WI1, "WI1  ", 'S', 'A', 7, true, IraHandler),  // 24
    QFIL_SCREEN(WI2, "WI2  ", 'S', 'A', 7, true, IraHandler),  // 25
    QFIL_SCREEN(WI2N, "WI2N ", 'S', 'A', 7, true, IraHandler),  // 26
    QFIL_SCREEN(TPI, "TPI  ", 'S', 'A', 8, true, nullptr),  // 27
    QFIL_SCREEN(E, "E    ", 'S', 'A', 33, true, Form1040FrontHandler),  // 28
    QFIL_SCREEN(I, "I    ", 'S', 'A', 34, true, Form1040FrontHandler),  // 29
    QFIL_SCREEN(A, "A    ", 'S', 'A', 35, true, Form1040FrontHandler),  // 30
    QFIL_SCREEN(T, "T    ", 'S', 'A', 36, true, Form1040BackHandler),  // 31
    QFIL_SCREEN(C, "C    ", 'S', 'A', 37, true, Form1040BackHandler),  // 32
    QFIL_SCREEN(O, "O    ", 'S', 'A', 38, true, Form1040BackHandler),  // 33
    QFIL_SCREEN(P, "P    ", 'S', 'A', 39, true, Form1040BackHandler),  // 34
    QFIL_SCREEN(G, "G    ", 'S', 'A', 40, true, CapitalGainWorksheetHandler),  // 35
    QFIL_SCREEN(V, "V    ", 'S', 'A', 41, true, Form1040VoucherHandler),  // 36
    QFIL_SCREEN(AM, "AM   ", 'S', 'A', 10, true, ScheduleAHandler),  // 37
    QFIL_SCREEN(AT, "AT   ", 'S', 'A', 10, true, ScheduleAHandler),  // 38
    QFIL_SCREEN(AI, "AI   ", 'S', 'A', 10, true, ScheduleAHandler),  // 39
    QFIL_SCREEN(AC, "AC   ", 'S', 'A', 10, true, ScheduleAHandler),  // 40
    QFIL_SCREEN(AO, "AO   ", 'S', 'A', 10, true, ScheduleAHandler),  // 41
    QFIL_SCREEN(AW, "AW   ", 'S', 'A', 10, true, ScheduleAHandler),  // 42
    QFIL_SCREEN(BI, "BI   ", 'S', 'A', 11, true, ScheduleBInterestHandler),  // 43
    QFIL_SCREEN(BD, "BD   ", 'S', 'A', 11, true, ScheduleBDividendHandler),  // 44
    QFIL_SCREEN(BF, "BF   ", 'S', 'A', 11, true, ScheduleBForeignHandler),  // 45
    QFIL_SCREEN(CN, "CN   ", 'S', 'C', 12, true, ScheduleCHandler),  // 46
    QFIL_SCREEN(CI, "CI   ", 'S', 'C', 12, true, ScheduleCHandler),  // 47
    QFIL_SCREEN(CD, "CD   ", 'S', 'C', 12, true, ScheduleCHandler),  // 48
    QFIL_SCREEN(CC, "CC   ", 'S', 'C', 12, true, ScheduleCHandler),  // 49
    QFIL_SCREEN(CV, "CV   ", 'S', 'C', 12, true, ScheduleCHandler),  // 50
    QFIL_SCREEN(CO, "CO   ", 'S', 'C', 12, true, ScheduleCHandler),  // 51
    QFIL_SCREEN(DS, "DS   ", 'S', 'A', 13, true, ScheduleDShortHandler),  // 52
    QFIL_SCREEN(DL, "DL   ", 'S', 'A', 13, true, ScheduleDLongHandler),  // 53
    QFIL_SCREEN(DSUM, "DSUM ", 'S', 'A', 13, true, ScheduleDSummaryHandler),  // 54
    QFIL_SCREEN(DS2, "DS2  ", 'S', 'A', 13, true, ScheduleDShortHandler),  // 55
    QFIL_SCREEN(DL2, "DL2  ", 'S', 'A', 13, true, ScheduleDLongHandler),  // 56
    QFIL_SCREEN(DW, "DW   ", 'S', 'A', 13, true, ScheduleDCarryoverHandler),  // 57
    QFIL_SCREEN(ER, "ER   ", 'S', 'E', 14, true, ScheduleEPropertyHandler),  // 58
    QFIL_SCREEN(ET, "ET   ", 'S', 'A', 14, true, ScheduleETotalsHandler),  // 59
    QFIL_SCREEN(EP, "EP   ", 'S', 'A', 14, true, ScheduleEPartnershipHandler),  // 60
    QFIL_SCREEN(EE, "EE   ", 'S', 'A', 14, true, ScheduleEEstateHandler),  // 61
    QFIL_SCREEN(ES, "ES   ", 'S', 'A', 14, true, ScheduleESummaryHandler),  // 62
    QFIL_SCREEN(FN, "FN   ", 'S', 'F', 15, true, ScheduleFHandler),  // 63
    QFIL_SCREEN(FI, "FI   ", 'S', 'F', 15, true, ScheduleFHandler),  // 64
    QFIL_SCREEN(FE, "FE   ", 'S', 'F', 15, true, ScheduleFHandler),  // 65
    QFIL_SCREEN(FT, "FT   ", 'S', 'F', 15, true, ScheduleFHandler),  // 66
    QFIL_SCREEN(FA, "FA   ", 'S', 'F', 15, true, ScheduleFHandler),  // 67
    QFIL_SCREEN(RQ, "RQ   ", 'S', 'A', 16, true, ScheduleRHandler),  // 68
    QFIL_SCREEN(RC, "RC   ", 'S', 'A', 16, true, ScheduleRHandler),  // 69
    QFIL_SCREEN(RW, "RW   ", 'S', 'A', 16, true, ScheduleRHandler),  // 70
    QFIL_SCREEN(SE, "SE   ", 'S', 'T', 17, true, ScheduleSEHandler),  // 71
    QFIL_SCREEN(ST, "ST   ", 'S', 'T', 17, true, ScheduleSEHandler),  // 72
    QFIL_SCREEN(SO, "SO   ", 'S', 'T', 17, true, ScheduleSEHandler),  // 73
    QFIL_SCREEN(2106, "2106 ", 'S', 'T', 18, true, Form2106Handler),  // 74
    QFIL_SCREEN(2106B, "2106B", 'S', 'T', 18, true, Form2106Handler),  // 75
    QFIL_SCREEN(2106C, "2106C", 'S', 'T', 18, true, Form2106Handler),  // 76
    QFIL_SCREEN(2106D, "2106D", 'S', 'T', 18, true, Form2106Handler),  // 77
    QFIL_SCREEN(2106E, "2106E", 'S', 'T', 18, true, Form2106Handler),  // 78
    QFIL_SCREEN(2119, "2119 ", 'S', 'A', 19, true, Form2119Handler),  // 79
    QFIL_SCREEN(2119B, "2119B", 'S', 'A', 19, true, Form2119Handler),  // 80
    QFIL_SCREEN(2119C, "2119C", 'S', 'A', 19, true, Form2119Handler),  // 81
    QFIL_SCREEN(2210, "2210 ", 'S', 'A', 20, true, Form2210Handler),  // 82
    QFIL_SCREEN(2210B, "2210B", 'S', 'A', 20, true, Form2210Handler),  // 83
    QFIL_SCREEN(2210C, "2210C", 'S', 'A', 20, true, Form2210Handler),  // 84
    QFIL_SCREEN(2210D, "2210D", 'S', 'A', 20, true, Form2210Handler),  // 85
    QFIL_SCREEN(2210E, "2210E", 'S', 'A', 20, true, Form2210Handler),  // 86
    QFIL_SCREEN(2210F, "2210F", 'S', 'A', 20, true, Form2210Handler),  // 87
    QFIL_SCREEN(2441, "2441 ", 'S', 'A', 21, true, Form2441Handler),  // 88
    QFIL_SCREEN(2441B, "2441B", 'S', 'A', 21, true, Form2441Handler),  // 89
    QFIL_SCREEN(2441C, "2441C", 'S', 'A', 21, true, Form2441Handler),  // 90
    QFIL_SCREEN(2441D, "2441D", 'S', 'A', 21, true, Form2441Handler),  // 91
    QFIL_SCREEN(2441E, "2441E", 'S', 'A', 21, true, Form2441Handler),  // 92
    QFIL_SCREEN(3903, "3903 ", 'S', 'A', 22, true, Form3903Handler),  // 93
    QFIL_SCREEN(4137, "4137 ", 'S', 'T', 23, true, Form4137Handler),  // 94
    QFIL_SCREEN(4562, "4562 ", 'S', '4', 24, true, Form4562FrontHandler),  // 95
    QFIL_SCREEN(4562B, "4562B", 'S', '4', 24, true, Form4562FrontHandler),  // 96
    QFIL_SCREEN(4562C, "4562C", 'S', '4', 24, true, Form4562FrontHandler),  // 97
    QFIL_SCREEN(4562D, "4562D", 'S', '4', 24, true, Form4562ListedHandler),  // 98
    QFIL_SCREEN(4562E, "4562E", 'S', '4', 24, true, Form4562VehicleHandler),  // 99
    QFIL_SCREEN(4562F, "4562F", 'S', '4', 24, true, Form4562VehicleHandler),  // 100
    QFIL_SCREEN(6251, "6251 ", 'S', 'A', 25, true, Form6251Handler),  // 101
    QFIL_SCREEN(6251B, "6251B", 'S', 'A', 25, true, Form6251Handler),  // 102
    QFIL_SCREEN(6251C, "6251C", 'S', 'A', 25, true, Form6251Handler),  // 103
    QFIL_SCREEN(8606, "8606 ", 'S', 'T', 26, true, Form8606Handler),  // 104
    QFIL_SCREEN(8615, "8615 ", 'S', 'A', 27, true, Form8615Handler),  // 105
    QFIL_SCREEN(8615B, "8615B", 'S', 'A', 27, true, Form8615Handler),  // 106
    QFIL_SCREEN(8615C, "8615C", 'S', 'A', 27, true, Form8615Handler),  // 107
    QFIL_SCREEN(8829, "8829 ", 'S', 'C', 28, true, Form8829Handler),  // 108
    QFIL_SCREEN(8829B, "8829B", 'S', 'C', 28, true, Form8829Handler),  // 109
    QFIL_SCREEN(8829C, "8829C", 'S', 'C', 28, true, Form8829Handler),  // 110
    QFIL_SCREEN(8829D, "8829D", 'S', 'C', 28, true, Form8829Handler),  // 111
    QFIL_SCREEN(SS, "SS   ", 'S', 'S', 29, true, SupplementalScheduleHandler),  // 112
    QFIL_SCREEN(EST, "EST  ", 'S', 'A', 30, true, EstimatedTaxHandler),  // 113
    QFIL_SCREEN(EST2, "EST2 ", 'S', 'A', 30, true, EstimatedTaxHandler),  // 114
    QFIL_SCREEN(INV, "INV  ", 'S', 'A', 31, true, InvoiceHandler),  // 115
    QFIL_SCREEN(CALC, "CALC ", 'C', ' ', 32, true, CalcScreenHandler),  // 116
    QFIL_SCREEN(EXIT, "EXIT ", ' ', ' ', 0, false, ExitScreen),  // 117
};

#undef QFIL_SCREEN
