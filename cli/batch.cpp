// qf95 batch [--save DIR] [FILE]: many returns in one process. Each line of
// FILE (standard input without it) is one return in the JSON of qf95
// import, with an optional "name"; each is entered through its screens,
// calculated, and answered by one line of JSON on standard output: its
// line number, name, diagnostics and every line of its forms (as calc
// --json gives them), or the reason the line was refused. A bad line does
// not stop the others. The returns live in a private scratch directory
// (in memory where /dev/shm is) and are removed after each line, unless
// --save DIR keeps each as DIR/NAME.T95.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/calculate_return.h"
#include "cli/commands.h"
#include "cli/import_records.h"
#include "cli/return_lines.h"
#include "cli/return_name.h"
#include "cli/usage.h"
#include "forms/complete_calculation.h"
#include "forms/diagnostics.h"
#include "storage/block_file.h"
#include "utility/taxpayer.h"

using Json = nlohmann::ordered_json;

namespace {

// The name a line gives, or "L" and its line number.
bool LineName(const std::string& text, long line, std::string* name, std::string* error) {
  *name = "L" + std::to_string(line);
  Json root = Json::parse(text, nullptr, false);
  if (!root.is_object()) return true;  // the parse reports it
  auto it = root.find("name");
  if (it == root.end()) return true;
  if (!it->is_string() || !ReturnNameOk(it->get<std::string>())) {
    *error = "\"name\" must be a return name: one to eight letters, digits or \"_\"";
    return false;
  }
  *name = it->get<std::string>();
  return true;
}

}  // namespace

std::string ScratchDirectory() {
  struct stat st;
  std::string base = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "";
  if (base.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    base = tmp && *tmp ? tmp : "/tmp";
  }
  std::string dir = base + "/qf95-batch-XXXXXX";
  if (mkdtemp(dir.data()) == nullptr) return "";
  return dir;
}

// One return: entered, calculated, answered. False with the reason.
bool CalculateReturn(const std::string& text, const std::string& file, Json* out, std::string* error) {
  std::vector<RecordImage> images;
  if (!ParseImport(text, &images, error, {"name"})) return false;
  unlink(file.c_str());
  if (!blkOpen(file.c_str(), 1)) {
    *error = "can't create " + file + ": " + std::strerror(errno);
    return false;
  }
  blkBegin();
  EnteredRecords entered = EnterImages(images);
  if (!entered.ok) {
    blkClose();
    unlink(file.c_str());
    *error = entered.error;
    return false;
  }
  GetTpr();
  int count = CompleteCalculation();
  blkCommit();
  Json diagnostics = Json::array();
  for (int i = 0; i < count; ++i)
    diagnostics.push_back({{"code", DiagnosticAt(i)}, {"message", DiagnosticMessage(DiagnosticAt(i))}});
  (*out)["diagnostics"] = std::move(diagnostics);
  if (!entered.warnings.empty()) (*out)["warnings"] = entered.warnings;
  (*out)["lines"] = ReturnLines();
  blkClose();
  return true;
}

int BatchCommand(const Arguments& args) {
  if (args.size() == 1 && IsHelpArgument(args[0])) {
    std::fputs(CommandUsage("batch"), stdout);
    return kExitOk;
  }
  std::string saveDir, path;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--save") {
      if (i + 1 >= args.size()) return UsageError("batch: --save needs a directory");
      saveDir = args[++i];
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      return UsageError("batch: unknown option \"" + args[i] + "\"");
    } else if (path.empty()) {
      path = args[i];
    } else {
      return UsageError("batch: give at most one file: qf95 batch [--save DIR] [FILE]");
    }
  }
  struct stat st;
  if (!saveDir.empty() && (stat(saveDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
    return UsageError("batch: " + saveDir + " is not a directory");
  std::ifstream file;
  if (!path.empty() && path != "-") {
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      std::fprintf(stderr, "qf95: batch: can't read %s\n", path.c_str());
      return kExitUsage;
    }
    file.open(path, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "qf95: batch: can't read %s: %s\n", path.c_str(), std::strerror(errno));
      return kExitUsage;
    }
  }
  std::istream& in = file.is_open() ? static_cast<std::istream&>(file) : std::cin;
  std::string scratch = ScratchDirectory();
  if (scratch.empty()) {
    std::fprintf(stderr, "qf95: batch: can't make a scratch directory: %s\n", std::strerror(errno));
    return kExitProblem;
  }
  int bad = 0;
  long number = 0;
  std::string text;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    Json out;
    out["line"] = number;
    std::string name, error;
    bool ok = LineName(text, number, &name, &error);
    out["name"] = name;
    std::string where = (saveDir.empty() ? scratch : saveDir) + "/" + ReturnFileName(name);
    if (ok) ok = CalculateReturn(text, where, &out, &error);
    if (saveDir.empty()) unlink(where.c_str());
    if (!ok) {
      ++bad;
      out["error"] = error;
      std::fprintf(stderr, "qf95: batch: line %ld: %s\n", number, error.c_str());
    }
    std::fputs(out.dump().c_str(), stdout);
    std::fputc('\n', stdout);
  }
  rmdir(scratch.c_str());
  if (std::fflush(stdout) != 0) return kExitProblem;
  return bad > 0 ? kExitUsage : kExitOk;
}
