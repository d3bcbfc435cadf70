// BuildFieldTable: joins a screen's declared fields with the field marks of
// its source at run time, refusing any disagreement with a message that
// says where.
#include "screens/field_decl.h"

#include <cstdio>

namespace {
char g_message[200];
}  // namespace

const char* BuildFieldTable(const ScreenDefinition& definition, const FieldDecl* decls, int n,
                            FieldEntry* out) {
  if (n != definition.fieldCount) {
    snprintf(g_message, sizeof g_message,
             "field table of \"%.6s\": %d fields declared, the screen marks %d",
             definition.keyTemplate, n, definition.fieldCount);
    return g_message;
  }
  if (n > 0 && !definition.marks) {
    snprintf(g_message, sizeof g_message, "field table of \"%.6s\": the screen has no field marks",
             definition.keyTemplate);
    return g_message;
  }
  for (int i = 0; i < n; ++i) {
    const FieldDecl& d = decls[i];
    const FieldMark& m = definition.marks[i];
    if (const char* problem = FieldDeclProblem(d, m)) {
      snprintf(g_message, sizeof g_message,
               "field table of \"%.6s\": field %d (%s) at column %d, row %d: %s "
               "(kind %d, length %d, index %d; %d cells marked)",
               definition.keyTemplate, i + 1, d.name ? d.name : "", m.column, m.row, problem,
               d.kind, d.length, d.index, m.cells);
      return g_message;
    }
  }
  for (int i = 0; i < n; ++i) out[i] = JoinFieldDecl(decls[i], definition.marks[i]);
  return nullptr;
}
