// Printer ports on this system: a device or file written byte by byte, or
// the spooler, whose job collects in a temporary file and goes to `lp` when
// the run ends.
#include "platform/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace plat {

namespace {

struct Port {
  bool spool = false;
  std::string target;  // the device or file path, or the spooler's queue
  int fd = -1;         // device or file
  std::FILE* job = nullptr;  // the spooler job being collected
  pid_t spooler = -1;        // the spooler taking the job
  int spoolerErrors = -1;    // read end of its standard error
  std::string spoolerSaid;
  std::string problem;
};

Port g_ports[kPrinterPorts];

bool ValidPort(int port) { return port >= 0 && port < kPrinterPorts; }

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Reads the port's mapping afresh while nothing is open on it, so that a
// change of the environment takes effect at the next run.
void Configure(int port, Port& p) {
  if (p.fd >= 0 || p.job || p.spooler > 0) return;
  char name[24];
  std::snprintf(name, sizeof name, "QFIL95_LPT%d", port + 1);
  const char* value = std::getenv(name);
  std::string v = value ? value : "";
  if (v.empty() || v == "lp") {
    p.spool = true;
    p.target.clear();
  } else if (v.rfind("lp:", 0) == 0) {
    p.spool = true;
    p.target = v.substr(3);
  } else {
    p.spool = false;
    p.target = v;
  }
}

std::string Reason(const std::string& what) {
  return Upper(what + ": " + std::strerror(errno));
}

bool OpenDevice(Port& p) {
  if (p.fd >= 0) return true;
  int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  // A missing device is not ready; never create a file among the devices.
  if (p.target.rfind("/dev/", 0) != 0) flags |= O_CREAT;
  p.fd = ::open(p.target.c_str(), flags, 0666);
  if (p.fd < 0) {
    p.problem = Reason("CAN'T OPEN " + p.target);
    return false;
  }
  struct stat st;
  if (fstat(p.fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(p.fd);
    p.fd = -1;
    p.problem = Upper("CAN'T OPEN " + p.target + ": IS A DIRECTORY");
    return false;
  }
  p.problem.clear();
  return true;
}

void CloseDevice(Port& p) {
  if (p.fd >= 0) ::close(p.fd);
  p.fd = -1;
}

// Collects what the spooler wrote on its standard error, for the message.
void DrainSpoolerErrors(Port& p) {
  if (p.spoolerErrors < 0) return;
  char buffer[256];
  for (;;) {
    ssize_t n = ::read(p.spoolerErrors, buffer, sizeof buffer);
    if (n <= 0) break;
    if (p.spoolerSaid.size() < 200) p.spoolerSaid.append(buffer, static_cast<size_t>(n));
  }
}

void CloseSpoolerErrors(Port& p) {
  if (p.spoolerErrors >= 0) ::close(p.spoolerErrors);
  p.spoolerErrors = -1;
}

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// Starts the spooler on the collected job: its standard input is the job,
// its output is dropped, its errors are kept for the message.
bool StartSpooler(Port& p) {
  std::fflush(p.job);
  int jobFd = fileno(p.job);
  if (::lseek(jobFd, 0, SEEK_SET) != 0) {
    p.problem = Reason("SPOOL FILE");
    return false;
  }
  int errors[2];
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    p.problem = Reason("SPOOLER");
    return false;
  }
  const char* program = std::getenv("QFIL95_LP");
  if (!program || !*program) program = "lp";
  std::vector<std::string> args = {program};
  if (!p.target.empty()) {
    args.push_back("-d");
    args.push_back(p.target);
  }
  args.push_back("-o");
  args.push_back("raw");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, jobFd, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(errors[1]);
  if (rc != 0) {
    ::close(errors[0]);
    errno = rc;
    p.problem = Reason(std::string("CAN'T RUN ") + program);
    return false;
  }
  ::fcntl(errors[0], F_SETFL, O_NONBLOCK);
  p.spooler = pid;
  p.spoolerErrors = errors[0];
  p.spoolerSaid.clear();
  return true;
}

void DropJob(Port& p) {
  if (p.spooler > 0) {
    ::kill(p.spooler, SIGTERM);
    ::waitpid(p.spooler, nullptr, 0);
    p.spooler = -1;
  }
  CloseSpoolerErrors(p);
  if (p.job) std::fclose(p.job);
  p.job = nullptr;
}

}  // namespace

