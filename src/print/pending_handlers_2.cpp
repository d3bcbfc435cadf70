// Print handlers not written yet: each prints nothing until its form's
// handler replaces it here.
#include "print/print_handlers.h"

void PrintHandler_F2210P1() {}
void PrintHandler_F2210P2() {}
void PrintHandler_SCHA() {}
void PrintHandler_SCHB() {}
void PrintHandler_SCHD() {}
void PrintHandler_SCHDC() {}
void PrintHandler_SCHE1() {}
void PrintHandler_SCHE2() {}
void PrintHandler_SCHSE() {}
void PrintHandler_F4137() {}
void PrintHandler_F6251() {}
void PrintHandler_F8615() {}
void PrintHandler_F2441P1() {}
void PrintHandler_F2441P2() {}
void PrintHandler_SCHR1() {}
void PrintHandler_SCHR2() {}
