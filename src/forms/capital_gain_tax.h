// The 1995 Capital Gain Tax Worksheet, which holds the rate on net capital
// gain to 28%, and the handler of its page (record "1040C"). A worksheet
// frame is one value per line: w0 the 28% bracket top, w1..w13 lines 1..13.
#pragma once
#include <cstdint>

constexpr int kWorksheetLines = 14;       // w0..w13
constexpr int kGainWorksheetFrame = 16;   // TaxWithGainWorksheet's frame size

// Fills frame[0..13] and returns line 13, or 0 when the worksheet does not
// apply (taxable income not above the 28% bracket top, or no net capital
// gain beyond the Form 4952 amount).
int32_t CapitalGainTax(int32_t* frame, int32_t status, int32_t taxableIncome,
                       int32_t netCapitalGain, int32_t form4952Amount);

// The tax of `amount` by the worksheet when it applies (frame[0] := 1), else
// by TaxFromTable (frame[0] := 0); the Form 4952 amount is summary field 125.
// frame holds kGainWorksheetFrame values; frame[15] is cleared.
int32_t TaxWithGainWorksheet(int32_t* frame, int32_t status, int32_t amount,
                             int32_t netCapitalGain);

// The worksheet's line 2 before its floor at 0: with a Schedule D, the
// smaller of the net long-term gain and the net gain; otherwise the capital
// gain distributions.
int32_t WorksheetCapitalGain();

// Handler of record "1040C": mode 3 posts the Form 4952 amount (field 3) to
// the summary and computes the worksheet into fields 0..13 from the summary;
// every mode returns 1.
int CapitalGainWorksheetHandler(int mode);
