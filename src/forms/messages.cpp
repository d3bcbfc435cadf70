// The message table of the complete calculation's diagnostics: code n
// selects message n. Codes 2 and 4 have no message; code 1 is raised by no
// form but keeps its place so that the code is never reused.
#include "forms/messages.h"

namespace {

const char* const kMessages[kMessageCount + 1] = {
    "",
    "You may qualify for Earned Income Credit.  Go to screen EIC.",
    "",
    "Excess FICA withheld by one employer, obtain refund from employer.",
    "",
    "No room for \"Form 2106\" description on Form 1040, line 30",
    "You must complete Form 8606 for Taxpayer and/or Spouse.",
    "You may need to file Form 6251, Alternative Minimum Tax.",
    "You need to complete Form 6251 for Form 2441 Worksheet.",
    "You need to complete Form 6251 for Schedule R Worksheet.",
    "Filing status must be \"Single\" (1) for Form 8615",
    "You may owe a penalty, complete Form 2210 to find out.",
    "Not joint return, but \"S\" (spouse) selected on screen \"W2\"",
    "Not joint return, but \"S\" (spouse) selected on Schedule C",
    "Not joint return, but \"S\" (spouse) selected on Schedule F",
    "Not joint return, but \"S\" (spouse) selected on Schedule SE",
    "Not joint return, but \"S\" (spouse) selected on Form 2106",
    "Not joint return, but \"S\" (spouse) selected on Form 4137",
    "Not joint return, but \"S\" (spouse) selected on Form 8606",
    "Form 6251 not implemented for Children Under Age 14",
    "On Form 2210, must enter date final amount due to be paid",
    "On Form 2210, date amount due paid before today (OK if you want that)",
    "Must enter PARENT's filing status on Form 8615",
    "Form 1040: May not exempt self on line 6a if line 33b checked",
    "Sch A, non-cash contributions over $500, be sure to file Form 8283",
    "Schedule A contributions reduced by AGI limitation",
    "Must answer Sch B, part III since more than $400 interest/dividends",
    "Form 1040: Neither line 6a or line 33b checked",
    "On Form 2210, dated payments differ from Form 1040 line 56 estimates",
    "Form 1040: Dependents listed on line 6c differ from number entered",
};

}  // namespace

const char* DiagnosticMessage(int code) {
  return (code >= 1 && code <= kMessageCount) ? kMessages[code] : "";
}
