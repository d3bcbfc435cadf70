// The label of a field as its screen shows it: the text to the left of the
// field on the same row of the screen's source, with its dot leaders and
// blanks trimmed; a form line number that starts that text ("7", "15b") is
// the field's form line. A field with no text of its own (touching the one
// before it, or behind only dots) takes the label of the field before it on
// the row. A screen set in two columns is read column by column; a label
// wrapped from the rows above (rows of its column without a field that open
// with a line number or letter) is read whole; a lettered line ("b Other
// business property") takes its number from the line above it or from the
// field lettered one less before it on its row ("20b").
#pragma once
#include <string>

#include "screens/field_entry.h"

struct FieldLabel {
  std::string label;
  std::string line;  // "" when the row names no form line
};

// Mark n (from 0) of a screen whose source rows are `rows` (25 rows) and
// whose marks are marks[0..count-1].
FieldLabel LabelOfMark(const char* const* rows, const FieldMark* marks, int count, int n);
