// Printer ports on Windows: LPT1-LPT3 as Windows sees them. Each port is
// mapped by QFIL95_LPT1 .. QFIL95_LPT3:
//   unset or empty     the port device of the same name (LPT1 ...)
//   \\server\printer   a printer share, written to as a device
//   anything else      a device name (LPT2, COM1) or a file, appended to
// Bytes are collected and written in blocks; the run's end writes the rest.
#ifdef _WIN32
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/printer_port.h"

namespace plat {

namespace {

constexpr size_t kBlock = 4096;

struct Port {
  std::string target;
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::string pending;
  std::string problem;
};

Port g_ports[kPrinterPorts];

bool ValidPort(int port) { return port >= 0 && port < kPrinterPorts; }

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A device rather than a file: never created, never appended to.
bool IsDevice(const std::string& target) {
  std::string name = Upper(target);
  if (name.rfind("\\\\", 0) == 0) return true;  // \\.\LPT1, \\server\share
  if (name.size() > 1 && name.back() == ':') name.pop_back();
  if (name == "PRN" || name == "AUX" || name == "NUL") return true;
  return name.size() == 4 && (name.rfind("LPT", 0) == 0 || name.rfind("COM", 0) == 0) &&
         name[3] >= '1' && name[3] <= '9';
}

std::string SystemReason(DWORD error) {
  char text[256] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                           text, sizeof text, nullptr);
  std::string reason(text, n);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ' ||
                             reason.back() == '.'))
    reason.pop_back();
  if (reason.empty()) reason = "ERROR " + std::to_string(error);
  return reason;
}

void Configure(int port, Port& p) {
  if (p.handle != INVALID_HANDLE_VALUE) return;
  char name[24];
  std::snprintf(name, sizeof name, "QFIL95_LPT%d", port + 1);
  const char* value = std::getenv(name);
  p.target = value && *value ? value : "LPT" + std::to_string(port + 1);
}

bool Open(Port& p) {
  if (p.handle != INVALID_HANDLE_VALUE) return true;
  bool device = IsDevice(p.target);
  HANDLE h = CreateFileA(p.target.c_str(), device ? GENERIC_WRITE : FILE_APPEND_DATA, FILE_SHARE_READ,
                         nullptr, device ? OPEN_EXISTING : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    p.problem = Upper("CAN'T OPEN " + p.target + ": " + SystemReason(GetLastError()));
    return false;
  }
  if (!device && GetFileType(h) == FILE_TYPE_DISK) {
    BY_HANDLE_FILE_INFORMATION info = {};
    if (GetFileInformationByHandle(h, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      CloseHandle(h);
      p.problem = Upper("CAN'T OPEN " + p.target + ": IS A DIRECTORY");
      return false;
    }
  }
  p.handle = h;
  p.problem.clear();
  return true;
}

bool Flush(Port& p) {
  while (!p.pending.empty()) {
    DWORD put = 0;
    if (!WriteFile(p.handle, p.pending.data(), static_cast<DWORD>(p.pending.size()), &put, nullptr) ||
        put == 0) {
      p.problem = Upper("CAN'T WRITE " + p.target + ": " + SystemReason(GetLastError()));
      return false;
    }
    p.pending.erase(0, put);
  }
  return true;
}

void Close(Port& p) {
  if (p.handle != INVALID_HANDLE_VALUE) CloseHandle(p.handle);
  p.handle = INVALID_HANDLE_VALUE;
  p.pending.clear();
}

}  // namespace

uint8_t PrinterStatus(int port) {
  if (!ValidPort(port)) return kPrinterTimeout | kPrinterIoError;
  Port& p = g_ports[port];
  Configure(port, p);
  if (!Open(p)) return kPrinterIoError;
  return kPrinterReady;
}

uint8_t PrinterPrint(int port, uint8_t byte) {
  if (!ValidPort(port)) return kPrinterTimeout | kPrinterIoError;
  Port& p = g_ports[port];
  Configure(port, p);
  if (!Open(p)) return kPrinterTimeout | kPrinterIoError;
  p.pending.push_back(static_cast<char>(byte));
  if (p.pending.size() >= kBlock && !Flush(p)) {
    Close(p);
    return kPrinterTimeout | kPrinterIoError;
  }
  return kPrinterReady;
}

uint8_t PrinterEndJob(int port) {
  if (!ValidPort(port)) return kPrinterIoError;
  Port& p = g_ports[port];
  if (p.handle == INVALID_HANDLE_VALUE) return p.problem.empty() ? kPrinterReady : kPrinterIoError;
  bool ok = Flush(p);
  Close(p);
  return ok ? kPrinterReady : kPrinterIoError;
}

void PrinterDiscardJob(int port) {
  if (!ValidPort(port)) return;
  Close(g_ports[port]);
}

std::string PrinterProblem(int port) {
  if (!ValidPort(port)) return "NO SUCH PRINTER PORT";
  return g_ports[port].problem;
}

}  // namespace plat

#endif  // _WIN32
