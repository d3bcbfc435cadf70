// Print handlers of Form 1040's two pages. The graphic page and the plain
// text page of each share one routine: the graphic pages print onto the
// official form (or its drawn image), the text pages are a fileable form of
// their own. Page 2 of the graphic layout printed as full text (on the
// screen, or as plain text in place of the graphic form) carries a notice
// that such a printout cannot be filed.
#include <cstdio>
#include <cstring>

#include "forms/form1040.h"
#include "forms/return_summary.h"
#include "platform/system.h"
#include "print/print_handlers.h"
#include "print/print_layout.h"
#include "print/print_marks.h"
#include "print/print_state.h"
#include "print_layouts.h"
#include "records/0010.h"
#include "storage/preparer.h"
#include "storage/record.h"

namespace {

namespace tp = record_0010;

// Page 1 work area: campaign boxes 0-3, filing status 4-8, year 9-10, the
// boxes 6a, 6b and 6d at 11-13, line 7's "DCB" 14-16, line 13's "CGD"
// 17-19, line 20a's marker 20, the SEP box of line 27 at 21.
constexpr int kBox6aAt = 11, kBox6bAt = 12, kBox6dAt = 13;
constexpr int kDcbAt = 14, kCgdAt = 17, kSocSecMarkAt = 20, kSepBoxAt = 21;

// Page 2 work area.
constexpr int kItemizeElectedAt = 6;   // "IE" beside line 34
constexpr int kBlankFieldsAt = 30, kBlankFieldsCount = 99;
constexpr int kTaxFromBoxesAt = 8;
constexpr int kOtherCreditBoxesAt = 14, kRecaptureBoxesAt = 18;
constexpr int kRrtaAt = 68;
constexpr int kForm1099BoxAt = 21, kForm2439BoxAt = 22, kForm4136BoxAt = 23;
constexpr int kSelfEmployedBoxAt = 24;
constexpr int kNoticeAt = 30, kNoticeCount = 105;
constexpr int kNoticeLineWidth = 35;
constexpr int kPreparerDateAt = 150;
// Preparer record text (the preparer file, not a record of the return): the
// self-employed flag, and the name that only the full-text printout of the
// graphic page shows.
constexpr int kPreparerSelfEmployed = 0;
constexpr int kPreparerNameAt = 114, kPreparerNameLength = 25;

// Page 2, record 1040B text: the AMT marker beside line 41 moves to the
// positions of the first three line 33a boxes (printed by then); the one
// beside line 42 stays where it is.
constexpr int kCareAmtAt = f1040b::kYou65;

char* W() { return g_printWork.s; }

void CopyOrBlankFill(int to, const char* from, int count) {
  if (IsBlank(from, count)) {
    FillBlank(to, count);
  } else {
    std::memcpy(W() + to, from, count);
  }
}

void BlankFillRecordText(RecordDescriptor& f, int at, int count) {
  std::memset(f.text + at, static_cast<unsigned char>(BlankFill()), count);
}

void PrintFrontPage() {
  static_assert(kLayoutSectionCount_F1040G1 == 1 && kLayoutSectionCount_F1040T1 == 1);
  RecordDescriptor& f = g_screenRecord;
  const RecordDescriptor& a = g_taxpayerRecord;
  GetRec(&f, "1040A");

  MarkYN(0, a, tp::kCampaignFundTaxpayer);
  MarkYN(2, a, tp::kCampaignFundSpouse);
  char status = a.text[tp::kFilingStatus];
  if (status >= '1' && status <= '5') W()[3 + (status - '0')] = 'X';
  static_assert(tp::kWidowYearLength == 2);
  W()[9] = a.text[tp::kWidowYear];
  W()[10] = a.text[tp::kWidowYear + 1];

  MarkX(kBox6aAt, f1040a::kBox6a);
  MarkX(kBox6bAt, f1040a::kBox6b);
  MarkX(kBox6dAt, f1040a::kBox6d);

  FillBlank(kDcbAt, 3);
  if (a.values[summary::kTaxableCareBenefits] != 0) std::memcpy(W() + kDcbAt, "DCB", 3);
  CopyOrBlankFill(kCgdAt, f.text + f1040a::kGainMarker, 3);
  W()[kSocSecMarkAt] = f.text[f1040a::kSocSecMarker] == 'D' ? 'D' : BlankFill();
  MarkX(kSepBoxAt, f1040a::kSepBox);

  if (IsBlank(f.text + f1040a::kDottedLineText, f1040a::kDottedLineTextLength))
    BlankFillRecordText(f, f1040a::kDottedLineText, f1040a::kDottedLineTextLength);
  PrintSection(0);
}

void PutNotice() {
  std::memcpy(W() + kNoticeAt, "THIS PRINTOUT OF FORM 1040 IS NOT", 33);
  std::memcpy(W() + kNoticeAt + kNoticeLineWidth, "ACCEPTABLE TO THE IRS.  SEE \"IRS", 32);
  std::memcpy(W() + kNoticeAt + 2 * kNoticeLineWidth, "REQUIREMENTS\" IN USER MANUAL.", 29);
}

// The signature area and the paid preparer block. The preparer's name is
// cleared for the printouts that are filed or printed onto the form; the
// preparer buffer is given back as it was, since the preparer screen works
// on the same buffer.
void PrintSignatureArea(bool textLayout) {
  std::memset(W() + kNoticeAt, ' ', kNoticeCount);
  if (!g_printRun.dataOnly && !textLayout) PutNotice();

  PreparerRecord saved = g_preparer;
  int savedNumber = g_preparerNumber;
  int number = g_taxpayerRecord.values[tp::kPreparerNumber];
  GetPrp(number);
  if (number > 0) {
    std::tm now = plat::LocalTime();
    char date[32];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", now.tm_mon + 1, now.tm_mday,
                  (now.tm_year % 100 + 100) % 100);
    std::memcpy(W() + kPreparerDateAt, date, 8);
    if (g_preparer.text[kPreparerSelfEmployed] == 'Y') W()[kSelfEmployedBoxAt] = 'X';
    if (g_printRun.dataOnly || textLayout)
      std::memset(g_preparer.text + kPreparerNameAt, ' ', kPreparerNameLength);
  }
  PrintSection(2);
  g_preparer = saved;
  g_preparerNumber = savedNumber;
}

