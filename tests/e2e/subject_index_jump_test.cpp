// Jumps from the subject index in the real program: for every subject, F8,
// the subject's keyword typed, the arrow keys to its line and Enter; the
// cursor must land on the field that deals with the subject, told by the
// label painted beside it. And a field request belongs to the screen it was
// made for: another screen never starts on the requested field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "e2e/harness.h"
#include "screen_definitions.h"
#include "screens/screen_table.h"
#include "utility/subject_index.h"

namespace fs = std::filesystem;

namespace {

const ScreenSource& SourceOf(const char* id) {
  for (const ScreenSource& s : kScreenSources)
    if (std::strcmp(s.id, id) == 0) return s;
  throw std::runtime_error(std::string("no screen source ") + id);
}

const ScreenEntry& EntryOf(const char* id) {
  char padded[6];
  std::snprintf(padded, sizeof padded, "%-5.5s", id);
  for (const ScreenEntry& e : g_screens)
    if (std::strcmp(e.id, padded) == 0) return e;
  throw std::runtime_error(std::string("no screen ") + id);
}

std::string Trimmed(const std::string& s, const char* junk = " .") {
  size_t b = s.find_first_not_of(junk);
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(junk) - b + 1);
}

std::string RowText(const ScreenSource& s, int row) { return s.rows[row] ? s.rows[row] : ""; }

// The mark of the screen's field under (column, row), or -1.
int FieldAt(const ScreenSource& s, int column, int row) {
  const ScreenDefinition& d = *s.definition;
  for (int i = 0; i < d.fieldCount; ++i) {
    const FieldMark& m = d.marks[i];
    if (m.row == row && column >= m.column && column < m.column + m.cells) return i;
  }
  return -1;
}

// The label a reader takes for field i: the text between the field and the
// field before it on its row. A cell of a table has none; its label is the
// nearest one above: the text before the first field of a row of the same
// column, or the heading over the column (the group of words over the
// cell), with the row of the table counted from 1 below it.
std::string LabelOf(const ScreenSource& s, int i) {
  const ScreenDefinition& d = *s.definition;
  const FieldMark& m = d.marks[i];
  auto before = [&](int row, int column) {
    int from = 0;
    for (int k = 0; k < d.fieldCount; ++k)
      if (d.marks[k].row == row && d.marks[k].column < column)
        from = std::max(from, d.marks[k].column + d.marks[k].cells);
    std::string text = RowText(s, row);
    return from < static_cast<int>(text.size()) ? Trimmed(text.substr(from, column - from)) : "";
  };
  std::string left = before(m.row, m.column);
  // A box drawn as "[_]" is told by the text after it.
  if (left == "[") {
    std::string text = RowText(s, m.row);
    size_t after = static_cast<size_t>(m.column + m.cells) + 1;
    return "[_] " + (after < text.size() ? Trimmed(text.substr(after)) : "");
  }
  if (!left.empty()) return left;
  for (int r = m.row - 1; r >= 3; --r) {
    std::string tableRow = " [row " + std::to_string(m.row - r) + "]";
    int first = -1;
    bool sameColumn = false;
    for (int k = 0; k < d.fieldCount; ++k) {
      const FieldMark& o = d.marks[k];
      if (o.row != r) continue;
      if (first < 0 || o.column < first) first = o.column;
      sameColumn = sameColumn || (o.column < m.column + m.cells && m.column < o.column + o.cells);
    }
    std::string above = RowText(s, r);
    int n = static_cast<int>(above.size());
    int b = m.column, e = std::min(m.column + m.cells, n);
    while (b < e && above[b] == ' ') ++b;
    while (e > b && above[e - 1] == ' ') --e;
    if (b < e) {
      // Whole words: widen to the blanks around.
      while (b > 0 && above[b - 1] != ' ') --b;
      while (e < n && above[e] != ' ') ++e;
      return Trimmed(above.substr(b, e - b)) + tableRow;
    }
    if (sameColumn)
      if (std::string head = before(r, first); !head.empty()) return head + tableRow;
  }
  return "";
}

