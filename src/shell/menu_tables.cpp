// The menu bar's titles and their items: go-to items name a screen by ID,
// command items run a routine of the shell or of a later layer.
#include "shell/shell_state.h"
#include "ui/menu.h"

void InstallMenu() {}
