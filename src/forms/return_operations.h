// Operations on the return as a whole that form handlers share: the presence
// bit of the current record, the person (taxpayer or spouse) a code names,
// and whether the return has business schedules.
#pragma once
#include <cstdint>

// Sets `bits` in `flags` when the current record is on file or changed,
// clears them otherwise.
void SetPresence(int32_t& flags, int32_t bits);

// 1 for the code 'S' or 's' (spouse), 0 for anything else. Also sets
// g_spouseOnNonJoint: 1 when the code is the spouse's on a return that is not
// joint, else 0; the complete calculation reads it after each taxpayer/spouse
// form.
int PersonIndex(char code);
extern int g_spouseOnNonJoint;

// 1 when a Schedule C, E or F amount is in the summary or a Schedule D part
// exists, else 0.
int HasBusinessSchedules();
