// Decoding terminal input into BIOS key codes and mouse presses: curses
// key codes, the raw xterm/rxvt/Linux-console sequences a terminal type may
// not describe, Alt as an ESC prefix, Backspace against the terminal's
// erase character.
//
// Backspace: the byte the terminal's erase setting names (normally DEL,
// 127) is Backspace (0E08h); the other of DEL and ^H is Ctrl-Backspace
// (0E7Fh, character 127) -- xterm and most terminals send ^H for
// Ctrl-Backspace when Backspace sends DEL. ESC before either (Alt-Backspace)
// is Ctrl-Backspace too. Ctrl-C arrives as character 3 (0x2E03), a break
// while a break routine is installed.
#pragma once
#include <cstdint>
#include <map>

namespace plat::tty {

class Decoder {
 public:
  // Learns the current SCREEN's key definitions; `erase` is the terminal's
  // erase character (127 when unknown).
  void Init(int erase);
  // Reads all input that is waiting, delivering keys and left-button presses.
  // With `discard`, keys are read and dropped (the screen is too small to
  // see). Sets *resized on a terminal resize.
  void Drain(bool discard, bool* resized);

  // The BIOS code of one curses key code, 0 when it means nothing here.
  uint16_t CursesKey(int code) const;
  // The BIOS code of a character typed on its own (no ESC before it).
  uint16_t CharacterKey(uint32_t ch) const;

 private:
  void Escape(bool discard);
  void Deliver(uint16_t code, bool discard);

  int erase_ = 127;
  int backspaceByte_ = 127;  // what the curses Backspace key stands for
  std::map<int, uint16_t> keys_;
};

}  // namespace plat::tty
