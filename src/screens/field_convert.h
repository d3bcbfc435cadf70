// Conversions between typed text and stored values: number pictures (also
// used by the forms and the print layouts with pictures of their own),
// typed numbers with a fixed count of decimals, and dates stored as
// "MM/DD/YY".
#pragma once
#include <cstdint>

// Formats value with a picture: "#" digit or blank, "0" digit, "," kept while
// digits remain, "$" floats against the number, "-" sign cell, ")" and ">"
// sign cells that also put "(" before the number; other characters are
// copied. The result lives in a static buffer until the next call; overflow
// (optional) is set when digits were left over.
const char* PictureFormat(const char* picture, int32_t value, bool* overflow = nullptr);

// Converts typed text to an integer in units of 10^-decimals, rounding half
// up on the first extra decimal. On invalid input sets g_errorText to
// "INVALID NUMERIC VALUE" (the caller clears it beforehand); the value is
// returned even then.
int32_t ParseNumber(const char* text, int decimals);

// Converts typed text to a date: "123195", "12/31/95", "12 / 31 / 95" all
// give "12/31/95" in out (9 bytes) and a nonzero result; an invalid date
// gives 0. A lenient field also accepts (returns 1, out untouched) text that
// is not a date-like number, such as "VARIOUS".
int ParseDate(char* out, const char* text, bool lenient);

// Converts a typed social security number: nine digits, as "123456789" or
// "123-45-6789", blanks around it allowed. A valid number gives
// "123-45-6789" in out (12 bytes) and true; anything else gives false and
// leaves out untouched.
bool ParseSsn(char* out, const char* text);
