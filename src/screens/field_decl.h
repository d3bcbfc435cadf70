// How a form declares its field table: one list per screen, in the reading
// order of the screen's source, that says for each field what the record
// layout says (kind, amount index or text offset, length, check code,
// enterable, upper-case). Rows and columns are not declared: they come from
// the "_" runs that mark the fields in the screen source (data/screens), so
// BuildFieldTable joins the two and a reader checks one list against the
// form. Declare with designated initializers; unnamed members default to 0:
//
//   constexpr FieldDecl kW2Fields[] = {
//       {.name = "instance", .kind = kKindText, .index = 1, .length = 1,
//        .enterable = true, .upper = true},
//       {.name = "wages", .kind = kKindAmount, .index = 10, .length = 9,
//        .enterable = true},
//       {.name = "total", .kind = kKindAmount, .index = 20, .length = 9},
//   };
//
// A field of a numeric kind (1, 10-19) is marked with one "_" more than its
// length: its sign cell. Kinds 7, 8 and 9 are one cell and always upper-case.
#pragma once

#include "screens/field_engine.h"
#include "screens/field_entry.h"
#include "screens/screen_table.h"

struct FieldDecl {
  const char* name = "";  // the value's name on the form, for messages
  int kind = kKindText;
  int index = 0;          // numeric kinds: amount index; others: 1-based text offset
  int length = 0;         // cells of the value, without a number's sign cell
  int check = 0;          // check code for the handler's modes 4 and 7, 0 none
  bool enterable = false;
  bool upper = false;
};

// Fills out[0..n-1] from the declarations and the definition's field marks.
// Returns nullptr when they agree, else a message naming the screen's record
// key template, the field and the disagreement (count, cells, kind, index
// or length out of range); the message lives until the next call. out is
// written only when they agree.
const char* BuildFieldTable(const ScreenDefinition& definition, const FieldDecl* decls, int n,
                            FieldEntry* out);
