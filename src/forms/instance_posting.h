// Posting of a lettered form into its owner's summary sums, shared by
// Schedules C and F. Each instance (a business, a farm) adds a few of its
// computed fields into summary fields kept per owner (taxpayer at N, spouse
// at N + 1). While the user edits, every computation first takes back what
// the same instance added at its previous computation, then adds the new
// values, so that the sums stay those of all instances; the complete
// calculation clears the sums and adds each instance once. All additions
// are held at the limits of the amount fields.
#pragma once
#include <cstdint>

constexpr int kMaxPostedValues = 5;

// What one instance adds: its owner and one value per posted summary field.
struct Contribution {
  int person = 0;
  int32_t values[kMaxPostedValues] = {};
};

// How a form posts: which summary fields (the taxpayer's of each pair) take
// the values, the summary range its mode 11 clears, the text position of the
// owner letter, and the form's routines on the current record.
struct PostingRule {
  int summaryFields[kMaxPostedValues];
  int valueCount;
  int firstCleared, lastCleared;
  int ownerText;
  void (*compute)();                     // computes the current record
  void (*readValues)(int32_t* values);   // its posted values as they stand
};

// The contribution of the instance last computed, and its key: taken back
// before the next posting, whatever the user changed since (the owner
// included). One per form.
struct PostingState {
  char key[7] = {};
  Contribution contribution;
  bool held = false;
};

// The posting part of a lettered form's handler, for the modes that post:
// record read (remembers what the record as read added), compute (takes
// back, computes, adds), before erase (takes back), the complete
// calculation's clear and per-instance compute. Other modes do nothing.
void PostInstance(const PostingRule& rule, PostingState& state, int mode);
