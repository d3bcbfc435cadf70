// Print handlers not written yet: each prints nothing until its form's
// handler replaces it here.
#include "print/print_handlers.h"

void PrintHandler_SCHC1() {}
void PrintHandler_SCHC2() {}
void PrintHandler_SCHF1() {}
void PrintHandler_SCHF2() {}
void PrintHandler_F8829() {}
void PrintHandler_F2106P1() {}
void PrintHandler_F2106P2() {}
void PrintHandler_F2119() {}
void PrintHandler_F3903() {}
void PrintHandler_F4562P1() {}
void PrintHandler_F4562P2() {}
void PrintHandler_F8606() {}
void PrintHandler_PENSION() {}
void PrintHandler_SOCSEC() {}
void PrintHandler_IRA() {}
void PrintHandler_INVOICE() {}
void PrintHandler_ORDER() {}
