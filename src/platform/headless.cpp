// The headless backend: keys and clicks from a script, the screen read back
// as text. Scripted keys are typed only when the program waits for input.
#include "platform/headless.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/backend.h"
#include "platform/backend_impl.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/video.h"

namespace plat::headless {

namespace {

struct Named {
  const char* name;
  uint16_t code;
};

const Named kNames[] = {
    {"enter", 0x1C0D},   {"esc", 0x011B},      {"tab", 0x0F09},     {"s-tab", 0x0F00},
    {"bs", 0x0E08},      {"c-bs", 0x0E7F},     {"f1", 0x3B00},      {"f2", 0x3C00},
    {"f3", 0x3D00},      {"f4", 0x3E00},       {"f5", 0x3F00},      {"f6", 0x4000},
    {"f7", 0x4100},      {"f8", 0x4200},       {"f9", 0x4300},      {"f10", 0x4400},
    {"home", 0x4700},    {"up", 0x4800},       {"pgup", 0x4900},    {"left", 0x4B00},
    {"right", 0x4D00},   {"end", 0x4F00},      {"down", 0x5000},    {"pgdn", 0x5100},
    {"ins", 0x5200},     {"del", 0x5300},      {"c-left", 0x7300},  {"c-right", 0x7400},
    {"c-end", 0x7500},   {"c-pgdn", 0x7600},   {"c-home", 0x7700},  {"c-pgup", 0x8400},
    {"lt", 0x333C},      {"space", 0x3920},    {"c-enter", 0x1C0A},
};

struct Headless {
  std::vector<Event> events;
  size_t next = 0;
  bool inProcess = false;
  std::function<void()> exhausted;
  std::vector<std::string> dumps;
  std::string dumpPath;
};

Headless& H() {
  static Headless state;
  return state;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// One bracketed name (without the brackets) as an event.
bool ParseName(const std::string& name, Event* event, std::string* error) {
  std::string lower = Lower(name);
  for (const Named& n : kNames)
    if (lower == n.name) {
      event->key = n.code;
      return true;
    }
  if (lower == "dump") {
    event->dump = true;
    return true;
  }
  if (lower.size() == 3 && lower[0] == 'a' && lower[1] == '-') {
    if (uint16_t code = keys::AltKey(lower[2])) {
      event->key = code;
      return true;
    }
  }
  if (lower.size() == 3 && lower[0] == 'c' && lower[1] == '-' && lower[2] >= 'a' && lower[2] <= 'z') {
    event->key = keys::CharKey(static_cast<uint8_t>(lower[2] - 'a' + 1));
    return true;
  }
  if (lower.rfind("click:", 0) == 0) {
    int column = -1, row = -1;
    char tail = 0;
    if (std::sscanf(lower.c_str() + 6, "%d,%d%c", &column, &row, &tail) == 2 && column >= 0 &&
        column < kColumns && row >= 0 && row < kRows) {
      event->click = true;
      event->column = column;
      event->row = row;
      return true;
    }
    *error = "bad click position <" + name + ">";
    return false;
  }
  *error = "unknown key name <" + name + ">";
  return false;
}

void TakeDump() {
  std::string text = DumpText();
  Headless& h = H();
  if (h.inProcess) {
    h.dumps.push_back(text);
    return;
  }
  std::FILE* out = h.dumpPath.empty() ? nullptr : std::fopen(h.dumpPath.c_str(), "ab");
  std::fwrite(text.data(), 1, text.size(), out ? out : stderr);
  if (out) std::fclose(out);
}

// The script ran out while the program waits for a key.
void Exhausted() {
  Headless& h = H();
  if (h.inProcess && h.exhausted) h.exhausted();
  // The real program (or an exhausted routine that returned): show the last
  // screen and end.
  h.inProcess = false;
  TakeDump();
  detail::Terminate(124);
}

bool AtEnd() { return H().next >= H().events.size(); }
const Event& Next() { return H().events[H().next]; }

void TakeKey() {
  uint16_t key = Next().key;
  ++H().next;
  detail::DeliverKey(key);
}

void Pump(detail::Pump how) {
  Headless& h = H();
  if (how == detail::Pump::kPeek) {
    // A break needs no wait: Ctrl-C reaches a busy loop too.
    if (!AtEnd() && !Next().click && !Next().dump && (Next().key & 0xFF) == 3 && GetBreakVector())
      TakeKey();
    return;
  }
  for (;;) {
    if (AtEnd()) return Exhausted();
    const Event& e = Next();
    if (e.dump) {
      ++h.next;
      TakeDump();
    } else if (e.click) {
      if (how == detail::Pump::kIdle) return;  // left for the mouse poll
      ++h.next;                                // a key read skips clicks
    } else {
      return TakeKey();
    }
  }
}

void MousePoll() {
  Headless& h = H();
  while (!AtEnd() && Next().dump) {
    ++h.next;
    TakeDump();
  }
  if (!AtEnd() && Next().click) {
    MouseFeedPress(Next().column * 8, Next().row * 8);
    ++h.next;
  }
}

void Nothing() {}

const detail::Backend kHeadless = {true, Nothing, Pump, MousePoll, Nothing};

}  // namespace

bool ParseScript(const std::string& script, std::vector<Event>* events, std::string* error) {
  std::string reason;
  if (!error) error = &reason;
  for (size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    if (c == '\n' || c == '\r') continue;
    Event event;
    if (c == '<') {
      size_t close = script.find('>', i + 1);
      if (close == std::string::npos) {
        *error = "unterminated <";
        return false;
      }
      if (!ParseName(script.substr(i + 1, close - i - 1), &event, error)) return false;
      i = close;
    } else {
      event.key = keys::CharKey(static_cast<uint8_t>(c));
    }
    if (events) events->push_back(event);
  }
  return true;
}

void Start(std::function<void()> exhausted) {
  Headless& h = H();
  h = Headless{};
  h.inProcess = true;
  h.exhausted = std::move(exhausted);
  detail::Install(&kHeadless);
  detail::ResetVideo();
  detail::ClearKeys();
  detail::ResetMouse();
  detail::ResetSystem();
}

void Feed(const std::string& script) {
  std::string error;
  std::vector<Event> events;
  if (!ParseScript(script, &events, &error)) {
    std::fprintf(stderr, "headless script: %s\n", error.c_str());
    std::abort();
  }
  H().events.insert(H().events.end(), events.begin(), events.end());
}

bool ScriptDone() { return AtEnd(); }

std::vector<std::string> Screen() {
  std::vector<std::string> rows;
  for (int r = 0; r < kRows; ++r) rows.push_back(ScreenRow(r));
  return rows;
}

std::string DumpText() {
  std::string text;
  text.reserve(kRows * (kColumns + 1 + 2 * kColumns + 1) + 40);
  for (int r = 0; r < kRows; ++r) {
    std::string row = ScreenRow(r);
    for (char& c : row)
      if (c == '\n') c = ' ';
    text += row;
    text += '\n';
  }
  char hex[3];
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      std::snprintf(hex, sizeof hex, "%02X", ScreenAttr(c, r));
      text += hex;
    }
    text += '\n';
  }
  int column = 0, row = 0;
  uint16_t shape = 0;
  BiosGetCursor(&column, &row, &shape);
  char line[64];
  std::snprintf(line, sizeof line, "cursor %d %d %04X\n----\n", column, row, shape);
  text += line;
  return text;
}

std::vector<std::string> TakenDumps() { return H().dumps; }

}  // namespace plat::headless

namespace plat::detail {

const Backend& HeadlessBackend() { return headless::kHeadless; }

bool StartHeadlessFromFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qfil95: cannot read the script file %s\n", path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  headless::Headless& h = headless::H();
  h = headless::Headless{};
  std::string error;
  if (!headless::ParseScript(text.str(), &h.events, &error)) {
    std::fprintf(stderr, "qfil95: script %s: %s\n", path, error.c_str());
    return false;
  }
  if (const char* dump = std::getenv("QFIL95_DUMP")) h.dumpPath = dump;
  Install(&headless::kHeadless);
  InstallSignalHandlers(nullptr);
  return true;
}

}  // namespace plat::detail
