// The permuted subject index: the built-in table of subjects (each with the
// screen and field that deal with it, its form code and the offsets of its
// indexed words), the keyword lines made from it in keyword order, the
// rotated row text, the search over typed keys, and the index's state.
#pragma once
#include <cstdint>

constexpr int kSubjectCount = 221;
constexpr int kKeywordLineCount = 623;
constexpr int kMaxKeywords = 6;
constexpr int kFormCodeCount = 24;

struct SubjectEntry {
  const char* screenId;  // ID in the table of screens
  uint8_t fieldByte;     // the field before the one to go to; 0 = no request
  uint8_t formCode;      // index into kFormCodes
  const char* subject;
  uint8_t keywordStarts[kMaxKeywords];  // offsets of the indexed words
  uint8_t keywordCount;
};

extern const SubjectEntry kSubjects[kSubjectCount];
extern const char* const kFormCodes[kFormCodeCount];

// A keyword line: the low 10 bits the subject number, the high 6 bits the
// offset in the subject where the keyword starts.
uint16_t KeywordLine(int line);
inline int KeywordSubject(uint16_t word) { return word & 0x3FF; }
inline int KeywordOffset(uint16_t word) { return word >> 10; }

// The subject of line `a` rotated so that its keyword starts at column
// w / 2 - 5, what does not fit wrapped to the other side; `out` gets w
// characters and a terminating 0.
void KeywordLineText(int a, int w, char* out);
// The line for a typed search key (see the comparison in the source).
int KeywordSearch(const char* typed);

// Where the index stands between calls, and the shell's state it uses.
struct SubjectIndexState {
  int first = 0, current = 0;
};
extern SubjectIndexState g_subjectIndex;
// The table-of-screens index of a screen ID, or -1 (uses the installed table).
int SubjectScreenIndex(const char* id);