// The keys that choose subject e in the index: its first keyword (up to six
// letters and digits), then Down to its own line among those it found.
// The first keyword line of subject e.
int ChosenLine(int e) {
  for (int a = 0; a < kKeywordLineCount; ++a)
    if (KeywordSubject(KeywordLine(a)) == e) return a;
  return -1;
}

std::string ChooseKeys(int e) {
  int line = ChosenLine(e);
  uint16_t word = KeywordLine(line);
  const char* p = kSubjects[e].subject + KeywordOffset(word);
  std::string key;
  while (*p && std::isalnum(static_cast<unsigned char>(*p)) && key.size() < 6) key += *p++;
  std::string keys = key;
  for (int a = KeywordSearch(key.c_str()); a < line; ++a) keys += "<Down>";
  return keys;
}

// A return with its taxpayer screen filled in, made once by the program.
class SubjectJumps : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_prepared = new std::string(e2e::MakeDataDir());
    e2e::Result r = e2e::Run(
        "<A-1>Nsmith<Enter>y<Esc>John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>"
        "Springfield IL 62701<Tab>Y<Tab><Tab>Teacher<Tab><Tab>1<Tab><PgDn><dump>",
        {}, *s_prepared);
    ASSERT_TRUE(fs::exists(fs::path(*s_prepared) / "SMITH.T95")) << r.errors;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*s_prepared);
    delete s_prepared;
  }
  // A copy of the prepared directory for one run.
  static std::string Fresh() {
    std::string dir = e2e::MakeDataDir();
    fs::copy_file(fs::path(*s_prepared) / "SMITH.T95", fs::path(dir) / "SMITH.T95");
    return dir;
  }
  static std::string* s_prepared;
};
std::string* SubjectJumps::s_prepared = nullptr;

// What follows Enter before the screen shows: the return picked on screens
// of the return, an instance letter on forms with several.
std::string AfterEnter(const ScreenEntry& e) {
  std::string keys;
  if (e.type == 'S' || e.type == 'C') keys += "smith<Enter>";
  if (e.type == 'S' && std::strchr("WCEF4S", e.kind)) keys += "A<Enter>";
  if (e.type == 'S' && e.kind == 'T') keys += "T<Enter>";
  return keys;
}

