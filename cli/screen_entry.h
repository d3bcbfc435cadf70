// A record entered the way a user enters it: each screen of the record, in
// the order of the table of screens, is opened as the record screen opens
// it (modes 0, 2 and 3 around GetRec), every enterable field whose value
// differs is typed (its handler checks it in mode 4 where the field has a
// check code, and computes in mode 3), and the screen is left (mode 5 may
// refuse with the handler's message; modes 9 and 8 around PutRec, the
// taxpayer record written back). A record given with no values is erased
// as F3 erases it. Records that no screen edits are stored as given.
// Runs inside the caller's save (blkBegin .. blkCommit) with the return
// selected (GetTpr done).
#pragma once
#include <string>
#include <vector>

#include "cli/record_image.h"

struct EntryProblem {
  std::string message;  // the screen's own text
  std::string screen;   // ID of the screen that refused
  bool amount = true;   // the field refused: an amount number or a text position
  int index = -1;       // -1: the screen as a whole (mode 5)
};

// A given value that the forms computed otherwise.
struct EntryDifference {
  bool amount = true;
  int index = 0;
  std::string given, computed;
};

struct EntryOutcome {
  bool ok = true;
  bool removed = false;   // the record was erased
  bool written = false;   // the record is on file after the entry
  EntryProblem problem;
  std::vector<EntryDifference> differences;
};

EntryOutcome EnterRecord(const RecordImage& image);

// The screens that edit records of a five-character code, in table order
// (looked up once per code and kept while the program runs).
const std::vector<int>& ScreensOfRecord(const std::string& code);
