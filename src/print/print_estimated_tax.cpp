// Print handler of the 1996 estimated tax worksheet. Its screens show last
// year's worksheet read-only and nothing of it is computed, so it prints
// nothing; printing its screen reports that there is no data to print.
#include "print/print_handlers.h"

void PrintHandler_EST96() {}
