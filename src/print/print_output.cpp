// OpenPrintOutput, PutPrintByte and the end of a run's output.
#include "print/print_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/printer_port.h"
#include "print/print_state.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

struct Output {
  int port = -1;             // BIOS port 0-2
  std::FILE* file = nullptr;
  std::string target;        // the file that receives the printout
  std::string temp;          // the new file, renamed onto target at the end
  bool append = false;
  off_t appendedAt = 0;      // the size of an appended-to file at the start
  bool failed = false;
  std::string error;
  int sincePoll = 0;
};
Output g_out;

constexpr int kBytesBetweenBreakPolls = 1024;
constexpr int kQuietSpoolerPolls = 150;  // 3 seconds
const char kInProgress[] = "PRINTING NOW IN PROGRESS, CONTROL-BREAK TO STOP PRINTING";
const char kNotReady[] = "PRINTER NOT READY, CONTROL-BREAK TO STOP PRINTING";

bool SameText(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char x = *a >= 'a' && *a <= 'z' ? static_cast<char>(*a - 32) : *a;
    if (x != *b) return false;
  }
  return *a == 0 && *b == 0;
}

int PortOfName(const char* name) {
  if (SameText(name, "PRN") || SameText(name, "LPT1")) return 0;
  if (SameText(name, "LPT2")) return 1;
  if (SameText(name, "LPT3")) return 2;
  return -1;
}

