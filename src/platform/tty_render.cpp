// Colour and glyph mapping of the text screen onto a curses terminal, and
// the damage-limited repaint.
#include "platform/tty_render.h"

#include <curses.h>
#include <langinfo.h>

#include <sys/ioctl.h>

#include <cstring>
#include <cwchar>

#include "platform/cp437.h"

namespace plat::tty {

namespace {

// CGA colour numbers (blue 1, green 2, cyan 3, red 4, ...) as curses colours.
const short kCgaToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

void FindDamage(const uint16_t* cells, uint16_t* shadow, std::vector<Damage>* damage) {
  damage->clear();
  for (int r = 0; r < kRows; ++r) {
    const uint16_t* now = cells + r * kColumns;
    uint16_t* was = shadow + r * kColumns;
    if (std::memcmp(now, was, kColumns * sizeof *now) == 0) continue;
    int first = 0, last = kColumns - 1;
    while (now[first] == was[first]) ++first;
    while (now[last] == was[last]) --last;
    std::memcpy(was + first, now + first, (last - first + 1) * sizeof *now);
    damage->push_back({r, first, last});
  }
}

bool Renderer::Open(std::FILE* out, std::FILE* in, const char* term) {
  screen_ = newterm(term, out, in);
  if (!screen_) return false;
  set_term(screen_);
  // Take the terminal's size as it is now: curses may start from the
  // terminal description's line count and learn the real size only later.
  struct winsize size = {};
  if (ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS))
    resizeterm(size.ws_row, size.ws_col);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  // No typeahead check: an update cut short by pending input would leave
  // the terminal behind the shadow copy.
  typeahead(-1);
  const char* codeset = nl_langinfo(CODESET);
  unicode_ = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  SetUpStyles();
  valid_ = false;
  showingMessage_ = false;
  cursorVisibility_ = -1;
  return true;
}

void Renderer::Close() {
  if (!screen_) return;
  set_term(screen_);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
}

void Renderer::SetUpStyles() {
  mode_ = ColourMode::kMono;
  if (has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= 128)
      mode_ = ColourMode::kSixteen;
    else if (COLORS >= 8 && COLOR_PAIRS >= 64)
      mode_ = ColourMode::kEight;
  }
  // Pair 0 is light grey on black, the usual text; pair numbers are arranged
  // so that this combination gets number 0.
  if (mode_ != ColourMode::kMono) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int a = 0; a < 256; ++a) {
    int fg = a & 0x0F, bg = (a >> 4) & 0x07;
    bool bright = fg & 0x08, blink = a & 0x80;
    attr_t attrs = blink ? A_BLINK : A_NORMAL;
    short pair = 0;
    invisible_[a] = false;
    switch (mode_) {
      case ColourMode::kSixteen:
        pair = static_cast<short>(bg * 16 + (fg ^ 7));
        if (pair) init_pair(pair, static_cast<short>(kCgaToCurses[fg & 7] + (bright ? 8 : 0)), kCgaToCurses[bg]);
        break;
      case ColourMode::kEight:
        pair = static_cast<short>(bg * 8 + ((fg & 7) ^ 7));
        if (pair) init_pair(pair, kCgaToCurses[fg & 7], kCgaToCurses[bg]);
        if (bright) attrs |= A_BOLD;
        break;
      case ColourMode::kMono:
        // As on a monochrome display: a background means inverse, a bright
        // foreground bold, foreground 1 on black underlined, and a
        // foreground equal to the background shows nothing.
        if ((fg & 7) == bg) invisible_[a] = true;
        if (bg != 0) attrs |= A_REVERSE;
        if (bright) attrs |= A_BOLD;
        if (bg == 0 && (fg & 7) == 1) attrs |= A_UNDERLINE;
        break;
    }
    styleAttrs_[a] = static_cast<unsigned>(attrs);
    stylePairs_[a] = pair;
  }
}

bool Renderer::TooSmall() const { return LINES < kRows || COLS < kColumns; }

void Renderer::Invalidate() { valid_ = false; }

void Renderer::PutCell(int column, int row, uint16_t cell) {
  uint8_t ch = static_cast<uint8_t>(cell & 0xFF), a = static_cast<uint8_t>(cell >> 8);
  if (invisible_[a]) ch = ' ';
  wchar_t text[2] = {static_cast<wchar_t>(unicode_ ? cp437::ToUnicode(ch) : cp437::ToAscii(ch)), 0};
  cchar_t cc;
  setcchar(&cc, text, static_cast<attr_t>(styleAttrs_[a]), stylePairs_[a], nullptr);
  // The last cell of the screen is inserted so that the cursor does not
  // have to move past the bottom-right corner.
  if (row == kRows - 1 && column == kColumns - 1)
    mvwins_wch(stdscr, row, column, &cc);
  else
    mvwadd_wch(stdscr, row, column, &cc);
}

void Renderer::ShowEnlargeMessage() {
  werase(stdscr);
  int length = static_cast<int>(std::strlen(kEnlarge));
  int column = COLS > length ? (COLS - length) / 2 : 0;
  mvwaddnstr(stdscr, LINES / 2, column, kEnlarge, COLS);
  SetCursor(0);
  wnoutrefresh(stdscr);
  doupdate();
  showingMessage_ = true;
  valid_ = false;
}

void Renderer::SetCursor(int visibility) {
  if (visibility == cursorVisibility_) return;
  if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
  cursorVisibility_ = visibility;
}

void Renderer::Draw(const uint16_t* cells, int column, int row, uint16_t shape) {
  if (!screen_) return;
  set_term(screen_);
  if (TooSmall()) {
    if (!showingMessage_) ShowEnlargeMessage();
    return;
  }
  if (!valid_) {
    // Everything is sent again: forget the shadow and clear the terminal.
    if (showingMessage_) werase(stdscr);
    clearok(curscr, TRUE);
    showingMessage_ = false;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) PutCell(c, r, cells[r * kColumns + c]);
    std::memcpy(shadow_, cells, sizeof shadow_);
    valid_ = true;
  } else {
    FindDamage(cells, shadow_, &damage_);
    for (const Damage& d : damage_)
      for (int c = d.first; c <= d.last; ++c) PutCell(c, d.row, cells[d.row * kColumns + c]);
  }
  int start = (shape >> 8) & 0x1F, end = shape & 0x1F;
  bool hidden = (shape & kCursorHidden) || start > end || column < 0 || column >= kColumns ||
                row < 0 || row >= kRows;
  if (hidden) {
    leaveok(stdscr, TRUE);
    SetCursor(0);
  } else {
    leaveok(stdscr, FALSE);
    wmove(stdscr, row, column);
    SetCursor(end - start >= 3 ? 2 : 1);  // a tall (insert-mode) cursor shows as a block
  }
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace plat::tty
