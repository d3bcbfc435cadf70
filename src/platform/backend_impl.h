// Private contract between the machine services (video, keyboard, mouse,
// system) and the backend that stands in for the hardware. Exactly one
// backend is active; before any is started it is the headless one with an
// empty script.
#pragma once
#include <cstdint>

namespace plat::detail {

// How hard the keyboard asks the backend for input when its ring is empty.
enum class Pump {
  kPeek,  // a quick look (key check in a busy loop): never waits
  kIdle,  // the program is polling keyboard and mouse while it waits for input
  kWait,  // the program waits for a key
};

struct Backend {
  bool mouse;                 // a pointing device is there
  void (*present)();          // shows the cell array
  void (*pump)(Pump how);     // takes input into the keyboard ring and the mouse
  void (*mousePoll)();        // the program is asking the mouse driver for presses
  void (*stop)();             // restores the device (idempotent)
};

void Install(const Backend* backend);
const Backend& Active();

// Keyboard ring internals used by the backends.
void ClearKeys();
bool KeysFull();
bool KeysWaiting();
// Delivers a decoded key: Ctrl-C (character 3) becomes a break while a break
// routine is installed; everything else goes into the ring.
void DeliverKey(uint16_t code);
// Mouse driver reads mark the program's wait loop (keyboard, mouse, keyboard).
void NoteMousePoll();
void ResetMouse();
void ResetVideo();
void ResetSystem();

// Forgets the signals recorded and not yet acted on (each system's own).
void ResetSignals();
// Acts on signals recorded since the last poll (termination, SIGINT break).
void ServiceSignals();
// Installs the SIGTERM/SIGHUP/SIGINT recorders; with `restore`, also the
// fatal-signal handlers that call it (it must be async-signal-safe) and
// re-raise.
void InstallSignalHandlers(void (*restore)());
// Ends the process in order: sets the terminate status, calls the terminate
// routine if one is set, otherwise stops the backend and exits with status.
[[noreturn]] void Terminate(int status);

}  // namespace plat::detail

namespace plat::detail {

// The headless backend (also the one in force before any backend starts).
const Backend& HeadlessBackend();
// Real program: the headless backend on the script in file `path`, dumps to
// QFIL95_DUMP (or standard error). False, with a message, when unreadable.
bool StartHeadlessFromFile(const char* path);
// The tty backend on the process's terminal. False, with a message, when
// there is no usable terminal.
bool StartTty();
// True when the tty backend is drawing on the terminal that `fd` writes to.
bool TtyDrawsOn(int fd);

}  // namespace plat::detail
