// The table of printable forms, their instance lists and the print lists.
#include "print/print_forms.h"

#include <cstring>

#include "print_layouts.h"

InstanceList g_instanceLists[kInstanceListCount + 1] = {
    {"C010", 0, {}},  {"W090", 0, {}},  {"E010", kInstancesGroupsOfThree, {}},
    {"F010", 0, {}},  {"S010", kInstancesTaxpayerSpouse, {}},
    {"2106A", kInstancesTaxpayerSpouse, {}},  {"4137A", kInstancesTaxpayerSpouse, {}},
    {"4562A", 0, {}}, {"8606A", kInstancesTaxpayerSpouse, {}}, {"8829A", 0, {}},
    {nullptr, 0, {}},
};

namespace {

InstanceList* const kScheduleC = &g_instanceLists[0];
InstanceList* const kSupplemental = &g_instanceLists[1];
InstanceList* const kScheduleE = &g_instanceLists[2];
InstanceList* const kScheduleF = &g_instanceLists[3];
InstanceList* const kScheduleSE = &g_instanceLists[4];
InstanceList* const kForm2106 = &g_instanceLists[5];
InstanceList* const kForm4137 = &g_instanceLists[6];
InstanceList* const kForm4562 = &g_instanceLists[7];
InstanceList* const kForm8606 = &g_instanceLists[8];
InstanceList* const kForm8829 = &g_instanceLists[9];

constexpr uint16_t kCalc = kFormNeedsCalculation;
constexpr uint16_t kPage1040 = kFormNeedsCalculation | kForm1040Page;

#define QFIL_PRINT_FORM_NAME(name) #name,
const char* const kFormNames[kPrintFormCount] = {QFIL_PRINT_HANDLERS(QFIL_PRINT_FORM_NAME)};
#undef QFIL_PRINT_FORM_NAME

const PrintForm* Form(PrintFormId id) { return &kPrintForms[id]; }

}  // namespace

#define FORM(name, instances, flags) {PrintHandler_##name, &kLayout_##name, instances, flags}

// In the order of QFIL_PRINT_HANDLERS. The order blank belongs to no return
// and needs no calculation.
const PrintForm kPrintForms[kPrintFormCount] = {
    FORM(F1040V, nullptr, kCalc),       FORM(F1040G1, nullptr, kPage1040),
    FORM(F1040G2, nullptr, kPage1040),  FORM(F1040T1, nullptr, kCalc),
    FORM(F1040T2, nullptr, kCalc),      FORM(F2210P1, nullptr, kCalc),
    FORM(F2210P2, nullptr, kCalc),      FORM(SCHA, nullptr, kCalc),
    FORM(SCHB, nullptr, kCalc),         FORM(SCHC1, kScheduleC, kCalc),
    FORM(SCHC2, kScheduleC, kCalc),     FORM(SCHD, nullptr, kCalc),
    FORM(SCHDC, nullptr, kCalc),        FORM(SCHE1, kScheduleE, kCalc),
    FORM(SCHE2, nullptr, kCalc),        FORM(SCHF1, kScheduleF, kCalc),
    FORM(SCHF2, kScheduleF, kCalc),     FORM(SCHR1, nullptr, kCalc),
    FORM(SCHR2, nullptr, kCalc),        FORM(SCHSE, kScheduleSE, kCalc),
    FORM(F2106P1, kForm2106, kCalc),    FORM(F2106P2, kForm2106, kCalc),
    FORM(F2119, nullptr, kCalc),        FORM(F2441P1, nullptr, kCalc),
    FORM(F2441P2, nullptr, kCalc),      FORM(F3903, nullptr, kCalc),
    FORM(F4137, kForm4137, kCalc),      FORM(F4562P1, kForm4562, kCalc),
    FORM(F4562P2, kForm4562, kCalc),    FORM(F6251, nullptr, kCalc),
    FORM(F8606, kForm8606, kCalc),      FORM(F8615, nullptr, kCalc),
    FORM(F8829, kForm8829, kCalc),      FORM(EICW, nullptr, kCalc),
    FORM(W2STMT, nullptr, kCalc),       FORM(OTHINC, nullptr, kCalc),
    FORM(PENSION, nullptr, kCalc),      FORM(SOCSEC, nullptr, kCalc),
    FORM(IRA, nullptr, kCalc),          FORM(SUPP, kSupplemental, kCalc),
    FORM(INVOICE, nullptr, kCalc),      FORM(CALCDIAG, nullptr, kCalc),
    FORM(EST96, nullptr, kCalc),        FORM(ORDER, nullptr, 0),
};
#undef FORM

