// qf95 batch [--save DIR] [FILE]: many returns in one process. Each line of
// FILE (standard input without it) is one return in the JSON of qf95
// import, with an optional "name"; each is entered through its screens,
// calculated, and answered by one line of JSON on standard output: its
// line number, name, diagnostics and every line of its forms (as calc
// --json gives them), or the reason the line was refused. A bad line does
// not stop the others. The returns live in memory (the storage's file
// routines replaced by ones that keep each file's bytes in a buffer) and
// are dropped after each line, unless --save DIR keeps each as
// DIR/NAME.T95. The answer is written as it is read from the return, with
// no document built in between.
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
#include "cli/json_writer.h"
#include "cli/return_lines.h"
#include "cli/return_name.h"
#include "cli/usage.h"
#include "forms/complete_calculation.h"
#include "forms/diagnostics.h"
#include "storage/block_file.h"
#include "storage/file_layer.h"
#include "storage/file_ops_memory.h"
#include "storage/preparer.h"
#include "utility/taxpayer.h"

using Json = nlohmann::ordered_json;

namespace {

// The name a line gives, or "L" and its line number.
bool LineName(const Json& root, long line, std::string* name, std::string* error) {
  *name = "L" + std::to_string(line);
  if (!root.is_object()) return true;  // the parse reports it
  auto it = root.find("name");
  if (it == root.end()) return true;
  if (!it->is_string() || !ReturnNameOk(it->get_ref<const std::string&>())) {
    *error = "\"name\" must be a return name: one to eight letters, digits or \"_\"";
    return false;
  }
  *name = it->get<std::string>();
  return true;
}

// The images entered into `file` (created afresh) and calculated in one
// save; the return stays open for its lines. False with the reason, the
// file gone.
bool EnterAndCalculate(const std::vector<RecordImage>& images, const std::string& file, int* count,
                       std::vector<std::string>* warnings, std::string* error) {
  // A return already there is replaced, unless another program has it open.
  struct stat st;
  if (Files().pathStatus(file.c_str(), &st) == 0) {
    if (!blkOpen(file.c_str(), 0) && g_blockFile.problem == FileProblem::kInUse) {
      *error = file + ": RETURN IS IN USE";
      return false;
    }
    blkClose();
  }
  Files().remove(file.c_str());
  if (!blkOpen(file.c_str(), 1)) {
    *error = "can't create " + file + ": " + std::strerror(errno);
    return false;
  }
  blkBegin();
  EnteredRecords entered = EnterImages(images);
  if (!entered.ok) {
    blkClose();
    Files().remove(file.c_str());
    *error = entered.error;
    return false;
  }
  GetTpr();
  // No screen shows the diagnostics as they are raised: the answer lists them.
  SetDiagnosticsPainted(false);
  *count = CompleteCalculation();
  SetDiagnosticsPainted(true);
  blkCommit();
  *warnings = std::move(entered.warnings);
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

bool CalculateReturn(const std::string& text, const std::string& file, Json* out, std::string* error) {
  Json root;
  return ParseImportJson(text, &root, error) && CalculateReturn(root, file, out, error);
}

// One return: entered, calculated, answered. False with the reason.
bool CalculateReturn(const Json& root, const std::string& file, Json* out, std::string* error) {
  std::vector<RecordImage> images;
  if (!ParseImport(root, &images, error, {"name"})) return false;
  int count = 0;
  std::vector<std::string> warnings;
  if (!EnterAndCalculate(images, file, &count, &warnings, error)) return false;
  Json diagnostics = Json::array();
  for (int i = 0; i < count; ++i)
    diagnostics.push_back({{"code", DiagnosticAt(i)}, {"message", DiagnosticMessage(DiagnosticAt(i))}});
  (*out)["diagnostics"] = std::move(diagnostics);
  if (!warnings.empty()) (*out)["warnings"] = warnings;
  (*out)["lines"] = ReturnLines();
  blkClose();
  return true;
}

bool BatchAnswer(const std::string& text, long number, const std::string& dir, std::string* answer,
                 std::string* error) {
  answer->clear();
  JsonWriter out(answer);
  out.BeginObject();
  out.Key("line");
  out.Integer(number);
  Json root;
  std::string name;
  bool parsed = ParseImportJson(text, &root, error);
  bool ok = LineName(root, number, &name, error) && parsed;
  out.Key("name");
  out.String(name);
  std::vector<RecordImage> images;
  int count = 0;
  std::vector<std::string> warnings;
  const std::string file = (dir.empty() ? "" : dir + "/") + ReturnFileName(name);
  ok = ok && ParseImport(root, &images, error, {"name"}) &&
       EnterAndCalculate(images, file, &count, &warnings, error);
  if (!ok) {
    out.Key("error");
    out.String(*error);
    out.EndObject();
    return false;
  }
  out.Key("diagnostics");
  out.BeginArray();
  for (int i = 0; i < count; ++i) {
    out.BeginObject();
    out.Key("code");
    out.Integer(DiagnosticAt(i));
    out.Key("message");
    out.String(DiagnosticMessage(DiagnosticAt(i)));
    out.EndObject();
  }
  out.EndArray();
  if (!warnings.empty()) {
    out.Key("warnings");
    out.BeginArray();
    for (const std::string& w : warnings) out.String(w);
    out.EndArray();
  }
  out.Key("lines");
  WriteReturnLines(&out);
  out.EndObject();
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
  // The taxpayer screen looks a preparer's number up in the preparer file
  // where the program's data files are; the returns are kept apart from it.
  if (access("TPREP.DAT", F_OK) == 0) OpenPrp();
  // Without --save the returns never reach the disk.
  const FileOps* files = saveDir.empty() ? SetFileOps(&kMemoryFileOps) : nullptr;
  int bad = 0;
  long number = 0;
  std::string text, answer;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    std::string error;
    if (!BatchAnswer(text, number, saveDir, &answer, &error)) {
      ++bad;
      std::fprintf(stderr, "qf95: batch: line %ld: %s\n", number, error.c_str());
    }
    if (saveDir.empty()) MemoryFilesClear();
    answer.push_back('\n');
    std::fwrite(answer.data(), 1, answer.size(), stdout);
  }
  if (saveDir.empty()) SetFileOps(files);
  if (std::fflush(stdout) != 0) return kExitProblem;
  return bad > 0 ? kExitUsage : kExitOk;
}
