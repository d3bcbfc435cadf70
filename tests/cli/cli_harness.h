// Runs the real qf95 as a child process in a directory, with an optional
// standard input, and hands back its exit status and what it wrote. A run
// that does not end within the time limit is killed and reported as 137,
// so a qf95 that hangs fails its test instead of stalling the suite.
#pragma once
#include <string>
#include <vector>

namespace cli {

struct Run {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

std::string Qf95Path();
Run Qf95(const std::vector<std::string>& args, const std::string& dir, const std::string& input = "");

// A fresh scratch directory, and the bytes of a file (empty when missing).
std::string MakeScratchDir();
std::string FileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// The names in a directory, sorted.
std::vector<std::string> DirectoryNames(const std::string& dir);

}  // namespace cli