namespace {

#define LIST(name, ...) const PrintForm* const name[] = {__VA_ARGS__, nullptr}
#define F(id) &kPrintForms[kForm_##id]

LIST(kFull, F(F1040V), F(F1040G1), F(F1040G2), F(F2210P1), F(F2210P2), F(SCHA), F(SCHB),
     F(SCHC1), F(SCHC2), F(SCHD), F(SCHDC), F(SCHE1), F(SCHE2), F(SCHF1), F(SCHF2), F(SCHR1),
     F(SCHR2), F(SCHSE), F(F2119), F(F2441P1), F(F2441P2), F(F4137), F(F6251), F(F8615), F(EICW),
     F(F8606), F(F2106P1), F(F2106P2), F(F3903), F(F8829), F(F4562P1), F(F4562P2), F(W2STMT),
     F(OTHINC), F(PENSION), F(SOCSEC), F(IRA), F(SUPP), F(INVOICE), F(CALCDIAG));
LIST(kGraphic1040, F(F1040G1), F(F1040G2));
LIST(kFileable1040, F(F1040T1), F(F1040T2));
LIST(kVoucher, F(F1040V));
LIST(kForm2210, F(F2210P1), F(F2210P2));
LIST(kSchA, F(SCHA));
LIST(kSchB, F(SCHB));
LIST(kSchC, F(SCHC1), F(SCHC2));
LIST(kSchD, F(SCHD), F(SCHDC));
LIST(kSchE, F(SCHE1), F(SCHE2));
LIST(kSchF, F(SCHF1), F(SCHF2));
LIST(kSchR, F(SCHR1), F(SCHR2));
LIST(kSchSE, F(SCHSE));
LIST(k2106, F(F2106P1), F(F2106P2));
LIST(k2119, F(F2119));
LIST(k2441, F(F2441P1), F(F2441P2));
LIST(k3903, F(F3903));
LIST(k4137, F(F4137));
LIST(k4562, F(F4562P1), F(F4562P2));
LIST(k6251, F(F6251));
LIST(k8606, F(F8606));
LIST(k8615, F(F8615));
LIST(k8829, F(F8829));
LIST(kEic, F(EICW));
LIST(kW2, F(W2STMT));
LIST(kOther, F(OTHINC));
LIST(kPension, F(PENSION));
LIST(kSocSec, F(SOCSEC));
LIST(kIra, F(IRA));
LIST(kSupp, F(SUPP));
LIST(kInvoice, F(INVOICE));
LIST(kCalcDiag, F(CALCDIAG));
LIST(kEst96, F(EST96));
LIST(kOrder, F(ORDER));
#undef F
#undef LIST

// Screen IDs, space-separated, and their list.
struct ScreenLists {
  const char* ids;
  PrintList list;
};
const ScreenLists kScreenLists[] = {
    {"ORDER ORD2", kOrder},
    {"W2 W2T W2X", kW2},
    {"OI", kOther},
    {"EIC EIC2 EIC3 EIC4", kEic},
    {"WP WP2", kPension},
    {"WS", kSocSec},
    {"WI WI1 WI2 WI2N", kIra},
    {"TPI E I A T C O P G", kGraphic1040},
    {"V", kVoucher},
    {"AM AT AI AC AO AW", kSchA},
    {"BI BD BF", kSchB},
    {"CN CI CD CC CV CO", kSchC},
    {"DS DL DSUM DS2 DL2 DW", kSchD},
    {"ER ET EP EE ES", kSchE},
    {"FN FI FE FT FA", kSchF},
    {"RQ RC RW", kSchR},
    {"SE ST SO", kSchSE},
    {"2106 2106B 2106C 2106D 2106E", k2106},
    {"2119 2119B 2119C", k2119},
    {"2210 2210B 2210C 2210D 2210E 2210F", kForm2210},
    {"2441 2441B 2441C 2441D 2441E", k2441},
    {"3903", k3903},
    {"4137", k4137},
    {"4562 4562B 4562C 4562D 4562E 4562F", k4562},
    {"6251 6251B 6251C", k6251},
    {"8606", k8606},
    {"8615 8615B 8615C", k8615},
    {"8829 8829B 8829C 8829D", k8829},
    {"SS", kSupp},
    {"EST EST2", kEst96},
    {"INV", kInvoice},
    {"CALC", kCalcDiag},
};

// Whether `word` (length n) is one of the space-separated `ids`.
bool ListsId(const char* ids, const char* word, size_t n) {
  for (const char* p = ids; *p;) {
    size_t len = std::strcspn(p, " ");
    if (len == n && std::memcmp(p, word, n) == 0) return true;
    p += len;
    while (*p == ' ') ++p;
  }
  return false;
}

}  // namespace

const PrintList kFullReturnList = kFull;
const PrintList kGraphic1040List = kGraphic1040;
const PrintList kFileable1040List = kFileable1040;
const PrintList kCalculationList = kCalcDiag;

PrintList ScreenPrintList(const char* screenId) {
  size_t n = std::strcspn(screenId, " ");
  if (n == 0) return nullptr;
  for (const ScreenLists& s : kScreenLists)
    if (ListsId(s.ids, screenId, n)) return s.list;
  return nullptr;
}

const PrintForm* TextPageOf(const PrintForm* form) {
  if (form == Form(kForm_F1040G1)) return Form(kForm_F1040T1);
  if (form == Form(kForm_F1040G2)) return Form(kForm_F1040T2);
  return form;
}

const char* PrintFormName(const PrintForm* form) {
  ptrdiff_t i = form - kPrintForms;
  return i >= 0 && i < kPrintFormCount ? kFormNames[i] : "?";
}
