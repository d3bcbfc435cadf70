// Terminal input to BIOS codes.
#include "platform/tty_input.h"

#include <curses.h>

#include "platform/backend_impl.h"
#include "platform/cp437.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"
#include "platform/video.h"

namespace plat::tty {

namespace {

constexpr uint16_t kEsc = 0x011B, kBackspace = 0x0E08, kCtrlBackspace = 0x0E7F;

// Extended terminfo names of the Ctrl- keys.
const struct {
  const char* name;
  uint16_t code;
} kExtended[] = {
    {"kLFT5", 0x7300}, {"kRIT5", 0x7400}, {"kEND5", 0x7500},
    {"kNXT5", 0x7600}, {"kHOM5", 0x7700}, {"kPRV5", 0x8400},
};

// Sequences of xterm, rxvt, tmux and the Linux console, taught to curses
// when the terminal description lacks them.
const struct {
  const char* sequence;
  uint16_t code;
} kRaw[] = {
    {"\033[1;5D", 0x7300}, {"\033[5D", 0x7300},  {"\033Od", 0x7300},   {"\033[1;5C", 0x7400},
    {"\033[5C", 0x7400},   {"\033Oc", 0x7400},   {"\033[1;5F", 0x7500}, {"\033[8^", 0x7500},
    {"\033[6;5~", 0x7600}, {"\033[6^", 0x7600},  {"\033[1;5H", 0x7700}, {"\033[7^", 0x7700},
    {"\033[5;5~", 0x8400}, {"\033[5^", 0x8400},  {"\033OP", 0x3B00},    {"\033OQ", 0x3C00},
    {"\033OR", 0x3D00},    {"\033OS", 0x3E00},   {"\033[11~", 0x3B00},  {"\033[12~", 0x3C00},
    {"\033[13~", 0x3D00},  {"\033[14~", 0x3E00}, {"\033[[A", 0x3B00},   {"\033[[B", 0x3C00},
    {"\033[[C", 0x3D00},   {"\033[[D", 0x3E00},  {"\033[[E", 0x3F00},   {"\033[15~", 0x3F00},
    {"\033[17~", 0x4000},  {"\033[18~", 0x4100}, {"\033[19~", 0x4200},  {"\033[20~", 0x4300},
    {"\033[21~", 0x4400},  {"\033[1~", 0x4700},  {"\033[7~", 0x4700},   {"\033[H", 0x4700},
    {"\033OH", 0x4700},    {"\033[4~", 0x4F00},  {"\033[8~", 0x4F00},   {"\033[F", 0x4F00},
    {"\033OF", 0x4F00},    {"\033[2~", 0x5200},  {"\033[3~", 0x5300},   {"\033[5~", 0x4900},
    {"\033[6~", 0x5100},   {"\033[A", 0x4800},   {"\033OA", 0x4800},    {"\033[B", 0x5000},
    {"\033OB", 0x5000},    {"\033[C", 0x4D00},   {"\033OC", 0x4D00},    {"\033[D", 0x4B00},
    {"\033OD", 0x4B00},    {"\033[Z", 0x0F00},   {"\033OM", 0x1C0D},
};

// Key codes given to the sequences taught to curses (above KEY_MAX and the
// codes curses hands out for extended names).
constexpr int kOwnCodes = 0x3000;

uint16_t StandardKey(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) return static_cast<uint16_t>((0x3B + code - KEY_F(1)) << 8);
  if (code == KEY_F(11)) return 0x8500;
  if (code == KEY_F(12)) return 0x8600;
  switch (code) {
    case KEY_HOME: case KEY_A1: case KEY_FIND: return 0x4700;
    case KEY_UP: return 0x4800;
    case KEY_PPAGE: case KEY_A3: return 0x4900;
    case KEY_LEFT: return 0x4B00;
    case KEY_RIGHT: return 0x4D00;
    case KEY_END: case KEY_C1: case KEY_SELECT: return 0x4F00;
    case KEY_DOWN: return 0x5000;
    case KEY_NPAGE: case KEY_C3: return 0x5100;
    case KEY_IC: return 0x5200;
    case KEY_DC: return 0x5300;
    case KEY_BTAB: return 0x0F00;
    case KEY_ENTER: return 0x1C0D;
    default: return 0;
  }
}

}  // namespace

