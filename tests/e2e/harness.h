// End-to-end harness: runs the real qfil95 program with the headless backend
// on a scripted session in a data directory, and hands back every screen the
// script dumped (the last one when the script ran out), the exit status and
// what the program wrote on standard error.
#pragma once
#include <string>
#include <vector>

namespace e2e {

struct Screen {
  std::vector<std::string> text;   // 25 rows of 80 code-page-437 bytes
  std::vector<std::string> attrs;  // 25 rows of 160 hex digits
  int cursorColumn = 0, cursorRow = 0;
  unsigned cursorShape = 0;

  const std::string& Row(int row) const { return text.at(row); }
  unsigned Attr(int column, int row) const;
  // True when `needle` occurs anywhere on the screen.
  bool Contains(const std::string& needle) const;
  // The amount at the right end of the first row that holds `label`; "?"
  // when no row holds it.
  std::string AmountAfter(const std::string& label) const;
};

struct Result {
  int status = -1;          // exit status; 124 = the script ran out
  std::vector<Screen> screens;
  std::string errors;       // standard error
  std::string output;       // standard output
  const Screen& Last() const { return screens.back(); }
};

// A fresh data directory holding the shipped data files (when built).
std::string MakeDataDir();

// Runs `program` (default: the stamped qfil95 in the build tree) in `dir`
// with `args`, feeding `script`.
Result Run(const std::string& script, const std::vector<std::string>& args = {},
           const std::string& dir = "", const std::string& program = "");

std::string ProgramPath();

}  // namespace e2e
