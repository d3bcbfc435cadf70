// ChoosePrintDestination: printer, screen or file (overwrite or append),
// with the file's name resolved through TXPRINT.
#include "print/print_destination.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "print/print_output.h"
#include "storage/options.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

constexpr int kFileNameLength = 20;
char g_excluded = ' ';

int DestinationAnswer(int column, int row) {
  for (;;) {
    GotoXY(column, row);
    uint16_t key = GetEvent();
    if (key >= 'a' && key <= 'z') key = static_cast<uint16_t>(key - 32);
    if (key == kKeyEsc) return 0;
    if (key != static_cast<unsigned char>(g_excluded) && (key == 'S' || key == 'P' || key == 'O' || key == 'A'))
      return key;
    Beep();
  }
}

// File names keep the case they are typed in: this system's names are
// case-sensitive.
int FileNameAnswer(int column, int row) {
  EditText(column, row, g_inputBuffer, kFileNameLength, kPromptTerminators, "");
  return g_lastKey;
}

std::string Trimmed(const char* text) {
  std::string s = text;
  size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsPortName(const std::string& name) {
  std::string upper;
  for (char c : name) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  return upper == "PRN" || upper == "LPT1" || upper == "LPT2" || upper == "LPT3";
}

bool CantOpen(const std::string& path) {
  ErrorBoxF("CAN'T OPEN PRINT FILE \"%.50s\"", path.c_str());
  return false;
}

// The file prompt and its questions; true with the output open.
bool ChooseFile(bool append) {
  g_inputBuffer[0] = 0;
  int key = PromptBox(14, nullptr, "FILE NAME (or ESC):", kFileNameLength, FileNameAnswer);
  std::string name = Trimmed(g_inputBuffer);
  if (key == kKeyEsc || name.empty()) return false;
  const char* mode = append ? "ab" : "wb";
  if (IsPortName(name)) return OpenPrintOutput(name.c_str(), mode) || CantOpen(name);
  std::string path = ResolvePrintFileName(name);
  if (IsDirectory(path)) return CantOpen(path);
  char question[96];
  if (!append && Exists(path)) {
    std::snprintf(question, sizeof question, "\"%.50s\" EXISTS, OVERWRITE", path.c_str());
    if (!YesNo(14, question)) return false;
  } else if (append && !Exists(path)) {
    std::snprintf(question, sizeof question, "CREATE FILE \"%.50s\"", path.c_str());
    if (!YesNo(14, question)) return false;
  }
  return OpenPrintOutput(path.c_str(), mode) || CantOpen(path);
}

}  // namespace

std::string ResolvePrintFileName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':')) return name;
  const char* list = std::getenv("TXPRINT");
  if (!list || !*list) return name;
  std::string dirs = list;
  if (dirs[0] == ';') dirs.erase(0, 1);
  std::string last;
  size_t at = 0;
  while (at <= dirs.size()) {
    size_t end = dirs.find(';', at);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(at, end - at);
    at = end + 1;
    if (dir.empty()) continue;
    if (dir.back() != '/' && dir.back() != '\\') dir += '/';
    last = dir + name;
    if (Exists(last)) return last;
  }
  return last.empty() ? name : last;
}

PrintDestination ChoosePrintDestination(char excluded) {
  AbandonPrintOutput();  // nothing of an earlier run stays: its file, its failure
  g_excluded = excluded;
  char title[80];
  int nameLength = kPrinterNameLength;
  while (nameLength > 0 && (g_options.printerName[nameLength - 1] == ' ' || g_options.printerName[nameLength - 1] == 0))
    --nameLength;
  std::snprintf(title, sizeof title, "Printer type selected: %.*s", nameLength, g_options.printerName);
  char text[80];
  std::snprintf(text, sizeof text, "Select: |Printer,%s File-|Overwrite, File-|Append",
                excluded == 'S' ? "" : " |Screen,");
  int choice = PromptBox(9, title, text, 1, DestinationAnswer);
  PrintDestination chosen = kDestinationNone;
  switch (choice) {
    case 'S':
      chosen = kDestinationScreen;
      break;
    case 'P': {
      char device[5] = "LPT1";
      char digit = g_options.printerPort;
      device[3] = digit >= '1' && digit <= '3' ? digit : '1';
      if (OpenPrintOutput(device, "wb")) chosen = kDestinationPrinter;
      break;
    }
    case 'O':
    case 'A':
      if (ChooseFile(choice == 'A')) chosen = kDestinationFile;
      break;
    default:
      break;
  }
  if (chosen != kDestinationNone) g_printRun.stopped = false;
  return chosen;
}
