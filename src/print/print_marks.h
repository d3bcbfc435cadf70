// The marks, words and fields that print handlers derive from a form's
// record and write into the print work area (letter W): check marks from
// Y/N answers, "YES"/"NO " words, blank-filled boxes, plain-text spaces,
// amounts formatted with a picture, and the owner's header for forms
// printed for the taxpayer or the spouse. Positions count from 0.
#pragma once
#include <cstdint>

#include "storage/record.h"

// The character that fills empty boxes and lines: dots (174) when the form
// prints as full text, a space when it prints data only.
char BlankFill();

// W s[at .. at+count-1] := the blank-fill character.
void FillBlank(int at, int count);
// Copies text into W s from at, each character with bit 7 set so that it
// prints plain (no bold, no underline); a space becomes the plain space.
void PutPlain(int at, const char* text);
// Whether text[0 .. count-1] holds only spaces.
bool IsBlank(const char* text, int count);

// X: W s[w] = "X" when rec s[k] is "Y", else a space.
void MarkX(int w, const RecordDescriptor& rec, int k);
// YN: W s[w] = "X" when rec s[k] is "Y", W s[w+1] = "X" when it is "N".
void MarkYN(int w, const RecordDescriptor& rec, int k);
// YES: W s[w..w+2] = "YES" for "Y", "NO " for "N", else three spaces.
void MarkYES(int w, const RecordDescriptor& rec, int k);
// NZ: W s[w] = "X" when rec n[n] is not 0 (otherwise left as it is).
void MarkNZ(int w, const RecordDescriptor& rec, int n);

// The same marks read from the form record buffer F (g_screenRecord).
void MarkX(int w, int k);
// W s[w] = "X" when F s[k] is checked: "X" in a check-mark field, "Y" in a
// Y/N field.
void MarkChecked(int w, int k);
void MarkYN(int w, int k);
void MarkYES(int w, int k);
void MarkNZ(int w, int n);

// Rebuilds the print header (letter N) for the spouse when F s[k] is "S",
// for the taxpayer otherwise: the person's social security number and
// "first last" from the taxpayer record.
void SetOwner(int k);

// Amount field: W s[at .. at+width-1] is blank-filled, then value formatted
// with picture (runs of spaces shortened to one) is written right-aligned
// into it; a value of 0 leaves the field blank-filled.
void AmountField(int at, int width, const char* picture, int32_t value);
