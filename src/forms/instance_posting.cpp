// Taking back and adding an instance's part of its owner's sums.
#include "forms/instance_posting.h"

#include "forms/current_record.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// The owner without PersonIndex's side effect (taking back must not touch
// the spouse flag of the complete calculation).
int OwnerOf(char code) { return code == 'S' || code == 's' ? 1 : 0; }

Contribution ContributionOf(const PostingRule& rule, int person) {
  Contribution c;
  c.person = person;
  rule.readValues(c.values);
  return c;
}

void Post(const PostingRule& rule, const Contribution& c, int sign) {
  for (int k = 0; k < rule.valueCount; ++k)
    AddToSummary(rule.summaryFields[k] + c.person, int64_t{sign} * c.values[k]);
}

bool PostedIsCurrent(const PostingState& state) {
  for (int i = 0; i < 6; ++i)
    if (state.key[i] != g_recordKey[i]) return false;
  return state.held;
}

void Remember(PostingState& state, const Contribution& c) {
  for (int i = 0; i < 6; ++i) state.key[i] = g_recordKey[i];
  state.contribution = c;
  state.held = true;
}

// Computes the record on hand and adds it to its owner's sums.
Contribution ComputeAndPost(const PostingRule& rule) {
  int person = PersonIndex(RecordText(rule.ownerText));
  rule.compute();
  Contribution c = ContributionOf(rule, person);
  Post(rule, c, +1);
  return c;
}

}  // namespace

void PostInstance(const PostingRule& rule, PostingState& state, int mode) {
  switch (mode) {
    case kModeRecordRead:
      // The record as read carries what it added at its last computation.
      Remember(state, ContributionOf(rule, OwnerOf(RecordText(rule.ownerText))));
      break;
    case kModeCompute:
      Post(rule,
           PostedIsCurrent(state) ? state.contribution
                                  : ContributionOf(rule, OwnerOf(RecordText(rule.ownerText))),
           -1);
      Remember(state, ComputeAndPost(rule));
      break;
    case kModeErase:
      // The erased instance no longer counts.
      if (PostedIsCurrent(state)) Post(rule, state.contribution, -1);
      state.held = false;
      break;
    case kModeCalcBegin:
      for (int n = rule.firstCleared; n <= rule.lastCleared; ++n) Summary(n) = 0;
      state.held = false;
      break;
    case kModeCalcInstance:
      ComputeAndPost(rule);
      break;
    default:
      break;
  }
}
