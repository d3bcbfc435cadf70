// Stand-ins for the shell's handlers that the table of screens names; the
// screens tests link only the layers up to screens. Weak, so a real
// definition wins wherever one is linked.
#include "shell/shell_state.h"

__attribute__((weak)) int InfoScreenHandler(int) { return 1; }
__attribute__((weak)) int ExitScreen(int) { return 1; }
