// BuildFieldTable: joins a screen's declared fields with the field marks of
// its source, refusing any disagreement with a message that says where.
#include <cstdio>

#include "screens/field_decl.h"

namespace {

char g_message[200];

bool NumericKind(int kind) {
  return kind == kKindAmount || (kind >= kKindWholeAmount && kind <= kKindDecimalLast);
}
bool KnownKind(int kind) {
  return kind == kKindText || kind == kKindDate || kind == kKindDateOrText ||
         kind == kKindCheck || kind == kKindYesNo || kind == kKindTaxpayerSpouse ||
         NumericKind(kind);
}
bool LetterKind(int kind) {
  return kind == kKindCheck || kind == kKindYesNo || kind == kKindTaxpayerSpouse;
}

const char* Fail(const ScreenDefinition& d, int field, const char* name, const char* what,
                 int declared, int marked) {
  snprintf(g_message, sizeof g_message,
           "field table of \"%.6s\": field %d (%s): %s (declared %d, screen %d)",
           d.keyTemplate, field, name ? name : "", what, declared, marked);
  return g_message;
}

}  // namespace

const char* BuildFieldTable(const ScreenDefinition& definition, const FieldDecl* decls, int n,
                            FieldEntry* out) {
  if (n != definition.fieldCount)
    return Fail(definition, 0, "", "field count differs", n, definition.fieldCount);
  if (n > 0 && !definition.marks)
    return Fail(definition, 0, "", "screen has no field marks", n, 0);
  for (int i = 0; i < n; ++i) {
    const FieldDecl& d = decls[i];
    const FieldMark& m = definition.marks[i];
    if (!KnownKind(d.kind)) return Fail(definition, i + 1, d.name, "unknown kind", d.kind, 0);
    if (d.length < 1 || d.length > 127)
      return Fail(definition, i + 1, d.name, "length out of range", d.length, m.cells);
    if (LetterKind(d.kind) && d.length != 1)
      return Fail(definition, i + 1, d.name, "one-letter kind", d.length, m.cells);
    int cells = d.length + (NumericKind(d.kind) ? 1 : 0);
    if (cells != m.cells) return Fail(definition, i + 1, d.name, "cells differ", cells, m.cells);
    bool indexOk = NumericKind(d.kind) ? d.index >= 0 && d.index < 1024
                                       : d.index >= 1 && d.index + d.length - 1 <= 1001;
    if (!indexOk) return Fail(definition, i + 1, d.name, "index out of range", d.index, 0);
    if (d.check < 0 || d.check > 15)
      return Fail(definition, i + 1, d.name, "check code out of range", d.check, 0);
    if (m.column > 79 || m.row > 24 || m.column + m.cells > 80)
      return Fail(definition, i + 1, d.name, "mark off the screen", m.column, m.row);
  }
  for (int i = 0; i < n; ++i) {
    const FieldDecl& d = decls[i];
    const FieldMark& m = definition.marks[i];
    out[i] = MakeFieldEntry(m.column, m.row, d.check, d.index, d.upper || LetterKind(d.kind),
                            d.kind, d.length, d.enterable);
  }
  return nullptr;
}
