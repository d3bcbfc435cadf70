// The record layout of Schedule D beyond what its record sources name. The
// short-term part "D010" and the long-term part "D020" share one layout
// (whole dollars): the sources give both parts the same names, Part I
// lacking the long-term lines, and one routine computes either part with
// the names of record_d020 (checked below). "D030" is the summary, "D060"
// the capital loss carryover worksheet (fields 1 to 14 are its lines 1 to
// 14).
#pragma once

#include <string_view>

#include "records/D010.h"
#include "records/D020.h"

namespace sched_d {

// Parts I and II: three main rows k = 0..2 and twelve continuation rows,
// each at the amounts of its row 1 + k and the texts of its row 1 + 30k.
constexpr int kMainRows = 3;
constexpr int kContinuationRows = 12;
constexpr int kRowTextStride = 30;
// "Y" when a continuation row is in use (the continuation sheet prints).
constexpr int kContinuationUsed = 9;

// Every field of Part I is the field of Part II of the same name.
constexpr bool PartsShareTheLayout() {
  // Matched by place first (cheap to compare), then by name, so that the
  // check stays within every compiler's budget for constant evaluation.
  for (const RecordField& s : record_d010::kFields) {
    bool found = false;
    for (const RecordField& l : record_d020::kFields) {
      if (s.amount != l.amount || s.index != l.index) continue;
      found = std::string_view(s.name) == l.name && s.length == l.length && s.kind == l.kind &&
              s.entered == l.entered;
      break;
    }
    if (!found) return false;
  }
  return true;
}
static_assert(PartsShareTheLayout(), "D010.rec and D020.rec must name one layout");

}  // namespace sched_d