uint8_t PrinterStatus(int port) {
  if (!ValidPort(port)) return kPrinterTimeout | kPrinterIoError;
  Port& p = g_ports[port];
  Configure(port, p);
  if (p.spool) {
    if (!p.job) {
      p.job = std::tmpfile();
      if (!p.job) {
        p.problem = Reason("SPOOL FILE");
        return kPrinterIoError;
      }
    }
    p.problem.clear();
    return kPrinterReady;
  }
  if (!OpenDevice(p)) return kPrinterIoError;
  pollfd pf{p.fd, POLLOUT, 0};
  if (::poll(&pf, 1, 0) == 1 && (pf.revents & POLLOUT)) {
    p.problem.clear();
    return kPrinterReady;
  }
  if (pf.revents & (POLLERR | POLLHUP)) {
    CloseDevice(p);
    p.problem = Upper("PRINTER " + p.target + " DOES NOT ANSWER");
    return kPrinterIoError;
  }
  p.problem = "PRINTER BUSY";
  return kPrinterSelected;
}

uint8_t PrinterPrint(int port, uint8_t byte) {
  if (!ValidPort(port)) return kPrinterTimeout | kPrinterIoError;
  Port& p = g_ports[port];
  if (p.spool) {
    if (!p.job || std::fputc(byte, p.job) == EOF) {
      p.problem = Reason("SPOOL FILE");
      return kPrinterTimeout | kPrinterIoError;
    }
    return kPrinterReady;
  }
  if (p.fd < 0 && !OpenDevice(p)) return kPrinterTimeout | kPrinterIoError;
  ssize_t n = ::write(p.fd, &byte, 1);
  if (n == 1) return kPrinterReady;
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
    p.problem = "PRINTER BUSY";
    return kPrinterTimeout | kPrinterSelected;
  }
  p.problem = Reason("CAN'T WRITE " + p.target);
  CloseDevice(p);  // opened again at the next try
  return kPrinterTimeout | kPrinterIoError;
}

uint8_t PrinterEndJob(int port) {
  if (!ValidPort(port)) return kPrinterReady;
  Port& p = g_ports[port];
  if (!p.spool) {
    CloseDevice(p);
    return kPrinterReady;
  }
  if (!p.job) return kPrinterReady;
  if (p.spooler <= 0 && !StartSpooler(p)) return kPrinterIoError;
  DrainSpoolerErrors(p);
  int status = 0;
  pid_t done = ::waitpid(p.spooler, &status, WNOHANG);
  if (done == 0) {
    p.problem = "SPOOLER BUSY";
    return kPrinterSelected;
  }
  p.spooler = -1;
  DrainSpoolerErrors(p);
  CloseSpoolerErrors(p);
  if (done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    std::fclose(p.job);
    p.job = nullptr;
    p.problem.clear();
    return kPrinterReady;
  }
  std::string said = FirstLine(p.spoolerSaid);
  if (said.empty())
    said = done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "SPOOLER NOT FOUND"
                                                                     : "SPOOLER FAILED";
  p.problem = Upper(said);
  return kPrinterIoError;
}

void PrinterDiscardJob(int port) {
  if (!ValidPort(port)) return;
  Port& p = g_ports[port];
  DropJob(p);
  CloseDevice(p);
  p.problem.clear();
}

std::string PrinterProblem(int port) {
  if (!ValidPort(port)) return "NO SUCH PRINTER PORT";
  return g_ports[port].problem;
}

}  // namespace plat
