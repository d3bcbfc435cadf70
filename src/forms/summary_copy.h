// The comparison copy of the return summary: amount fields 10 to 309 and
// text positions 412 to 511 of the taxpayer record, taken when the record is
// read. Leaving a record screen and finishing a complete calculation write
// the taxpayer record back only when one of the two parts differs from it.
#pragma once

// Takes the copy from the taxpayer record as it is now.
void TakeSummaryCopy();
// True when the summary fields or the shared text differ from the copy.
bool SummaryDiffersFromCopy();
// When the summary differs from its copy: writes the taxpayer record with
// PutRec (forced) and renews the copy. Returns true when it wrote. Does
// nothing when the taxpayer record has not been read.
bool WriteBackSummary();
