// Runs the program as a child process with QFIL95_SCRIPT and QFIL95_DUMP
// pointing at files in a scratch directory, then parses the dumps.
#include "e2e/harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace e2e {

unsigned Screen::Attr(int column, int row) const {
  return std::stoul(attrs.at(row).substr(column * 2, 2), nullptr, 16);
}

bool Screen::Contains(const std::string& needle) const {
  for (const auto& row : text)
    if (row.find(needle) != std::string::npos) return true;
  return false;
}

std::string Screen::AmountAfter(const std::string& label) const {
  for (const auto& row : text)
    if (row.find(label) != std::string::npos) {
      size_t end = row.find_last_not_of(' ');
      size_t start = row.find_last_of(' ', end);
      return row.substr(start + 1, end - start);
    }
  return "?";
}

std::string ProgramPath() { return std::string(QFIL_BINARY_DIR) + "/qfil95"; }

std::string MakeDataDir() {
  std::string tmpl = (fs::temp_directory_path() / "qfil95-e2e-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  fs::path shipped = fs::path(QFIL_BINARY_DIR) / "data";
  if (fs::exists(shipped))
    for (const auto& entry : fs::directory_iterator(shipped))
      fs::copy_file(entry.path(), fs::path(tmpl) / entry.path().filename());
  return tmpl;
}

static std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

static std::vector<Screen> ParseDumps(const std::string& data) {
  std::vector<Screen> screens;
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < data.size()) {
    size_t nl = data.find('\n', pos);
    if (nl == std::string::npos) nl = data.size();
    lines.push_back(data.substr(pos, nl - pos));
    pos = nl + 1;
  }
  for (size_t i = 0; i + 52 <= lines.size();) {
    Screen s;
    for (int r = 0; r < 25; ++r) s.text.push_back(lines[i + r]);
    for (int r = 0; r < 25; ++r) s.attrs.push_back(lines[i + 25 + r]);
    std::istringstream cursor(lines[i + 50]);
    std::string word;
    cursor >> word >> s.cursorColumn >> s.cursorRow >> std::hex >> s.cursorShape;
    screens.push_back(std::move(s));
    i += 52;  // 25 + 25 + cursor + "----"
  }
  return screens;
}

Result Run(const std::string& script, const std::vector<std::string>& args, const std::string& dirIn,
           const std::string& programIn) {
  std::string dir = dirIn.empty() ? MakeDataDir() : dirIn;
  std::string program = programIn.empty() ? ProgramPath() : programIn;
  std::string scratch = (fs::temp_directory_path() / "qfil95-run-XXXXXX").string();
  if (!mkdtemp(scratch.data())) throw std::runtime_error("mkdtemp failed");
  fs::path scriptFile = fs::path(scratch) / "script";
  fs::path dumpFile = fs::path(scratch) / "dump";
  fs::path errFile = fs::path(scratch) / "stderr";
  fs::path outFile = fs::path(scratch) / "stdout";
  std::ofstream(scriptFile, std::ios::binary) << script;

  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    setenv("QFIL95_SCRIPT", scriptFile.c_str(), 1);
    setenv("QFIL95_DUMP", dumpFile.c_str(), 1);
    if (!std::getenv("QFIL95_CLOCK")) setenv("QFIL95_CLOCK", "1996-04-10 09:30", 1);
    if (!freopen(errFile.c_str(), "w", stderr)) _exit(127);
    if (!freopen(outFile.c_str(), "w", stdout)) _exit(127);
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  Result result;
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  result.screens = ParseDumps(ReadFile(dumpFile));
  result.errors = ReadFile(errFile);
  result.output = ReadFile(outFile);
  fs::remove_all(scratch);
  return result;
}

}  // namespace e2e
