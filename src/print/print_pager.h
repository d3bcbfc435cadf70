// Printing to the screen: lines are written on row 23 and scroll up; the
// pager stops after every screenful and at the end of every form.
#pragma once

// At the start of a run to the screen: counter 23, cursor at row 23 cleared.
void StartScreenOutput();
// After each form on the screen: the end-of-page prompt (unless the rest of
// the page was skipped).
void EndOfFormPager();
