// The complete calculation screen "CALC": painted by the shell, which then
// runs the calculation here; each diagnostic is shown on its row as a form
// raises it (rows 3 to 22), so the screen lists them in the order raised.
// Below the list the outcome is shown: that the calculation is done, the
// total tax and the refund or the amount owed, read from the back page of
// Form 1040 the calculation has just written. The first diagnostic is
// highlighted; the user moves the highlight and picks one with Enter, and
// the shell opens the screen where that diagnostic is mended; a click
// highlights a diagnostic, a second click on it picks it.
#include "forms/calc_screen.h"

#include <cstdio>
#include <cstring>

#include "forms/complete_calculation.h"
#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "forms/schedule_ab_screens.h"
#include "forms/work_record.h"
#include "screens/field_convert.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

constinit std::array<FieldEntry, 0> g_fields_CALC{};

int CalcScreenHandler(int /*mode*/) { return 1; }

namespace {

// The screen on which the user mends each diagnostic: the page that holds
// the entry the message names. Codes without a row (2 and 4 have no
// message) are mended on no screen.
struct DiagnosticScreen {
  int code;
  const char* id;
};
constexpr DiagnosticScreen kDiagnosticScreens[] = {
    {kDiagMayQualifyForEic, "EIC"},
    {kDiagExcessFicaOneEmployer, "W2"},
    {kDiagNoRoomFor2106, "A"},           // the dotted line of line 30
    {kDiagNeed8606, "8606"},
    {kDiagMayNeed6251, "6251"},
    {kDiagNeed6251For2441, "6251"},
    {kDiagNeed6251ForScheduleR, "6251"},
    {kDiag8615NeedsSingle, "8615"},
    {kDiagMayOwePenalty, "2210"},
    {kDiagSpouseW2NotJoint, "W2"},
    {kDiagSpouseScheduleCNotJoint, "CN"},
    {kDiagSpouseScheduleFNotJoint, "FN"},
    {kDiagSpouseScheduleSENotJoint, "SE"},
    {kDiagSpouse2106NotJoint, "2106"},
    {kDiagSpouse4137NotJoint, "4137"},
    {kDiagSpouse8606NotJoint, "8606"},
    {kDiag6251NotForChildren, "6251"},
    {kDiag2210NeedsPayDate, "2210D"},    // the balance due and its date
    {kDiag2210PayDateBeforeToday, "2210D"},
    {kDiag8615NeedsParentStatus, "8615"},
    {kDiagSelfExemptWithLine33b, "E"},   // line 6a
    {kDiagNonCashOver500, "AC"},
    {kDiagContributionsLimited, "AC"},
    {kDiagMustAnswerScheduleB3, "BF"},
    {kDiagNeither6aNor33b, "E"},
    {kDiag2210PaymentsNotLine56, "2210D"},  // the dated estimated payments
    {kDiagDependentsListedDiffer, "E"},     // the names and counts of line 6c
};

constexpr int kFirstListRow = 3;
constexpr int kLastListRow = 22;
constexpr int kAmountColumn = 66;
constexpr const char* kAmountPicture = "#,###,###,##0";

int g_listed = 0;     // diagnostics listed on rows 3 on
int g_selected = 0;   // the highlighted one
int g_clicked = -1;   // the one the last click was on

void ShowDiagnostic(int i, bool highlighted) {
  SetColour(highlighted ? kSlotMenu : kSlotNormal);
  GotoXY(0, kFirstListRow + i);
  PutString(DiagnosticMessage(DiagnosticAt(i)));
  SetColour(kSlotNormal);
}

// "  label ........ amount", the amount ending at column 78.
void ShowAmountLine(int row, const char* label, int32_t amount) {
  SetColour(kSlotNormal);
  GotoXY(2, row);
  PutString(label);
  int column = 2 + static_cast<int>(std::strlen(label));
  PutChar(' ');
  for (++column; column < kAmountColumn - 1; ++column) PutChar('.');
  PutChar(' ');
  PutString(PictureFormat(kAmountPicture, amount));
}

// The outcome under the list, one blank row after its last diagnostic. When
// a long list leaves too little room the blank row goes first, then the
// outcome's lines from the top, so that the refund or the amount owed stays.
void ShowOutcome(int count) {
  ReadWorkRecord("1040B");
  const int32_t refund = WorkAmount(f1040b::kRefund);
  const int32_t owed = WorkAmount(f1040b::kOwed);
  const int32_t applied = WorkAmount(f1040b::kApplied);

  int lines = 3;
  int row = count + kFirstListRow + 1;
  if (row + lines - 1 > kLastListRow) row = count + kFirstListRow;
  while (lines > 0 && row + lines - 1 > kLastListRow) --lines;
  int skip = 3 - lines;

  if (skip < 1) {
    SetColour(kSlotNormal);
    GotoXY(0, row++);
    PutString(count ? "The calculation is complete.  Enter on a diagnostic goes to its form."
                    : "The calculation is complete.  There are no diagnostics.");
  }
  if (skip < 2) ShowAmountLine(row++, "Total tax (Form 1040, line 54)", WorkAmount(f1040b::kTotalTax));
  if (skip < 3) {
    if (owed > 0)
      ShowAmountLine(row, "Amount you owe (Form 1040, line 65)", owed);
    else if (refund > 0 || applied == 0)
      ShowAmountLine(row, "Refund (Form 1040, line 63)", refund);
    else
      ShowAmountLine(row, "Applied to 1996 estimated tax (Form 1040, line 64)", applied);
  }
}

}  // namespace

void RunCalculationScreen() {
  int count = CompleteCalculation();
  g_listed = count;
  g_selected = 0;
  g_clicked = -1;
  ShowOutcome(count);
  if (g_listed) ShowDiagnostic(0, true);
}

int DiagnosticScreenIndex(int code) {
  for (const DiagnosticScreen& d : kDiagnosticScreens)
    if (d.code == code) return ScreenIndexById(d.id);
  return -1;
}

bool CalcScreenHasList() { return g_listed > 0; }

uint16_t CalcScreenClick(int row, int /*column*/) {
  const int i = row - kFirstListRow;
  if (i < 0 || i >= g_listed) return 0;
  g_clicked = i;
  return kKeyFieldClick;
}

int CalcScreenKey(uint16_t key, int* screen) {
  if (g_listed == 0) return kCalcKeyNotMine;
  int next = g_selected;
  switch (key) {
    case kKeyDown:
    case kKeyTab:
      next = (g_selected + 1) % g_listed;
      break;
    case kKeyUp:
    case kKeyShiftTab:
      next = (g_selected + g_listed - 1) % g_listed;
      break;
    case kKeyFieldClick:
      if (g_clicked < 0 || g_clicked >= g_listed) return kCalcKeyNotMine;
      if (g_clicked != g_selected) {
        next = g_clicked;
        break;
      }
      [[fallthrough]];  // a click on the highlighted one picks it
    case kKeyEnter:
      *screen = DiagnosticScreenIndex(DiagnosticAt(g_selected));
      return *screen < 0 ? kCalcKeyHandled : kCalcKeyOpen;
    default:
      return kCalcKeyNotMine;
  }
  ShowDiagnostic(g_selected, false);
  g_selected = next;
  ShowDiagnostic(g_selected, true);
  return kCalcKeyHandled;
}