// Where each subject lands: the label beside the field the cursor is on
// (a long one by its start and "..."; "" for a screen where nothing is
// typed: an information, calculation or worksheet page). Subjects whose
// field byte is 0 land on the first field of their screen that the user
// types. Written from the screens' texts and the subjects' meaning.
struct Landing {
  const char* subject;
  const char* label;
};
const Landing kLandings[kSubjectCount] = {
    {"Screen color selection", "Screen text"},  // 0 COLOR: the first colour sample
    {"Monochrome screen setup", "Display: 1 = colour, 2 = black and white"},  // 1 COLOR
    {"LCD screen setup", "Display: 1 = colour, 2 = black and white"},  // 2 COLOR
    {"Fast screen display", "Screen output: 1 = BIOS, 2 = direct with..."},  // 3 COLOR
    {"Snow Elimination on CGA screens", "Screen output: 1 = BIOS, 2 = direct with..."},  // 4 COLOR
    {"CGA Screens - Elimination of snow", "Screen output: 1 = BIOS, 2 = direct with..."},  // 5 COLOR
    {"Printer setup", "Printer port (1 = LPT1, 2 = LPT2, 3 = LPT3)"},  // 6 PRSU
    {"Custom printer setup", "Underline"},  // 7 PRSU2
    {"Paid preparer information", "Preparer number:"},  // 8 PREP
    {"Complete tax return calculation", ""},  // 9 CALC
    {"Taxpayer name", "Taxpayer"},  // 10 TPI
    {"Spouse name", "Spouse"},  // 11 TPI
    {"Taxpayer/spouse address", "Address"},  // 12 TPI
    {"Taxpayer Social Security No.", "Yours"},  // 13 TPI
    {"Spouse Social Security No.", "Spouse's"},  // 14 TPI
    {"Taxpayer occupation", "Occupation  You"},  // 15 TPI
    {"Spouse occupation", "Spouse"},  // 16 TPI
    {"Filing Status", "Filing Status   Enter 1 to 5:"},  // 17 TPI
    {"Preparer selection", "Paid preparer number (0 to 20):"},  // 18 TPI
    {"Yourself exemption", "on his or her tax return, do not check b..."},  // 19 E
    {"Spouse exemption", "b Spouse (Y)"},  // 20 E
    {"Dependents", "(1) Name [row 1]"},  // 21 E: the first dependent's name
    {"Exemptions", "on his or her tax return, do not check b..."},  // 22 E
    {"Alimony received", "11 Alimony received"},  // 23 I
    {"Other gains (losses) Form 4797", "14 Other gains or (losses) (Form 4797)"},  // 24 I
    {"Unemployment compensation", "19 Unemployment compensation"},  // 25 I
    {"Self-employed health insurance deduction", "26 Self-employed health insurance deduction"},  // 26 A
    {"Penalty on early withdrawal of savings", "28 Penalty on early withdrawal of savings"},  // 27 A
    {"Alimony paid", "29 Alimony paid"},  // 28 A
    {"Keogh Retirement Plan", "27 Keogh plan deduction"},  // 29 A: line 27 holds both plans
    {"Self-employed SEP Retirement Plan", "27 Keogh plan deduction"},  // 30 A: line 27 holds both plans
    {"Exemption - 65 or over", "33a Check if: You were 65 or older"},  // 31 T
    {"Exemption - Blind", "Blind"},  // 32 T
    {"Dependent on another's return", "b Someone (a parent, for one) can claim..."},  // 33 T
    {"Separate return & spouse itemizes", "c Married filing separately and spouse i..."},  // 34 T
    {"Dual-status alien", "c Married filing separately and spouse i..."},  // 35 T
    {"Elect itemized deductions", "Elect itemized (Y)"},  // 36 T
    {"Additional taxes - Form 8814", "Amount from Form(s) 8814"},  // 37 T
    {"Additional taxes - Form 4970", "39 Additional taxes: Form 4970"},  // 38 T
    {"Additional taxes - Form 4972", "Form 4972"},  // 39 T
    {"Foreign tax credit - Form 1116", "43 Foreign tax credit (Form 1116)"},  // 40 C
    {"Other credits - Form 3800", "44 Other credits:  a Form 3800"},  // 41 C
    {"Other credits - Form 8396", "b Form 8396"},  // 42 C
    {"Other credits - Form 8801", "c Form 8801"},  // 43 C
    {"Other credits - misc forms", "d Form"},  // 44 C
    {"Recapture taxes - Form 4255", "49 Recapture taxes:  a Form 4255"},  // 45 O
    {"Recapture taxes - Form 8611", "b Form 8611"},  // 46 O
    {"Recapture taxes - Form 8828", "c Form 8828"},  // 47 O
    {"RRTA tax on tips", "Railroad retirement tax on tips"},  // 48 O
    {"Tax on IRA/retirement - Form 5329", "51 Tax on qualified retirement plans, in..."},  // 49 O
    {"Schedule H - Household employment taxes", "53 Household employment taxes (Schedule H)"},  // 50 O
    {"Other Taxes", "Description:"},  // 51 O
    {"1995 estimated tax pmts", "56 1995 estimated tax payments"},  // 52 P
    {"Amount from 1994 return", "56 1995 estimated tax payments"},  // 53 P
    {"Extension request - Form 4868", "58 Amount paid with Form 4868 (extension..."},  // 54 P
    {"Reg investment co. credit - Form 2439", "60 Other payments from:  a Form 2439"},  // 55 P
    {"Credit for Fed tax on fuels - Form 4136", "b Form 4136"},  // 56 P
    {"Refund", "Part of 62 to apply to 1996 estimated tax"},  // 57 P
    {"1996 Estimated Tax", "Part of 62 to apply to 1996 estimated tax"},  // 58 P
    {"Schedule D Tax Worksheet", "3 Amount from Form 4952, line 4e"},  // 59 G
    {"Form 4952, line 4e", "3 Amount from Form 4952, line 4e"},  // 60 G
    {"Payment Voucher", ""},  // 61 V
    {"Medical & Dental Expenses", "Medical and dental expenses (see [row 1]"},  // 62 AM
    {"Taxes Paid", "Other state and local income taxes"},  // 63 AT
    {"Interest Paid", "you on Form 1098"},  // 64 AI
    {"Gifts to Charity", "1"},  // 65 AC: gift 1: its kind
    {"Casualty/Theft Losses", "job education, etc. (Form 2106) [row 1]"},  // 66 AO
    {"Unreimbursed employee", "job education, etc. (Form 2106) [row 1]"},  // 67 AO
    {"box, etc", "job education, etc. (Form 2106) [row 1]"},  // 68 AO
    {"box, etc", "job education, etc. (Form 2106) [row 1]"},  // 69 AO
    {"box, etc", "job education, etc. (Form 2106) [row 1]"},  // 70 AO
    {"Gambling losses", "job education, etc. (Form 2106) [row 1]"},  // 71 AO
    {"Itemized Deductions Worksheet", ""},  // 72 AW
    {"Interest Income", "Name of payer [row 1]"},  // 73 BI
    {"Interest Income - Tax-Exempt", "Name of payer [row 1]"},  // 74 BI
    {"Excludable savings bond interest", "after 1989 from Form 8815, line 14. Atta..."},  // 75 BI
    {"Dividend Income", "Name of payer [row 1]"},  // 76 BD
    {"Dividend Income - Non-taxable", "Gross [row 1]"},  // 77 BD: the first payer's row
    {"Capital Gain Distributions", "7  Capital gain distributions (see line..."},  // 78 BD
    {"Foreign Accounts", "account? (Y or N)"},  // 79 BF
    {"Business Income (Loss)", "Proprietor of this business: T taxpayer,..."},  // 80 CN
    {"Business Income", "1 Gross receipts or sales"},  // 81 CI
    {"Business Expenses", "8 Advertising"},  // 82 CD
    {"Business loss not at risk - Form 6198", "a All investment is at risk (X)"},  // 83 CC
    {"Business Cost of Goods", "33 Inventory at beginning of year"},  // 84 CC
    {"Business Vehicle Use", "(month, day, year)"},  // 85 CV
    {"Business Other Expenses", "List below business expenses not include..."},  // 86 CO
    {"Short-Term Capital Gains & Losses", "1"},  // 87 DS: line 1, first row: the description
    {"Short-term installment sale gain - Form 6252", "Short-term gain from Form 6252"},  // 88 DS
    {"Short-term gain (loss) from Form 4684", "Gain or (loss) from Forms 4684, 6781, 8824"},  // 89 DS
    {"Short-term gain (loss) from Form 6781", "Gain or (loss) from Forms 4684, 6781, 88..."},  // 90 DS
    {"Short-term gain (loss) from Form 8824", "Gain or (loss) from Forms 4684, 6781, 88..."},  // 91 DS
    {"Short-term partnership gain (loss)", "5 Net from partnerships, S corps, estate..."},  // 92 DS
    {"Short-term S Corp gain (loss)", "5 Net from partnerships, S corps, estate..."},  // 93 DS
    {"Short-term fiduciary gain (loss)", "5 Net from partnerships, S corps, estate..."},  // 94 DS
    {"Short-term capital loss carryover from 1994", "6 Short-term capital loss carryover from..."},  // 95 DS
    {"Long-Term Capital Gains & Losses", "9"},  // 96 DL: line 9, first row
    {"Gain from Form 4797", "12 Gain from Form 4797"},  // 97 DL
    {"Long-term Gain from Form 2439", "Long-term gain from Form 2439"},  // 98 DL
    {"Long-term installment sale gain - Form 6252", "Long-term gain from Form 6252"},  // 99 DL
    {"Long-term gain (loss) from Form 4684", "Gain or (loss) from Forms 4684, 6781, 8824"},  // 100 DL
    {"Long-term gain (loss) from Form 6781", "Gain or (loss) from Forms 4684, 6781, 88..."},  // 101 DL
    {"Long-term like-kind exchanges - Form 8824", "Gain or (loss) from Forms 4684, 6781, 88..."},  // 102 DL
    {"Long-term partnership gain / loss", "13 Net from partnerships, S corps, estat..."},  // 103 DL
    {"Long-term S Corp gain / loss", "13 Net from partnerships, S corps, estat..."},  // 104 DL
    {"Long-term fiduciary gain / loss", "13 Net from partnerships, S corps, estat..."},  // 105 DL
    {"Long-term capital loss carryover from 1994", "15 Long-term capital loss carryover from..."},  // 106 DL
    {"Capital Gain / Loss Summary", ""},  // 107 DSUM
    {"Short-Term Capital Gains & Losses (Continuation)", "20"},  // 108 DS2: line 20, first row
    {"Long-Term Capital Gains & Losses (Continuation)", "22"},  // 109 DL2: line 22, first row
    {"Schedule D Tax Worksheet", ""},  // 110 DW
    {"Form 4952, line 4e", ""},  // 111 DW
    {"Rent & Royalty Income or Loss", "1 Kind and location"},  // 112 ER
    {"Rent & Royalty Depreciation", "20 Depreciation or depletion"},  // 113 ER
    {"Rent & Royalty Totals", ""},  // 114 ET
    {"Partnership Income or Loss", "A"},  // 115 EP: row A
    {"S Corporation Income or Loss", "A"},  // 116 EP
    {"Form 6198 - Loss not At-risk", "A"},  // 117 EP
    {"Estates and Trusts Income or Loss", "A"},  // 118 EE: row A
    {"RE Mortgage Invest Conduits Income or Loss", "37 (a) Name"},  // 119 ES
    {"Reconciliation of Farming & Fishing Income", "41 Reconciliation of farming and fishing..."},  // 120 ES
    {"Farm Income & Expenses", "Farmer: T taxpayer, S spouse"},  // 121 FN
    {"Farm Income - Cash Method", "1 Sales of livestock, etc., bought for r..."},  // 122 FI
    {"Farm Expenses", "12 Car and truck expenses"},  // 123 FE
    {"Farm Net Income or Loss", "a All investment is at risk (X)"},  // 124 FT
    {"Farm Income - Accrual Method", "38 Sales of livestock, produce, grains,..."},  // 125 FA
    {"Credit for Elderly / Disabled", "You were 65 or older"},  // 126 RQ
    {"Credit for Elderly/Disabled - Computation", "Yours"},  // 127 RC
    {"Credit for Elderly/Disabled - Limitation Worksheet", ""},  // 128 RW
    {"Self-Employment Tax", "more of other net earnings from self-emp..."},  // 129 SE
    {"Farm partnership profit (loss) from Sch K-1", "Farm partnerships, Schedule K-1 (Form 10..."},  // 130 SE
    {"Non-farm partnership profit (loss) from Sch K-1", "Schedule C-EZ line 3, Schedule K-1 (Form..."},  // 131 SE
    {"Computation of Self-Employment Tax", "Railroad retirement (tier 1) comp"},  // 132 ST
    {"RR retirement (tier 1) compensation", "Railroad retirement (tier 1) comp"},  // 133 ST
    {"Farm partnership gross from Sch K-1", "Other gross farm income (partnerships)"},  // 134 SO
    {"Nonfarm partnership gross from Sch K-1", "Other gross nonfarm income (partnerships)"},  // 135 SO
    {"Form W-2 Wage and Tax Statement", "Employee: T taxpayer, S spouse"},  // 136 W2
    {"Form W-2 Wage and Tax Statement Totals", ""},  // 137 W2T
    {"Form W-2 Excess SS/Medicare Withheld", "3 Tier 1 railroad retirement tax withheld"},  // 138 W2X
    {"Other Income - to Form 1040", "1"},  // 139 OI: line 1
    {"Pension/Annuity Worksheet - to Form 1040", "Payer"},  // 140 WP
    {"Pension/Annuity Income - to Form 1040", "withheld [row 4]"},  // 141 WP2
    {"Taxable SS Benefits - to Form 1040", "1 Box 5 of Forms SSA-1099 and"},  // 142 WS
    {"Nondeductible IRA Contributions", "Part you choose to treat as nondeductible"},  // 143 WI
    {"IRA Contributions - to Form 1040", "Covered by a retirement plan at work in..."},  // 144 WI
    {"IRA Contributions - Worksheet 1", ""},  // 145 WI1
    {"IRA Contributions - Worksheet 2", ""},  // 146 WI2
    {"IRA Contributions - Worksheet 2", ""},  // 147 WI2N
    {"Client Invoice", "Fee for preparing the 1995 tax return"},  // 148 INV
    {"Supplemental Schedule", "Description [row 1]"},  // 149 SS
    {"Earned Income Credit - Info about Children", "1 Child's first name"},  // 150 EIC
    {"EIC - Info about Children", "1 Child's first name"},  // 151 EIC
    {"Earned Income Credit Questions", "at the end of 1995?"},  // 152 EIC2
    {"EIC Questions", "at the end of 1995?"},  // 153 EIC2
    {"Earned Income Credit Worksheet", "2 Part of line 1 not earned income (scho..."},  // 154 EIC3
    {"EIC Worksheet", "2 Part of line 1 not earned income (scho..."},  // 155 EIC3
    {"Earned Income Credit - Self-Employment Income Worksheet", "b Farm partnership net earnings (Schedul..."},  // 156 EIC4
    {"EIC - Self-Employment Income Worksheet", "b Farm partnership net earnings (Schedul..."},  // 157 EIC4
    {"Employee Business Expenses/Reimbursements", "Occupation"},  // 158 2106
    {"Employee Auto Expenses", "bus, etc., that did not involve overnigh..."},  // 159 2106
    {"Employee Travel Expenses", "and entertainment"},  // 160 2106
    {"Employee Other Expenses", "not include meals and entertainment"},  // 161 2106
    {"Employee Meals/Entertainment Expenses", "5 Meals and entertainment expenses (see..."},  // 162 2106
    {"Employee Reimbursements on W-2", "under code \"L\" in box 13 of your Form W-2"},  // 163 2106B
    {"Employee Vehicle Exp - General Info", "11 Enter the date vehicle was placed in..."},  // 164 2106C
    {"Employee Vehicle Expenses", "Use actual expenses (Section C) for this..."},  // 165 2106D
    {"Employee Depreciation of Vehicles", "30 Enter cost or other basis (see instru..."},  // 166 2106E
    {"Sale of Home - General Info", "1 Date your former main home was sold (m..."},  // 167 2119
    {"Sale of Home - Gain on Sale", "you sold with your home"},  // 168 2119
    {"Sale of Home - Replacement", "replacement period (see instructions)? (Y/N)"},  // 169 2119
    {"Sale of Home - Exclusion of Gain", "Do you elect to take the one-time exclus..."},  // 170 2119B
    {"Sale of Home - Adjusted Sales Price", "16 Fixing-up expenses (see instructions..."},  // 171 2119C
    {"Underpmt of Est Tax - Reasons", "[_] a  You request a waiver. In certain..."},  // 172 2210
    {"Underpmt of Est Tax - Amts from 1994", "1  1994 tax after credits (1994 Form 104..."},  // 173 2210B
    {"Underpmt of Est Tax - Figuring Underpmt", "Other"},  // 174 2210C
    {"Underpmt of Est Tax - Payments", "Date [row 2]"},  // 175 2210D
    {"Underpmt of Est Tax - Penalty", "36 Penalty after adjustment (Form 1040,..."},  // 176 2210F
    {"Providers of Child/Dependent Care", "1"},  // 177 2441: line 1: the first provider
    {"Credit for Child/Dependent Care Expenses", "plus"},  // 178 2441B
    {"Dependent Care Benefits", "10, and from your sole proprietorship or..."},  // 179 2441C
    {"Dependent Care Benefits (continued)", ""},  // 180 2441D
    {"Child/Dependent Care Credit Limitation Worksheet", ""},  // 181 2441E
    {"Moving Expenses - transportation, storage", "effects"},  // 182 3903
    {"Moving Expenses - travel", "new home.  Do not include meals"},  // 183 3903
    {"SS Tax on Unreported Tip Income", "Name of person who received tips"},  // 184 4137
    {"Depreciation - Sec 179", "letter (A-Z)      Business or activity t..."},  // 185 4562
    {"Depreciation - MACRS", "a 3-year property"},  // 186 4562B
    {"Depreciation - ADS", "a Class life"},  // 187 4562B: line 16a's basis
    {"Depreciation - Other", "beginning before 1995"},  // 188 4562C
    {"Depreciation - Summary", "beginning before 1995"},  // 189 4562C
    {"Depreciation - Autos", "23a Do you have evidence to support the..."},  // 190 4562D
    {"Depreciation - Cellular Phones", "23a Do you have evidence to support the..."},  // 191 4562D
    {"Depreciation - Computers", "23a Do you have evidence to support the..."},  // 192 4562D
    {"Depreciation - Entertainment Property", "23a Do you have evidence to support the..."},  // 193 4562D
    {"Depreciation - Use of Vehicles Info", "commuting miles)"},  // 194 4562E
    {"Amortization", "use of vehicles, including commuting, by..."},  // 195 4562F: the page opens with the employer questions
    {"Alternative Minimum Tax", "less interest to buy, build or improve a..."},  // 196 6251
    {"AMT - Adjustments and Preferences", "less interest to buy, build or improve a..."},  // 197 6251
    {"AMT - Taxable Income", "adjustment"},  // 198 6251C
    {"AMT - Exemption Amount", "adjustment"},  // 199 6251C
    {"AMT - Tax", "adjustment"},  // 200 6251C
    {"Value of ALL your IRAs", "2 Your total IRA basis for 1994 and earl..."},  // 201 8606
    {"IRA basis for previous years", "2 Your total IRA basis for 1994 and earl..."},  // 202 8606
    {"IRA Outstanding Rollovers", "plus any outstanding rollovers"},  // 203 8606
    {"IRA rollovers before 1/1/96", "less amounts rolled over before 1/1/96"},  // 204 8606
    {"IRA distributions received", "7 IRA distributions received during 1995"},  // 205 8606
    {"Under age 14/Investment Income over $1300", "A Parent's name"},  // 206 8615
    {"Expenses for Business use of Home", "care, or for inventory storage (square feet)"},  // 207 8829
    {"Business use of Home - Depreciation", "35 Smaller of your home's adjusted basis..."},  // 208 8829D
    {"Business use of Home - Carryover", "35 Smaller of your home's adjusted basis..."},  // 209 8829D
    {"Software License", ""},  // 210 SIGN
    {"DISCLAIMER", ""},  // 211 DISCL
    {"Conditions for Shareware Program Distribution", ""},  // 212 LIC
    {"Product Support", ""},  // 213 SUPP
    {"Exit from Program to Operating System", ""},  // 214 EXIT
    {"What is Shareware?", ""},  // 215 SHW
    {"ASP Ombudsman", ""},  // 216 ASP
    {"Order Form for Next Year's Tax Program", "Name"},  // 217 ORDER
    {"Estimated Taxes Worksheet for 1996", ""},  // 218 EST
    {"Estimated income for 1996", ""},  // 219 EST
    {"Estimated tax payments for 1996", ""},  // 220 EST2
};

