// The BIOS printer service (interrupt 17h) for ports 0-2 (LPT1-LPT3). Each
// port is mapped by the environment to where the printer really is:
//
//   QFIL95_LPT1, QFIL95_LPT2, QFIL95_LPT3
//     unset, empty or "lp"   the system spooler: `lp -o raw`, one job per run
//     "lp:QUEUE"             the spooler's queue QUEUE: `lp -d QUEUE -o raw`
//     anything else          a path: a device file (/dev/usb/lp0) or a file,
//                            written to (a file is appended to)
//   QFIL95_LP                the spooler program (default "lp", found on PATH)
//
// The spooler is run directly, never through a shell. The bytes of one run
// are collected and handed to it as one job when the run ends.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

constexpr int kPrinterPorts = 3;

// Status bits as interrupt 17h reports them. Ready is not busy and selected
// with no paper-out: (status & kPrinterReadyMask) == kPrinterReady.
enum : uint8_t {
  kPrinterTimeout = 0x01, kPrinterIoError = 0x08, kPrinterSelected = 0x10,
  kPrinterPaperOut = 0x20, kPrinterNotBusy = 0x80,
  kPrinterReadyMask = 0xB0, kPrinterReady = 0x90,
};

// 02h: the port's status. A port that cannot be reached (device not there,
// spooler failing) reports not ready; PrinterProblem says why.
uint8_t PrinterStatus(int port);
// 00h: prints one byte; the status afterwards, with the timeout bit when the
// byte was not taken.
uint8_t PrinterPrint(int port, uint8_t byte);
// Ends the run's output on the port: hands a spooler job to the spooler
// and reports ready once the spooler has taken it (busy while it runs, not
// ready when it failed: calling again retries). A device or file is closed.
uint8_t PrinterEndJob(int port);
// Drops the run's output that has not been handed on (a spooler job not yet
// taken, a spooler still running) and closes the port.
void PrinterDiscardJob(int port);
// Why the port is not ready, in upper case for the message line; empty when
// it is ready.
std::string PrinterProblem(int port);

}  // namespace plat
