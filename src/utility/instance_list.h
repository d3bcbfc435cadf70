// The selector list of a form with several instances (F2 in the instance
// prompt) and the instance-name declaration it reads: the 1-based index of
// a text field of the current record that names the instance (0: the form
// has no name) and its length, set by a multi-instance handler in mode 0.
#pragma once
#include "screens/record_state.h"

// Lists the instances on file of the current record key, lets the user pick
// one or type a letter, puts the letter into position 5 of the record key
// and into the input buffer, reads that record into the current record, and
// leaves Enter or ESC in g_lastKey.
void SelList();