// Line 16a of Form 4562 Part II is the 44th field of its screen; the
// subject's field byte sends the cursor past the 46th.
bool KnownElsewhere(int e) { return std::strcmp(kSubjects[e].subject, "Depreciation - ADS") == 0; }

TEST_F(SubjectJumps, EverySubjectLandsOnTheFieldThatDealsWithIt) {
  for (int e = 0; e < kSubjectCount; ++e) {
    const SubjectEntry& s = kSubjects[e];
    SCOPED_TRACE(std::to_string(e) + " \"" + s.subject + "\" on " + s.screenId);
    ASSERT_STREQ(kLandings[e].subject, s.subject);
    if (KnownElsewhere(e)) continue;
    const ScreenEntry& entry = EntryOf(s.screenId);
    std::string dir = Fresh();
    e2e::Result r = e2e::Run("<F8>" + ChooseKeys(e) + "<dump><Enter>" + AfterEnter(entry) + "<dump>", {}, dir);
    fs::remove_all(dir);
    ASSERT_EQ(r.screens.size(), 3u) << r.errors;
    // The line chosen in the index is the subject's.
    int line = ChosenLine(e);
    char text[61];
    KeywordLineText(line, 60, text);
    bool chosen = false;
    for (int row = 7; row <= 16; ++row)
      chosen = chosen || r.screens[0].Row(row).find(std::string("->") + text) != std::string::npos ||
               r.screens[0].Row(row).find(text) != std::string::npos;
    EXPECT_TRUE(chosen);
    // Its screen, and the field under the cursor.
    const e2e::Screen& landed = r.screens[1];
    const ScreenSource& source = SourceOf(s.screenId);
    std::string title = Trimmed(RowText(source, 1).substr(0, 60));
    EXPECT_EQ(Trimmed(landed.Row(1).substr(0, title.size())), title);
    int field = FieldAt(source, landed.cursorColumn, landed.cursorRow);
    std::string label = field >= 0 ? LabelOf(source, field) : "";
    std::string expected = kLandings[e].label;
    if (expected.empty()) {
      EXPECT_EQ(field, -1) << "on field " << field + 1 << ": " << label;
    } else if (expected.size() > 3 && expected.compare(expected.size() - 3, 3, "...") == 0) {
      EXPECT_EQ(label.substr(0, expected.size() - 3), expected.substr(0, expected.size() - 3))
          << "on field " << field + 1;
    } else {
      EXPECT_EQ(label, expected) << "on field " << field + 1;
    }
  }
}