// The directory part of a path, for a new file beside it.
std::string Folder(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Overwriting a regular file (or making a new one): a new file beside the
// target, with the target's permissions, renamed onto it at the end.
bool OpenReplacement(const std::string& name) {
  std::string target = name;
  struct stat st;
  bool exists = ::stat(name.c_str(), &st) == 0;
  if (exists) {
    char resolved[PATH_MAX];
    if (::realpath(name.c_str(), resolved)) target = resolved;  // keep a symbolic link
  }
  std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
  std::string temp = Folder(target) + "/." + base + ".printing-XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  if (exists) {
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
      // Only the owner's own files keep their owner; the mode is kept anyway.
    }
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  g_out.file = ::fdopen(fd, "wb");
  if (!g_out.file) {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  g_out.target = target;
  g_out.temp = temp;
  return true;
}

// A device, a pipe or a file appended to: written directly.
bool OpenDirect(const std::string& name, bool append) {
  // Not waiting at the open: a pipe that nobody reads cannot be opened.
  int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (append ? O_APPEND | O_CREAT : 0);
  int fd = ::open(name.c_str(), flags, 0666);
  if (fd < 0) return false;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  g_out.file = ::fdopen(fd, append ? "ab" : "wb");
  if (!g_out.file) {
    ::close(fd);
    return false;
  }
  g_out.target = name;
  g_out.append = append && S_ISREG(st.st_mode);
  g_out.appendedAt = g_out.append ? st.st_size : 0;
  return true;
}

void Fail(const char* what) {
  if (!g_out.failed) {
    g_out.error = std::string(what) + ": " + std::strerror(errno);
    for (char& c : g_out.error) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  g_out.failed = true;
  StopPrinting();
}

// While the printer is not ready the message line says so and row 22 says
// why; both are put back when the wait ends.
constexpr int kReasonRow = 22;
uint16_t g_reasonRowSaved[80];
bool g_waiting = false;

void WaitForPrinter(int port) {
  if (!g_waiting) {
    ReadCells(g_reasonRowSaved, 0, kReasonRow, 80);
    g_waiting = true;
  }
  std::string why = plat::PrinterProblem(port);
  char text[81];
  std::snprintf(text, sizeof text, "%-80.80s", why.empty() ? "THE PRINTER DOES NOT ANSWER" : why.c_str());
  GotoXY(0, kReasonRow);
  SetColour(kSlotNormal);
  PutString(text);
  if (std::strcmp(g_messageLine, kNotReady) != 0) MessageLine(kNotReady);
  int presses = 0;
  plat::MouseButtonPresses(0, &presses, nullptr, nullptr);  // a wait: input is taken in as it comes
  plat::BiosKeyWaiting();
  timespec pause{0, 50 * 1000 * 1000};
  nanosleep(&pause, nullptr);
}

void EndWait(const char* message) {
  if (!g_waiting) return;
  WriteCells(g_reasonRowSaved, 0, kReasonRow, 80);
  g_waiting = false;
  MessageLine(message);
}

void PutPortByte(int port, uint8_t byte) {
  for (;;) {
    uint8_t status = plat::PrinterStatus(port);
    if ((status & plat::kPrinterReadyMask) == plat::kPrinterReady &&
        !(plat::PrinterPrint(port, byte) & plat::kPrinterTimeout))
      break;
    if (PrintStopped()) break;
    WaitForPrinter(port);
  }
  EndWait(kInProgress);
  if (++g_out.sincePoll >= kBytesBetweenBreakPolls) {
    g_out.sincePoll = 0;
    plat::BiosKeyWaiting();
  }
}

void Reset() { g_out = Output{}; }

volatile bool g_endBreak = false;
void OnEndBreak() { g_endBreak = true; }

}  // namespace

bool OpenPrintOutput(const char* name, const char* mode) {
  AbandonPrintOutput();
  int port = PortOfName(name);
  if (port >= 0) {
    g_out.port = port;
    return true;
  }
  bool append = mode[0] == 'a';
  struct stat st;
  bool exists = ::stat(name, &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return false;
  if (append || (exists && !S_ISREG(st.st_mode))) return OpenDirect(name, append);
  return OpenReplacement(name);
}

int PrintOutputPort() { return g_out.port; }

void PutPrintByte(uint8_t byte) {
  if (g_out.port >= 0) return PutPortByte(g_out.port, byte);
  if (!g_out.file || g_out.failed) return;
  if (std::fputc(byte, g_out.file) == EOF) return Fail("CAN'T WRITE");
  if (++g_out.sincePoll >= kBytesBetweenBreakPolls) {
    g_out.sincePoll = 0;
    plat::BiosKeyWaiting();
  }
}

void PutPrintText(const char* text) {
  for (; *text; ++text) PutPrintByte(static_cast<uint8_t>(*text));
}

bool FlushPrintOutput() {
  if (!g_out.file || g_out.failed) return !g_out.failed;
  if (std::fflush(g_out.file) != 0) Fail("CAN'T WRITE");
  return !g_out.failed;
}

bool PrintOutputFailed() { return g_out.failed; }
const std::string& PrintOutputError() { return g_out.error; }

void ClosePrintOutput() {
  if (g_out.port >= 0) {
    // What was printed goes out even after a stop; Ctrl-Break while the
    // spooler is not ready drops the job.
    int port = g_out.port;
    g_endBreak = false;
    HookCtrlBreak(OnEndBreak);
    int quietPolls = kQuietSpoolerPolls;
    for (;;) {
      uint8_t status = plat::PrinterEndJob(port);
      if ((status & plat::kPrinterReadyMask) == plat::kPrinterReady) break;
      if (g_endBreak) {
        plat::PrinterDiscardJob(port);
        break;
      }
      if (status == plat::kPrinterSelected && quietPolls > 0) {
        // The spooler is taking the job: give it a moment before saying so.
        --quietPolls;
        plat::BiosKeyWaiting();
        timespec pause{0, 20 * 1000 * 1000};
        nanosleep(&pause, nullptr);
        continue;
      }
      WaitForPrinter(port);
    }
    UnhookCtrlBreak();
    EndWait("");
    Reset();
    return;
  }
  if (g_out.file) {
    if (std::fflush(g_out.file) != 0) Fail("CAN'T WRITE");
    if (!g_out.temp.empty() && !g_out.failed && ::fsync(fileno(g_out.file)) != 0) Fail("CAN'T WRITE");
    if (g_out.append && g_out.failed && ::ftruncate(fileno(g_out.file), g_out.appendedAt) != 0) {
      // The file stays as far as it was written.
    }
    if (std::fclose(g_out.file) != 0) Fail("CAN'T WRITE");
    g_out.file = nullptr;
    if (!g_out.temp.empty()) {
      if (g_out.failed) {
        ::unlink(g_out.temp.c_str());
      } else if (::rename(g_out.temp.c_str(), g_out.target.c_str()) != 0) {
        Fail("CAN'T REPLACE");
        ::unlink(g_out.temp.c_str());
      }
    }
  }
  bool failed = g_out.failed;
  std::string error = g_out.error;
  Reset();
  g_out.failed = failed;  // kept for the run's closing message
  g_out.error = error;
}

void AbandonPrintOutput() {
  if (g_out.port >= 0) plat::PrinterDiscardJob(g_out.port);
  if (g_out.file) std::fclose(g_out.file);
  if (!g_out.temp.empty()) ::unlink(g_out.temp.c_str());
  Reset();
}
