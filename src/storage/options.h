// The options record in force for the whole run: read from "TOPTN.DAT" at
// start-up (fatal when missing, of another length or with another tag) and
// written back by the setup screens.
#pragma once
#include "storage/options_format.h"
#include "ui/terminal.h"

extern OptionsRecord g_options;

void GetOpt();
void PutOpt();
// The output method, display type and both attribute sets, for
// ApplyDisplayOptions (which skips invisible slots).
void OptionsToDisplay(const OptionsRecord& options, DisplayOptions* display);