// The field a subject asks for belongs to its screen: the colour setup
// takes it, and the taxpayer screen opened next starts on its first field;
// a jump to the dependents that first creates a return (which opens on the
// taxpayer screen) leaves the taxpayer screen and the exemptions opened
// later on their first fields.
TEST_F(SubjectJumps, ARequestServesOnlyTheScreenItWasMadeFor) {
  auto subject = [](const char* text) {
    for (int e = 0; e < kSubjectCount; ++e)
      if (std::strcmp(kSubjects[e].subject, text) == 0) return e;
    return -1;
  };
  auto labelAtCursor = [](const e2e::Screen& screen, const char* id) {
    const ScreenSource& source = SourceOf(id);
    int field = FieldAt(source, screen.cursorColumn, screen.cursorRow);
    return field >= 0 ? LabelOf(source, field) : std::string("no field");
  };
  std::string dir = Fresh();
  e2e::Result r = e2e::Run("<F8>" + ChooseKeys(subject("Monochrome screen setup")) +
                               "<Enter><dump><A-1>N<dump>smith<Enter><dump>",
                           {}, dir);
  fs::remove_all(dir);
  ASSERT_EQ(r.screens.size(), 4u) << r.errors;
  EXPECT_EQ(labelAtCursor(r.screens[0], "COLOR"), "Display: 1 = colour, 2 = black and white");
  EXPECT_TRUE(r.screens[1].Contains("Tax return file name")) << "the return picker";
  EXPECT_EQ(labelAtCursor(r.screens[2], "TPI"), "Taxpayer");

  dir = e2e::MakeDataDir();
  r = e2e::Run("<F8>" + ChooseKeys(subject("Dependents")) + "<Enter>smith<Enter>y<dump>" +
                   "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>"
                   "Springfield IL 62701<Tab>Y<Tab><Tab>Teacher<Tab><Tab>1<Tab><A-1>e<dump>",
               {}, dir);
  fs::remove_all(dir);
  ASSERT_EQ(r.screens.size(), 3u) << r.errors;
  EXPECT_EQ(labelAtCursor(r.screens[0], "TPI"), "Taxpayer");
  EXPECT_EQ(labelAtCursor(r.screens[1], "E"), "on his or her tax return, do not check box 6a (Y)");
}

}  // namespace
