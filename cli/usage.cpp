// Usage texts of qf95 and its commands, printed by --help.
#include "cli/usage.h"

#include <cstdio>

namespace {

const char kProgram[] =
    "Usage: qf95 COMMAND [ARGUMENTS]\n"
    "\n"
    "Works on the 1995 return files (NAME.T95) in the current directory, with\n"
    "the same storage and forms code as qfil95. NAME is one to eight letters,\n"
    "digits or \"_\".\n"
    "\n"
    "Commands:\n"
    "  export NAME          write the return as JSON on standard output\n"
    "  import FILE NAME     read JSON (\"-\" for standard input) into NAME.T95\n"
    "  calc NAME [--json]   run the complete calculation and print the results\n"
    "  check NAME           check every block of the file, changing nothing\n"
    "  print NAME --text FILE | --pcl FILE | --pdf FILE | --png DIR\n"
    "                       print the full return into a file\n"
    "  batch [--save DIR] [FILE]\n"
    "                       calculate one return per JSON line, answer per line\n"
    "  taxsim [--json] [FILE]\n"
    "                       1995 returns from research calculator CSV columns\n"
    "\n"
    "\"qf95 COMMAND --help\" describes one command.\n"
    "Exit status: 0 done, 1 damaged file or failed check, 2 wrong arguments or\n"
    "invalid input (the return file is then left as it was).\n";

const char kExport[] =
    "Usage: qf95 export NAME\n"
    "\n"
    "Writes the return NAME.T95 as JSON on standard output: every record by its\n"
    "form code and instance letter, its non-zero amounts by field number and its\n"
    "non-blank texts by position (from 0), each with the label its screen shows\n"
    "beside it, the form line where the screen has one, and whether the field is\n"
    "entered or computed. Records of forms whose screens are not built yet are\n"
    "written by raw field numbers and positions, without labels.\n";

const char kImport[] =
    "Usage: qf95 import FILE NAME\n"
    "\n"
    "Reads JSON as \"qf95 export\" writes it (labels, lines, lengths and the\n"
    "entered flags are optional and ignored) from FILE, or from standard input\n"
    "when FILE is \"-\", and writes its records into NAME.T95, creating the file\n"
    "when it does not exist. The records are entered as if typed on their\n"
    "screens: each screen's checks apply, with its messages, and the forms\n"
    "compute and post as they do there. Each record given replaces the record\n"
    "of the same key as a whole; other records are kept. An amount is a number\n"
    "in dollars (with cents where the field has them; in version 1 the stored\n"
    "integer), or a text typed as on the screen (\"1,234.50\"); texts must fit\n"
    "their fields. The first invalid value stops the import with a message\n"
    "naming the record, the field and the reason, and leaves NAME.T95 exactly\n"
    "as it was. A computed value given otherwise is named in a warning.\n";

const char kCalc[] =
    "Usage: qf95 calc NAME [--json]\n"
    "\n"
    "Runs the complete calculation on NAME.T95 without a screen, stores its\n"
    "results as qfil95 does, and prints the diagnostics and the main Form 1040\n"
    "lines (adjusted gross income, taxable income, tax, total tax, payments,\n"
    "refund or amount owed); with --json as JSON, with every line of Form 1040\n"
    "and the computed lines of the other forms (form, line, label, value).\n";

const char kCheck[] =
    "Usage: qf95 check NAME\n"
    "\n"
    "Reads every block of NAME.T95 and reports each problem it finds: check\n"
    "words that fail, a wrong length or header, index blocks out of order,\n"
    "index entries that point at missing or non-first sub-records, sub-record\n"
    "chains that break, loop or share blocks, a damaged free chain, and blocks\n"
    "that nothing reaches. The file is never changed. Exit status 0 when the\n"
    "file is sound, 1 otherwise.\n";

const char kPrint[] =
    "Usage: qf95 print NAME --text FILE | --pcl FILE | --pdf FILE | --png DIR\n"
    "\n"
    "Prints the full return NAME.T95 as qfil95's \"Full Tax Return\" does, into\n"
    "a file instead of onto a printer; the calculation must be current.\n"
    "  --text  the printout of a printer without control codes, every form\n"
    "          as full text\n"
    "  --pcl   the printout of an HP LaserJet: the graphic Form 1040 and the\n"
    "          other forms as text fitted to the sheet\n"
    "  --pdf   Letter pages: the graphic Form 1040 in vector text and rules,\n"
    "          every other form as its full-text printout\n"
    "  --png   the pages of --pdf as pictures DIR/page01.png, page02.png, ...\n";

const char kBatch[] =
    "Usage: qf95 batch [--save DIR] [FILE]\n"
    "\n"
    "Reads one return per line (JSON Lines) from FILE, or from standard input\n"
    "without it: each line holds what \"qf95 import\" reads, and may name the\n"
    "return with \"name\". Each return is entered through its screens and\n"
    "calculated, and answered by one JSON line on standard output: \"line\",\n"
    "\"name\", \"diagnostics\" and \"lines\" as \"qf95 calc --json\" gives them,\n"
    "or \"error\" for a line that was refused (also reported on standard\n"
    "error with its line number); the other lines go on. No return file is\n"
    "kept unless --save DIR keeps each as DIR/NAME.T95. Exit status 2 when a\n"
    "line was refused.\n";

const char kTaxsim[] =
    "Usage: qf95 taxsim [--json] [FILE]\n"
    "\n"
    "Reads CSV rows in the input columns of the research tax calculators\n"
    "(taxsimid, mstat, year, page, sage, depx, pwages, swages, ..., idtl) from\n"
    "FILE or standard input, tax year 1995 only, enters each row on this\n"
    "program's forms as a preparer would, calculates it, and writes a CSV row\n"
    "of the output columns (fiitax, fica, frate, ...; with idtl=2 also v10 to\n"
    "v28). --json writes the returns as qf95 batch reads them instead. The\n"
    "mapping is described in cli/README.md. An unknown column stops the run.\n";

}  // namespace

const char* ProgramUsage() { return kProgram; }

const char* CommandUsage(const std::string& command) {
  if (command == "export") return kExport;
  if (command == "import") return kImport;
  if (command == "calc") return kCalc;
  if (command == "check") return kCheck;
  if (command == "print") return kPrint;
  if (command == "batch") return kBatch;
  if (command == "taxsim") return kTaxsim;
  return "";
}

bool IsHelpArgument(const std::string& arg) { return arg == "--help" || arg == "-h"; }

int UsageError(const std::string& message) {
  std::fprintf(stderr, "qf95: %s\nTry \"qf95 --help\".\n", message.c_str());
  return kExitUsage;
}
