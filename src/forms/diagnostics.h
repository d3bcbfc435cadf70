// Diagnostics of the complete calculation: codes 1 to 29 (their messages in
// forms/messages.h), and the list that RaiseDiagnostic fills while the
// calculation collects. Outside the complete calculation RaiseDiagnostic
// does nothing, so forms may raise diagnostics from every computation.
#pragma once
#include <cstdint>

#include "forms/messages.h"

enum DiagnosticCode : uint8_t {
  kDiagMayQualifyForEic = 1,        // raised by no form; the code stays reserved
  kDiagUnused2 = 2,
  kDiagExcessFicaOneEmployer = 3,
  kDiagUnused4 = 4,
  kDiagNoRoomFor2106 = 5,
  kDiagNeed8606 = 6,
  kDiagMayNeed6251 = 7,
  kDiagNeed6251For2441 = 8,
  kDiagNeed6251ForScheduleR = 9,
  kDiag8615NeedsSingle = 10,
  kDiagMayOwePenalty = 11,
  kDiagSpouseW2NotJoint = 12,
  kDiagSpouseScheduleCNotJoint = 13,
  kDiagSpouseScheduleFNotJoint = 14,
  kDiagSpouseScheduleSENotJoint = 15,
  kDiagSpouse2106NotJoint = 16,
  kDiagSpouse4137NotJoint = 17,
  kDiagSpouse8606NotJoint = 18,
  kDiag6251NotForChildren = 19,
  kDiag2210NeedsPayDate = 20,
  kDiag2210PayDateBeforeToday = 21,
  kDiag8615NeedsParentStatus = 22,
  kDiagSelfExemptWithLine33b = 23,
  kDiagNonCashOver500 = 24,
  kDiagContributionsLimited = 25,
  kDiagMustAnswerScheduleB3 = 26,
  kDiagNeither6aNor33b = 27,
  kDiag2210PaymentsNotLine56 = 28,  // the dated payments add up to another sum
  kDiagDependentsListedDiffer = 29,  // line 6c's names against its counts
};

constexpr int kDiagnosticCodeCount = kMessageCount;
constexpr int kMaxStoredDiagnostics = 20;

// Raised by a form: while collecting, a code not yet in the list is appended
// (at most 20) and its message shown on row count + 2 in normal text; a new
// code beyond the twentieth is only shown, on row 22.
void RaiseDiagnostic(int code);

// The complete calculation's switch: Begin empties the list and turns
// collecting on, End turns it off and keeps the list.
void BeginCollectingDiagnostics();
void EndCollectingDiagnostics();
bool CollectingDiagnostics();
int DiagnosticCount();
int DiagnosticAt(int i);  // 0 outside 0..count-1
bool DiagnosticRaised(int code);  // the list holds `code`
// Whether a raised diagnostic's message is painted (on unless turned off:
// a calculation without a screen, as qf95 batch runs it, paints nothing).
void SetDiagnosticsPainted(bool painted);
