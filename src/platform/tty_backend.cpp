// The tty backend: the program's terminal through ncursesw. The screen is
// drawn whenever the program waits for input; input is decoded into BIOS
// codes and mouse presses. The terminal is restored at every way out: exit,
// termination signals (through the terminate path) and fatal signals.
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend_impl.h"
#include "platform/keycodes.h"
#include "platform/tty_backend.h"
#include "platform/tty_input.h"
#include "platform/tty_render.h"
#include "platform/video.h"

namespace plat::tty {

namespace {

// Milliseconds a wait loop's key check waits for input.
constexpr int kIdleWaitMs = 20;

struct Tty {
  Renderer renderer;
  Decoder decoder;
  std::FILE* in = nullptr;
  std::FILE* out = nullptr;
  int inFd = -1, outFd = -1;
  bool process = false;       // the process's own terminal (not a test's pty)
  bool mouse = false;
  bool savedTermios = false;
  struct termios termios = {};
  int bells = 0;
  // Bytes that put the terminal back, written by the fatal-signal handler.
  char restore[256] = {};
  size_t restoreLength = 0;
  bool metaEscape = false;
  bool endOfInput = false;    // a read after the terminal was given back found none
};

Tty& T() {
  static Tty tty;
  return tty;
}

void AppendRestore(const char* bytes) {
  Tty& t = T();
  if (!bytes || bytes == reinterpret_cast<char*>(-1)) return;
  size_t n = std::strlen(bytes);
  if (t.restoreLength + n >= sizeof t.restore) return;
  std::memcpy(t.restore + t.restoreLength, bytes, n);
  t.restoreLength += n;
}

// Async-signal-safe: only write() and tcsetattr().
void RestoreInSignal() {
  Tty& t = T();
  if (t.outFd >= 0 && t.restoreLength) {
    ssize_t ignored = write(t.outFd, t.restore, t.restoreLength);
    (void)ignored;
  }
  if (t.savedTermios) tcsetattr(t.inFd, TCSANOW, &t.termios);
}

void Present() {
  Tty& t = T();
  if (!t.renderer.IsOpen()) return;
  int column = 0, row = 0;
  uint16_t shape = 0;
  BiosGetCursor(&column, &row, &shape);
  t.renderer.Draw(VideoBuffer(), column, row, shape);
  if (BellCount() != t.bells) {
    t.bells = BellCount();
    beep();
  }
}

void Drain() {
  Tty& t = T();
  bool resized = false;
  // The size is asked for here too: curses reports a resize only when input
  // arrives, and a program waiting on a too-small terminal must notice it.
  struct winsize size = {};
  if (ioctl(t.outFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
    resized = true;
  }
  t.decoder.Drain(t.renderer.TooSmall(), &resized);
  if (resized) {
    t.renderer.Invalidate();
    Present();
  }
}

// The terminal has gone away (its window was closed): no key will come, so
// a loop waiting for one would wait for ever. The program ends in order, as
// on SIGHUP.
[[noreturn]] void HangUp() { detail::Terminate(1); }

void Pump(detail::Pump how) {
  Tty& t = T();
  if (!t.renderer.IsOpen()) {
    // After the terminal was given back (a last "press a key" at exit): a
    // plain read, line by line; the end of input counts as Escape once, and
    // as a hang-up after that, as does a failed read.
    if (how != detail::Pump::kWait || t.inFd < 0) return;
    unsigned char c = 0;
    ssize_t n = read(t.inFd, &c, 1);
    if (n > 0) {
      detail::DeliverKey(c == '\n' ? 0x1C0D : keys::CharKey(c));
    } else if (n == 0 && !t.endOfInput) {
      t.endOfInput = true;
      detail::DeliverKey(0x011B);
    } else if (n == 0 || errno != EINTR) {
      HangUp();
    }
    return;
  }
  set_term(t.renderer.Screen());
  Drain();
  if (how == detail::Pump::kPeek || detail::KeysWaiting()) return;
  // Nothing typed yet: wait for input (a signal, a resize included, ends
  // the wait too, since poll is never restarted). A hung-up terminal makes
  // poll return at once, for ever: that ends the program.
  struct pollfd p = {t.inFd, POLLIN, 0};
  int ready = poll(&p, 1, how == detail::Pump::kIdle ? kIdleWaitMs : -1);
  if (ready > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) HangUp();
  Drain();
}

void MousePoll() {}

void Stop() {
  Tty& t = T();
  if (!t.renderer.IsOpen()) return;
  set_term(t.renderer.Screen());
  if (t.mouse) mousemask(0, nullptr);
  curs_set(1);
  t.renderer.Close();
  if (t.metaEscape) {
    std::fputs("\033[?1036r", t.out);  // the terminal's own meta setting back
    std::fflush(t.out);
    t.metaEscape = false;
  }
}

const detail::Backend kTty = {false, Present, Pump, MousePoll, Stop};
detail::Backend g_backend = kTty;

void StopAtExit() { Stop(); }

}  // namespace

bool StartOn(std::FILE* in, std::FILE* out, const char* term, bool process) {
  Tty& t = T();
  if (t.renderer.IsOpen()) Stop();
  t.in = in;
  t.out = out;
  t.inFd = fileno(in);
  t.outFd = fileno(out);
  t.process = process;
  t.endOfInput = false;
  t.bells = BellCount();
  struct termios mode = {};
  t.savedTermios = tcgetattr(t.inFd, &mode) == 0;
  if (t.savedTermios) t.termios = mode;
  int erase = t.savedTermios ? mode.c_cc[VERASE] : 127;

  const char* type = term ? term : std::getenv("TERM");
  // Alt-letters: ask xterm to send them as ESC prefixes (saved, set, and
  // restored at the end) rather than as 8-bit characters.
  t.metaEscape = process && type && std::strncmp(type, "xterm", 5) == 0 && !std::getenv("TMUX");
  if (t.metaEscape) {
    std::fputs("\033[?1036s\033[?1036h", out);
    std::fflush(out);
  }
  // A terminal's own size wins over stale LINES/COLUMNS variables, which
  // count only where there is none (a file, in tests and benchmarks).
  use_env(TRUE);
  use_tioctl(TRUE);
  if (!t.renderer.Open(out, in, term)) {
    if (t.metaEscape) std::fputs("\033[?1036r", out);
    return false;
  }
  t.decoder.Init(erase);
  mouseinterval(0);
  mmask_t got = mousemask(BUTTON1_PRESSED, nullptr);
  t.mouse = got != 0 && has_mouse();
  g_backend = kTty;
  g_backend.mouse = t.mouse;

  t.restoreLength = 0;
  if (t.mouse) AppendRestore("\033[?1000l\033[?1006l");
  AppendRestore(tigetstr("sgr0"));
  AppendRestore(tigetstr("cnorm"));
  AppendRestore(tigetstr("rmkx"));
  AppendRestore(tigetstr("rmcup"));
  if (t.metaEscape) AppendRestore("\033[?1036r");

  detail::Install(&g_backend);
  return true;
}

}  // namespace plat::tty

namespace plat::detail {

bool TtyDrawsOn(int fd) {
  tty::Tty& t = tty::T();
  struct stat screen = {}, other = {};
  return t.renderer.IsOpen() && isatty(fd) && fstat(t.outFd, &screen) == 0 && fstat(fd, &other) == 0 &&
         screen.st_rdev == other.st_rdev;
}

bool StartTty() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "qfil95: standard input and output must be a terminal\n");
    return false;
  }
  // Unicode output needs a UTF-8 character type; only LC_CTYPE is changed,
  // so number formatting stays as it is.
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (!codeset || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  if (!tty::StartOn(stdin, stdout, nullptr, true)) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "qfil95: cannot use the terminal type \"%s\"\n", term ? term : "");
    return false;
  }
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(tty::StopAtExit);
  }
  InstallSignalHandlers(tty::RestoreInSignal);
  return true;
}

}  // namespace plat::detail
