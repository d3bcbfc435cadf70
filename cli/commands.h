// The commands of qf95; each takes the arguments after its name and returns
// the exit status.
#pragma once
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

int ExportCommand(const Arguments& args);
int ImportCommand(const Arguments& args);
int CalcCommand(const Arguments& args);
int CheckCommand(const Arguments& args);
int PrintCommand(const Arguments& args);
int BatchCommand(const Arguments& args);
int TaxsimCommand(const Arguments& args);
