// The options record of "TOPTN.DAT": 271 bytes, stored scrambled, carrying
// the format tag "1040-1.0". Shared by the program and the tool that makes
// the shipped file. Scrambling chains each plain byte into the next:
// stored(i) = plain(i) ^ plain(i - 1) ^ key(i / 17) ^ key(1 + i % 17).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr const char* kOptionsFile = "TOPTN.DAT";
constexpr int kOptionsSize = 271;
constexpr char kOptionsTag[] = "1040-1.0";  // 8 characters, stored unterminated

// The scrambling key: a fixed setting of the file format, not a secret.
constexpr uint8_t kOptionsScrambleKey[19] = {
    0x5A, 0x13, 0xC7, 0x2E, 0x91, 0x48, 0xB6, 0x0D, 0x7F, 0xE3,
    0x24, 0x6C, 0x9B, 0x35, 0xD0, 0x82, 0x17, 0xA9, 0x4E,
};

struct OptionsRecord {
  uint8_t unused0[4];
  uint8_t printerKind;        // 0 LaserJet .. 3 Epson LQ, 4 no graphics
  uint8_t unused5[2];
  uint8_t formFeedBeforePages;
  uint8_t underline;
  uint8_t bold;
  uint8_t pauseForForm;
  uint8_t unused11[4];
  char printerPort;           // '1' to '3': LPT1 to LPT3
  uint8_t colour[15];         // attributes for a colour display
  uint8_t mono[15];           // attributes for black and white
  char outputMethod;          // '1' BIOS, '2' direct with retrace wait, '3' direct
  char displayType;           // '1' colour, '2' black and white
  uint8_t unused48[14];
  char code[4][15];           // underline on/off, bold on/off; "^" marks a control
  char orderCode[8];
  uint8_t unused130[2];
  char formatTag[8];
  char printerName[40];
  uint8_t unused180[91];
};
static_assert(sizeof(OptionsRecord) == kOptionsSize);
static_assert(offsetof(OptionsRecord, printerPort) == 15);
static_assert(offsetof(OptionsRecord, colour) == 16 && offsetof(OptionsRecord, mono) == 31);
static_assert(offsetof(OptionsRecord, outputMethod) == 46);
static_assert(offsetof(OptionsRecord, code) == 62 && offsetof(OptionsRecord, orderCode) == 122);
static_assert(offsetof(OptionsRecord, formatTag) == 132);
static_assert(offsetof(OptionsRecord, printerName) == 140);

inline uint8_t OptionsKeyByte(int i) {
  return static_cast<uint8_t>(kOptionsScrambleKey[i / 17] ^ kOptionsScrambleKey[1 + i % 17]);
}

inline void ScrambleOptions(const uint8_t* plain, uint8_t* stored) {
  uint8_t before = 0;
  for (int i = 0; i < kOptionsSize; ++i) {
    stored[i] = static_cast<uint8_t>(plain[i] ^ before ^ OptionsKeyByte(i));
    before = plain[i];
  }
}

inline void UnscrambleOptions(const uint8_t* stored, uint8_t* plain) {
  uint8_t before = 0;
  for (int i = 0; i < kOptionsSize; ++i) {
    plain[i] = static_cast<uint8_t>(stored[i] ^ before ^ OptionsKeyByte(i));
    before = plain[i];
  }
}
