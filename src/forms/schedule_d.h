// The record layout of Schedule D: the short-term part "D010" and the
// long-term part "D020" share one layout (whole dollars); "D030" is the
// summary, "D060" the capital loss carryover worksheet (fields 1 to 14 are
// its lines 1 to 14).
#pragma once

namespace sched_d {

// Parts I and II: three main rows k = 0..2 and twelve continuation rows.
constexpr int kMainRows = 3;
constexpr int kContinuationRows = 12;
constexpr int kMainPrice = 40;        // + k
constexpr int kMainCost = 60;
constexpr int kMainLoss = 80;         // computed, 0 or negative
constexpr int kMainGain = 100;        // computed, 0 or positive
constexpr int kContPrice = 45;        // + k, k = 0..11
constexpr int kContCost = 65;
constexpr int kContLoss = 85;
constexpr int kContGain = 105;
constexpr int kContPriceTotal = 43;   // line 2 (Part I), line 10 (Part II)
constexpr int kContLossTotal = 83;
constexpr int kContGainTotal = 103;
constexpr int kSalesPriceTotal = 10;  // line 3, line 11
constexpr int kForm2119Gain = 21;     // from the summary
constexpr int kForm4797Gain = 20;     // gains from other forms, gain column
constexpr int kForm2439Gain = 22;
constexpr int kForm6252Gain = 23;
constexpr int kOtherLoss = 27;        // 27..29, with the gains 24..26
constexpr int kOtherGain = 24;
constexpr int kOtherLossTotal = 12;
constexpr int kOtherGainTotal = 13;
constexpr int kPassThroughLoss = 14;  // line 5, line 13
constexpr int kPassThroughGain = 15;
constexpr int kDistributions = 17;    // line 14, long-term only
constexpr int kCarryover = 18;        // line 6, line 15 (loss column)
constexpr int kLossTotal = 30;        // line 7, line 16
constexpr int kGainTotal = 31;
constexpr int kNet = 32;              // line 8, line 17

// Row texts: description (13), date acquired (8), date sold (8).
constexpr int kRowTextStride = 30;
constexpr int kMainDescription = 29;  // + 30k
constexpr int kMainAcquired = 43;
constexpr int kMainSold = 51;
constexpr int kContDescription = 179;
constexpr int kContAcquired = 193;
constexpr int kContSold = 201;
constexpr int kDescriptionLength = 13;
constexpr int kDateLength = 8;
// "Y" when a continuation row is in use (the continuation sheet prints).
constexpr int kContinuationUsed = 9;

// "D030".
constexpr int kCombined = 1;          // line 18
constexpr int kAllowedLoss = 2;       // line 19

}  // namespace sched_d
