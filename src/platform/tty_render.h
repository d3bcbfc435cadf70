// Drawing the cell array into a terminal through ncursesw. A shadow copy of
// what the terminal shows limits each repaint to the rows' changed ranges;
// ncurses then sends only the cells that differ. Works on any ncurses
// SCREEN, so tests and benchmarks can render into a pipe or a pty.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/video.h"

struct screen;

namespace plat::tty {

// One row's damaged range: columns first..last inclusive.
struct Damage {
  int row, first, last;
};

// Compares the cells with the shadow, copies what changed into the shadow
// and lists the changed range of each row that has one.
void FindDamage(const uint16_t* cells, uint16_t* shadow, std::vector<Damage>* damage);

// How the terminal can show colours.
enum class ColourMode { kMono, kEight, kSixteen };

class Renderer {
 public:
  // Starts ncurses on the given streams (term: a terminal type, or nullptr
  // for $TERM). False when the terminal type is unknown.
  bool Open(std::FILE* out, std::FILE* in, const char* term);
  // Ends ncurses mode (endwin) and frees the SCREEN.
  void Close();
  bool IsOpen() const { return screen_ != nullptr; }
  screen* Screen() const { return screen_; }

  // Draws the cells and places the cursor; on a terminal smaller than
  // 80 x 25 shows the enlarge message instead.
  void Draw(const uint16_t* cells, int column, int row, uint16_t shape);
  // The next Draw sends the whole screen (after a resize).
  void Invalidate();
  bool TooSmall() const;
  ColourMode Mode() const { return mode_; }

  static constexpr const char* kEnlarge = "Please enlarge the terminal to at least 80 x 25";

 private:
  void SetUpStyles();
  void PutCell(int column, int row, uint16_t cell);
  void ShowEnlargeMessage();
  void SetCursor(int visibility);

  screen* screen_ = nullptr;
  ColourMode mode_ = ColourMode::kMono;
  bool unicode_ = true;
  bool valid_ = false;          // the shadow matches what the terminal shows
  bool showingMessage_ = false;
  int cursorVisibility_ = -1;
  uint16_t shadow_[kCells] = {};
  unsigned styleAttrs_[256] = {};
  short stylePairs_[256] = {};
  bool invisible_[256] = {};
  std::vector<Damage> damage_;
};

}  // namespace plat::tty
