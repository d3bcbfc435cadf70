// Print handlers not written yet: each prints nothing until its form's
// handler replaces it here.
#include "print/print_handlers.h"

void PrintHandler_F1040V() {}
void PrintHandler_F1040G1() {}
void PrintHandler_F1040G2() {}
void PrintHandler_F1040T1() {}
void PrintHandler_F1040T2() {}
void PrintHandler_CALCDIAG() {}
void PrintHandler_EST96() {}
void PrintHandler_W2STMT() {}
void PrintHandler_SUPP() {}
void PrintHandler_OTHINC() {}
void PrintHandler_EICW() {}
