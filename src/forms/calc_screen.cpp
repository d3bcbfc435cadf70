// The complete calculation screen "CALC": painted by the shell, which then
// runs the calculation here; each diagnostic is shown on its row as a form
// raises it (rows 3 to 22), so the screen lists them in the order raised.
#include "forms/complete_calculation.h"
#include "forms/schedule_ab_screens.h"

constinit std::array<FieldEntry, 0> g_fields_CALC{};

int CalcScreenHandler(int /*mode*/) { return 1; }

void RunCalculationScreen() { CompleteCalculation(); }
