// One return calculated from its JSON, as qf95 batch and qf95 taxsim run
// it: written into `file` (created afresh), entered through its screens,
// calculated; `out` receives "diagnostics", "lines" and any "warnings".
#pragma once
#include <string>

#include <nlohmann/json.hpp>

bool CalculateReturn(const std::string& json, const std::string& file, nlohmann::ordered_json* out,
                     std::string* error);
// A private scratch directory for such files (under /dev/shm where there is
// one), "" when none can be made.
std::string ScratchDirectory();