void PrintBackPage(bool textLayout) {
  static_assert(kLayoutSectionCount_F1040G2 == 3 && kLayoutSectionCount_F1040T2 == 3);
  RecordDescriptor& f = g_screenRecord;
  FillBlank(kBlankFieldsAt, kBlankFieldsCount);
  GetRec(&f, "1040B");

  // W s[0..5]: the four line 33a boxes, 33b and 33c, in the record's order.
  for (int k = f1040b::kYou65; k <= f1040b::kNoStandardBox; ++k) MarkX(k - f1040b::kYou65, k);
  FillBlank(kItemizeElectedAt, 2);
  if (f.text[f1040b::kItemizingShown] == 'Y' && f.text[f1040b::kElectItemized] == 'Y')
    std::memcpy(W() + kItemizeElectedAt, "IE", 2);
  f.values[f1040b::kTax] += f.values[f1040b::kForm8814];
  for (int i = 0; i < 4; ++i) MarkX(kTaxFromBoxesAt + i, f1040b::kTaxFromBoxes + i);
  MarkNZ(12, f1040b::kForm4970);
  MarkNZ(13, f1040b::kForm4972);
  PrintSection(0);

  if (IsBlank(f.text + f1040b::kCareAmtMarker, 3)) {
    std::memset(f.text + kCareAmtAt, static_cast<char>(kPlainSpace), 3);
  } else {
    std::memcpy(f.text + kCareAmtAt, f.text + f1040b::kCareAmtMarker, 3);
  }
  if (f.text[f1040b::kElderlyAmtMarker] == ' ') BlankFillRecordText(f, f1040b::kElderlyAmtMarker, 3);
  for (int i = 0; i < 4; ++i) MarkNZ(kOtherCreditBoxesAt + i, f1040b::kForm3800 + i);
  for (int i = 0; i < 3; ++i) MarkNZ(kRecaptureBoxesAt + i, f1040b::kForm4255 + i);
  if (f.values[f1040b::kRailroadTips] != 0) std::memcpy(W() + kRrtaAt, "RRTA", 4);
  if (IsBlank(f.text + f1040b::kOtherTaxesText, f1040b::kOtherTaxesTextLength))
    BlankFillRecordText(f, f1040b::kOtherTaxesText, f1040b::kOtherTaxesTextLength);
  MarkX(kForm1099BoxAt, f1040b::kForm1099Box);
  MarkNZ(kForm2439BoxAt, f1040b::kForm2439);
  MarkNZ(kForm4136BoxAt, f1040b::kForm4136);
  PrintSection(1);

  PrintSignatureArea(textLayout);
}

}  // namespace

void PrintHandler_F1040G1() { PrintFrontPage(); }
void PrintHandler_F1040T1() { PrintFrontPage(); }
void PrintHandler_F1040G2() { PrintBackPage(false); }
void PrintHandler_F1040T2() { PrintBackPage(true); }
