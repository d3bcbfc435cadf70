// The field tables and handlers of the utility screens of the return (the taxpayer screen TPI), named by the table of
// screens. Each table is declared in reading order and joined with its
// screen's field marks at compile time (screens/field_decl.h).
#pragma once
#include "screens/field_entry.h"
