// One return calculated from its JSON, as qf95 taxsim runs it: written
// into `file` (created afresh, in the file routines in use), entered
// through its screens, calculated; `out` receives "diagnostics", "lines"
// and any "warnings", the document a batch answer writes directly.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

bool CalculateReturn(const std::string& json, const std::string& file, nlohmann::ordered_json* out,
                     std::string* error);
// The same from the JSON already read.
bool CalculateReturn(const nlohmann::ordered_json& root, const std::string& file, nlohmann::ordered_json* out,
                     std::string* error);
// One line of qf95 batch answered: `answer` receives its JSON, without the
// newline (the line number, the name, then the diagnostics, warnings and
// lines, or the error). The return is made as DIR/NAME.T95 (NAME.T95 when
// `dir` is empty) in the file routines in use and left there. False when
// the line is refused, with the reason in `error`.
bool BatchAnswer(const std::string& text, long number, const std::string& dir, std::string* answer,
                 std::string* error);
// A private scratch directory for returns kept on disk (under /dev/shm
// where there is one), "" when none can be made.
std::string ScratchDirectory();
