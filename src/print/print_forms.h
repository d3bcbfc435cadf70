// The printable forms: one PrintForm per printed form page (its handler,
// layout, instance list and flags), the instance lists of the forms that
// print once per record instance, and the print lists (the full return, the
// Form 1040 lists, and each data-entry screen's forms).
#pragma once
#include <cstdint>

#include "print/print_handlers.h"
#include "print/print_layout.h"

// Instance-list flags. Loaded is run-time state, cleared at every run.
enum : uint8_t {
  kInstancesLoaded = 0x01,
  kInstancesTaxpayerSpouse = 0x08,
  kInstancesGroupsOfThree = 0x14,
};

struct InstanceList {
  const char* key;   // five-character record key; nullptr ends the table
  uint8_t flags;
  char letters[27];  // run time: the instance letters on file, zero-terminated
};
constexpr int kInstanceListCount = 10;
extern InstanceList g_instanceLists[kInstanceListCount + 1];

enum : uint16_t {
  kFormNeedsCalculation = 0x01,
  kForm1040Page = 0x02,  // a Form 1040 page that can print graphically or as data only
};

struct PrintForm {
  void (*handler)();
  const PrintLayout* layout;
  InstanceList* instances;  // nullptr: one copy per run
  uint16_t flags;
};

// One entry per handler of QFIL_PRINT_HANDLERS, in that order.
#define QFIL_PRINT_FORM_ID(name) kForm_##name,
enum PrintFormId : int { QFIL_PRINT_HANDLERS(QFIL_PRINT_FORM_ID) kPrintFormCount };
#undef QFIL_PRINT_FORM_ID
static_assert(kPrintFormCount == 44);
extern const PrintForm kPrintForms[kPrintFormCount];

// A zero-terminated array of forms in print order.
using PrintList = const PrintForm* const*;
extern const PrintList kFullReturnList;
extern const PrintList kGraphic1040List;   // Form 1040 pages able to print graphically
extern const PrintList kFileable1040List;  // the plain text Form 1040 pages
extern const PrintList kCalculationList;   // the calculation diagnostics

// The list of the screen with this ID (blank-padded or not); nullptr for a
// screen without forms to print.
PrintList ScreenPrintList(const char* screenId);

// The plain text page standing for a graphic Form 1040 page; the form
// itself for any other.
const PrintForm* TextPageOf(const PrintForm* form);

// The form's name, as its layout is named ("SCHC1").
const char* PrintFormName(const PrintForm* form);
