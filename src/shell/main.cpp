// qfil95: start-up, then the main loop over the table of screens.
#include "shell/shell_state.h"

int main(int argc, char** argv) { return ShellMain(argc, argv); }
