// The preparer file "TPREP.DAT": twenty 192-byte slots, slot n at
// (n - 1) x 192, each a preparer record (number, three further numbers, a
// 176-byte text of 175 characters and a zero). It stays open from start-up
// to exit; every failure is fatal.
#pragma once
#include <cstdint>

constexpr const char* kPreparerFile = "TPREP.DAT";
constexpr int kPreparerSlots = 20;
constexpr int kPreparerSize = 192;
constexpr int kPreparerTextSize = 176;

struct PreparerRecord {
  int32_t numbers[4];  // numbers[0]: the preparer's number, 0 for an empty slot
  char text[kPreparerTextSize];
};
static_assert(sizeof(PreparerRecord) == kPreparerSize);

extern PreparerRecord g_preparer;
extern int g_preparerNumber;  // slot last read, 0 when none

void OpenPrp();        // fatal when missing or shorter than twenty slots
int GetPrp(int n);     // 1 when the record's number equals n
void PutPrp();         // into the slot of the current preparer number
void ClrPrp();         // numbers 0, text 175 blanks and a zero
void ClosePrp();
