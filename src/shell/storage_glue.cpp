// Start-up and exit glue between the shell and the storage layer. Until the
// options file is read here, the built-in display options apply.
#include "shell/shell_state.h"

void LoadStartupOptions(DisplayOptions* /*options*/) {}
void OpenStartupFiles() {}
void CloseOpenFiles() {}