void Decoder::Init(int erase) {
  erase_ = erase == 8 ? 8 : 127;
  keys_.clear();
  // What the terminal's Backspace key (kbs) really sends.
  const char* kbs = tigetstr("kbs");
  backspaceByte_ = erase_;
  if (kbs && kbs != reinterpret_cast<char*>(-1) && kbs[0] && !kbs[1]) backspaceByte_ = kbs[0];
  for (const auto& e : kExtended) {
    const char* s = tigetstr(e.name);
    if (!s || s == reinterpret_cast<char*>(-1)) continue;
    int code = key_defined(s);
    if (code > 0) keys_[code] = e.code;
  }
  int own = kOwnCodes;
  for (const auto& r : kRaw) {
    int code = key_defined(r.sequence);
    if (code > 0) {
      if (!CursesKey(code)) keys_[code] = r.code;
    } else if (code == 0) {
      ++own;
      if (define_key(r.sequence, own) == OK) keys_[own] = r.code;
    }
  }
}

uint16_t Decoder::CursesKey(int code) const {
  if (code == KEY_BACKSPACE) return backspaceByte_ == erase_ ? kBackspace : kCtrlBackspace;
  auto found = keys_.find(code);
  if (found != keys_.end()) return found->second;
  return StandardKey(code);
}

uint16_t Decoder::CharacterKey(uint32_t ch) const {
  if (ch == 8 || ch == 127) return static_cast<int>(ch) == erase_ ? kBackspace : kCtrlBackspace;
  if (ch < 128) return keys::CharKey(static_cast<uint8_t>(ch));
  int c = cp437::FromUnicode(ch);
  return c >= 128 ? static_cast<uint16_t>(c) : 0;
}

void Decoder::Deliver(uint16_t code, bool discard) {
  if (code && !discard) detail::DeliverKey(code);
}

// After an ESC: a lone Escape, Alt with a key, or an unknown sequence.
void Decoder::Escape(bool discard) {
  wint_t next = 0;
  int kind = wget_wch(stdscr, &next);
  if (kind == ERR) return Deliver(kEsc, discard);
  if (kind == KEY_CODE_YES) {
    // Alt with a function key: Alt-F1..F10 have codes of their own.
    int code = static_cast<int>(next);
    if (code >= KEY_F(1) && code <= KEY_F(10))
      return Deliver(static_cast<uint16_t>((0x68 + code - KEY_F(1)) << 8), discard);
    if (code == KEY_BACKSPACE) return Deliver(kCtrlBackspace, discard);
    return Deliver(CursesKey(code), discard);
  }
  if (next == 27) {
    Deliver(kEsc, discard);
    return Escape(discard);
  }
  if (next == 8 || next == 127) return Deliver(kCtrlBackspace, discard);
  if (next == '[' || next == 'O') {
    // A sequence curses does not know: skip it whole rather than typing its
    // tail. Nothing after it: Alt-[ or Alt-O.
    wint_t c = 0;
    int k = wget_wch(stdscr, &c);
    if (k == ERR) return Deliver(next == 'O' ? keys::AltKey('o') : 0x1A00, discard);
    if (next == 'O' || k == KEY_CODE_YES) return;
    while (c >= 0x20 && c < 0x40 && wget_wch(stdscr, &c) == OK) {
    }
    return;
  }
  if (next < 128) {
    if (uint16_t alt = keys::AltKey(static_cast<char>(next))) return Deliver(alt, discard);
  }
  Deliver(CharacterKey(next), discard);  // an Alt combination without a code of its own
}

void Decoder::Drain(bool discard, bool* resized) {
  for (;;) {
    // Keys beyond what the ring holds stay with the terminal until the
    // program has read some, so a fast typist or a paste loses nothing.
    if (!discard && detail::KeysFull()) return;
    wint_t ch = 0;
    int kind = wget_wch(stdscr, &ch);
    if (kind == ERR) return;
    if (kind == KEY_CODE_YES) {
      int code = static_cast<int>(ch);
      if (code == KEY_RESIZE) {
        *resized = true;
      } else if (code == KEY_MOUSE) {
        MEVENT event;
        while (getmouse(&event) == OK)
          if ((event.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) && event.x >= 0 && event.x < kColumns &&
              event.y >= 0 && event.y < kRows && !discard)
            MouseFeedPress(event.x * 8, event.y * 8);
      } else {
        Deliver(CursesKey(code), discard);
      }
    } else if (ch == 27) {
      Escape(discard);
    } else {
      Deliver(CharacterKey(ch), discard);
    }
  }
}

}  // namespace plat::tty
