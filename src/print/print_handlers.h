// The print handler of every printed form page, one per layout in
// data/layouts/ (the layout's name follows PrintHandler_). The engine calls a
// handler once per queue entry with the entry's instance letter current,
// after clearing the work area and filling the header; the handler loads the
// form's records and calls PrintSection. A handler that prints no section
// prints nothing.
#pragma once

#define QFIL_PRINT_HANDLERS(X)                                              \
  X(F1040V) X(F1040G1) X(F1040G2) X(F1040T1) X(F1040T2) X(F2210P1)          \
  X(F2210P2) X(SCHA) X(SCHB) X(SCHC1) X(SCHC2) X(SCHD) X(SCHDC) X(SCHE1)    \
  X(SCHE2) X(SCHF1) X(SCHF2) X(SCHR1) X(SCHR2) X(SCHSE) X(F2106P1)          \
  X(F2106P2) X(F2119) X(F2441P1) X(F2441P2) X(F3903) X(F4137) X(F4562P1)    \
  X(F4562P2) X(F6251) X(F8606) X(F8615) X(F8829) X(EICW) X(W2STMT)          \
  X(OTHINC) X(PENSION) X(SOCSEC) X(IRA) X(SUPP) X(INVOICE) X(CALCDIAG)      \
  X(EST96) X(ORDER)

#define QFIL_DECLARE_PRINT_HANDLER(name) void PrintHandler_##name();
QFIL_PRINT_HANDLERS(QFIL_DECLARE_PRINT_HANDLER)
#undef QFIL_DECLARE_PRINT_HANDLER
