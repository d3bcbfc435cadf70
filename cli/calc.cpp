// qf95 calc NAME [--json]: the complete calculation run on a return without
// a screen, as the menu's "Complete Calculation" runs it: the taxpayer
// record read as selecting the return reads it, then the calculation, which
// writes the records it changed, stores its diagnostics in "CALC" and clears
// the calculation status, all in one save under the writer's lock. Prints
// the diagnostics and the main Form 1040 lines; with --json also every line
// of Form 1040 and the computed lines of the other forms present.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/return_lines.h"
#include "cli/return_name.h"
#include "cli/usage.h"
#include "forms/complete_calculation.h"
#include "forms/diagnostics.h"
#include "screens/field_convert.h"
#include "storage/block_file.h"
#include "storage/record.h"
#include "utility/taxpayer.h"

using Json = nlohmann::ordered_json;

namespace {

// The lines shown, as amount fields of the back page of Form 1040 ("1040B").
struct Line1040 {
  const char* line;
  const char* label;
  const char* name;  // JSON member
  int field;
};
constexpr Line1040 kLines[] = {
    {"32", "Adjusted gross income", "adjusted_gross_income", 0},
    {"37", "Taxable income", "taxable_income", 6},
    {"38", "Tax", "tax", 7},
    {"54", "Total tax", "total_tax", 39},
    {"61", "Total payments", "total_payments", 51},
    {"63", "Refund", "refund", 53},
    {"65", "Amount you owe", "amount_owed", 55},
};

}  // namespace

int CalcCommand(const Arguments& args) {
  if (args.size() == 1 && IsHelpArgument(args[0])) {
    std::fputs(CommandUsage("calc"), stdout);
    return kExitOk;
  }
  bool json = false;
  std::string name;
  int names = 0;
  for (const std::string& a : args) {
    if (a == "--json") json = true;
    else if (a.size() > 1 && a[0] == '-') return UsageError("calc: unknown option \"" + a + "\"");
    else name = a, ++names;
  }
  if (names != 1) return UsageError("calc: give one return name: qf95 calc NAME [--json]");
  if (int status = OpenNamedReturn("calc", name, true)) return status;

  // Selecting the return and the calculation make one save.
  blkBegin();
  GetTpr();
  int count = CompleteCalculation();
  blkCommit();
  GetRec(&g_workRecord, "1040B");
  Json allLines = json ? ReturnLines() : Json::array();
  blkClose();

  std::string file = ReturnFileName(name);
  if (json) {
    Json out;
    out["return"] = name;
    Json diagnostics = Json::array();
    for (int i = 0; i < count; ++i)
      diagnostics.push_back({{"code", DiagnosticAt(i)}, {"message", DiagnosticMessage(DiagnosticAt(i))}});
    out["diagnostics"] = std::move(diagnostics);
    Json lines;
    for (const Line1040& l : kLines) lines[l.name] = g_workRecord.values[l.field];
    out["form1040"] = std::move(lines);
    out["lines"] = std::move(allLines);
    std::printf("%s\n", out.dump(2).c_str());
  } else {
    std::printf("Complete calculation of %s: %d diagnostic%s\n", file.c_str(), count, count == 1 ? "" : "s");
    for (int i = 0; i < count; ++i)
      std::printf("  %2d  %s\n", DiagnosticAt(i), DiagnosticMessage(DiagnosticAt(i)));
    std::printf("Form 1040\n");
    for (const Line1040& l : kLines)
      std::printf("  Line %-3s %-24s %s\n", l.line, l.label,
                  PictureFormat("#,###,###,##0-", g_workRecord.values[l.field]));
  }
  return std::fflush(stdout) == 0 ? kExitOk : kExitProblem;
}
