// A screen's field table entry, packed in 5 bytes as the handlers and the
// field engine expect: word 0 = column (bits 0-6), row (7-11), check code
// (12-15); word 1 = index (0-9), upper-case (10), kind (11-15); byte 4 =
// length (0-6), enterable (7). A numeric field has no letters to upper-case:
// there bit 10 says that its value is never negative (a typed "-" is refused).
#pragma once
#include <cstdint>

struct FieldEntry {
  uint8_t bytes[5];
};
static_assert(sizeof(FieldEntry) == 5);

// Where a field stands on its screen and how many cells it covers, as
// marked in the screen's source text.
struct FieldMark {
  uint8_t column, row, cells;
};

constexpr FieldEntry MakeFieldEntry(int column, int row, int check, int index, bool upper,
                                    int kind, int length, bool enterable) {
  unsigned w0 = (column & 0x7F) | ((row & 0x1F) << 7) | ((check & 0xF) << 12);
  unsigned w1 = (index & 0x3FF) | (upper ? 0x400 : 0) | ((kind & 0x1F) << 11);
  return FieldEntry{{uint8_t(w0 & 0xFF), uint8_t(w0 >> 8), uint8_t(w1 & 0xFF), uint8_t(w1 >> 8),
                     uint8_t((length & 0x7F) | (enterable ? 0x80 : 0))}};
}
inline int FieldColumn(const FieldEntry& f) { return f.bytes[0] & 0x7F; }
inline int FieldRow(const FieldEntry& f) { return ((f.bytes[0] | (f.bytes[1] << 8)) >> 7) & 0x1F; }
inline int FieldCheck(const FieldEntry& f) { return f.bytes[1] >> 4; }
inline int FieldIndex(const FieldEntry& f) { return (f.bytes[2] | (f.bytes[3] << 8)) & 0x3FF; }
inline bool FieldUpper(const FieldEntry& f) { return f.bytes[3] & 0x04; }
inline bool FieldRefusesNegative(const FieldEntry& f) { return FieldUpper(f); }  // numeric kinds
inline int FieldKind(const FieldEntry& f) { return f.bytes[3] >> 3; }
inline int FieldLength(const FieldEntry& f) { return f.bytes[4] & 0x7F; }
inline bool FieldEnterable(const FieldEntry& f) { return f.bytes[4] & 0x80; }
inline void SetFieldEnterableBit(FieldEntry& f, bool on) {
  f.bytes[4] = uint8_t((f.bytes[4] & 0x7F) | (on ? 0x80 : 0));
}
