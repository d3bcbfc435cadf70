// The built-in table of the subject index: 221 subjects, each with the
// screen (by ID) and the field before the one that deals with it, its form
// code and the offsets of its indexed words.
#include "utility/subject_index.h"

const char* const kFormCodes[kFormCodeCount] = {
    "",     "1040", "Sch D", "1040-V", "Sch A", "Sch B", "Sch C", "Sch E",
    "Sch F", "Sch R", "Sch SE", "W-2",  "EIC",   "2106",   "2119",  "2210",
    "2441", "3903", "4137",  "4562",   "6251",  "8606",  "8615",  "8829",
};

// Screen, field byte, form code, subject, keyword starts, their count.
const SubjectEntry kSubjects[kSubjectCount] = {
    {"COLOR", 0, 0, "Screen color selection", {0, 7}, 2},  // 0
    {"COLOR", 10, 0, "Monochrome screen setup", {0, 11}, 2},  // 1
    {"COLOR", 10, 0, "LCD screen setup", {0, 4}, 2},  // 2
    {"COLOR", 9, 0, "Fast screen display", {0, 5}, 2},  // 3
    {"COLOR", 9, 0, "Snow Elimination on CGA screens", {0}, 1},  // 4
    {"COLOR", 9, 0, "CGA Screens - Elimination of snow", {0}, 1},  // 5
    {"PRSU", 0, 0, "Printer setup", {0}, 1},  // 6
    {"PRSU2", 0, 0, "Custom printer setup", {0, 7}, 2},  // 7
    {"PREP", 0, 0, "Paid preparer information", {0}, 1},  // 8
    {"CALC", 0, 0, "Complete tax return calculation", {0, 20}, 2},  // 9
    {"TPI", 0, 1, "Taxpayer name", {0, 9}, 2},  // 10
    {"TPI", 3, 1, "Spouse name", {0, 7}, 2},  // 11
    {"TPI", 6, 1, "Taxpayer/spouse address", {0, 9, 16}, 3},  // 12
    {"TPI", 2, 1, "Taxpayer Social Security No.", {0, 9}, 2},  // 13
    {"TPI", 5, 1, "Spouse Social Security No.", {0, 7}, 2},  // 14
    {"TPI", 10, 1, "Taxpayer occupation", {0, 9}, 2},  // 15
    {"TPI", 11, 1, "Spouse occupation", {0, 7}, 2},  // 16
    {"TPI", 12, 1, "Filing Status", {0}, 1},  // 17
    {"TPI", 16, 1, "Preparer selection", {0}, 1},  // 18
    {"E", 0, 1, "Yourself exemption", {0, 9}, 2},  // 19
    {"E", 1, 1, "Spouse exemption", {0, 7}, 2},  // 20
    {"E", 6, 1, "Dependents", {0}, 1},  // 21
    {"E", 0, 1, "Exemptions", {0}, 1},  // 22
    {"I", 8, 1, "Alimony received", {0}, 1},  // 23
    {"I", 12, 1, "Other gains (losses) Form 4797", {0, 21}, 2},  // 24
    {"I", 19, 1, "Unemployment compensation", {0}, 1},  // 25
    {"A", 5, 1, "Self-employed health insurance deduction", {0, 14, 21, 31}, 4},  // 26
    {"A", 10, 1, "Penalty on early withdrawal of savings", {0, 17, 31}, 3},  // 27
    {"A", 11, 1, "Alimony paid", {0}, 1},  // 28
    {"A", 6, 1, "Keogh Retirement Plan", {0, 6}, 2},  // 29
    {"A", 6, 1, "Self-employed SEP Retirement Plan", {0, 14, 18}, 3},  // 30
    {"T", 1, 1, "Exemption - 65 or over", {0, 12}, 2},  // 31
    {"T", 2, 1, "Exemption - Blind", {0, 12}, 2},  // 32
    {"T", 6, 1, "Dependent on another's return", {0, 13, 23}, 3},  // 33
    {"T", 10, 1, "Separate return & spouse itemizes", {0, 9, 18, 25}, 4},  // 34
    {"T", 10, 1, "Dual-status alien", {0, 12}, 2},  // 35
    {"T", 13, 1, "Elect itemized deductions", {0, 6, 15}, 3},  // 36
    {"T", 25, 1, "Additional taxes - Form 8814", {0, 11, 19}, 3},  // 37
    {"T", 26, 1, "Additional taxes - Form 4970", {0, 11, 19}, 3},  // 38
    {"T", 27, 1, "Additional taxes - Form 4972", {0, 11, 19}, 3},  // 39
    {"C", 5, 1, "Foreign tax credit - Form 1116", {0, 12, 21}, 3},  // 40
    {"C", 6, 1, "Other credits - Form 3800", {0, 6, 16}, 3},  // 41
    {"C", 7, 1, "Other credits - Form 8396", {0, 6, 16}, 3},  // 42
    {"C", 8, 1, "Other credits - Form 8801", {0, 6, 16}, 3},  // 43
    {"C", 9, 1, "Other credits - misc forms", {0, 6}, 2},  // 44
    {"O", 3, 1, "Recapture taxes - Form 4255", {0, 10, 18}, 3},  // 45
    {"O", 4, 1, "Recapture taxes - Form 8611", {0, 10, 18}, 3},  // 46
    {"O", 5, 1, "Recapture taxes - Form 8828", {0, 10, 18}, 3},  // 47
    {"O", 8, 1, "RRTA tax on tips", {0, 5, 12}, 3},  // 48
    {"O", 10, 1, "Tax on IRA/retirement - Form 5329", {0, 7, 11, 24}, 4},  // 49
    {"O", 12, 1, "Schedule H - Household employment taxes", {0, 13, 23}, 3},  // 50
    {"O", 13, 1, "Other Taxes", {0}, 1},  // 51
    {"P", 4, 1, "1995 estimated tax pmts", {0, 5, 15}, 3},  // 52
    {"P", 4, 1, "Amount from 1994 return", {0, 12}, 2},  // 53
    {"P", 10, 1, "Extension request - Form 4868", {0, 10, 20}, 3},  // 54
    {"P", 12, 1, "Reg investment co. credit - Form 2439", {0, 28}, 2},  // 55
    {"P", 13, 1, "Credit for Fed tax on fuels - Form 4136", {0, 15, 22, 30}, 4},  // 56
    {"P", 18, 1, "Refund", {0}, 1},  // 57
    {"P", 18, 1, "1996 Estimated Tax", {0, 5, 15}, 3},  // 58
    {"G", 0, 2, "Schedule D Tax Worksheet", {0, 9, 11, 15}, 4},  // 59
    {"G", 0, 2, "Form 4952, line 4e", {0}, 1},  // 60
    {"V", 0, 3, "Payment Voucher", {0, 8}, 2},  // 61
    {"AM", 0, 4, "Medical & Dental Expenses", {0, 10, 17}, 3},  // 62
    {"AT", 0, 4, "Taxes Paid", {0, 6}, 2},  // 63
    {"AI", 0, 4, "Interest Paid", {0, 9}, 2},  // 64
    {"AC", 0, 4, "Gifts to Charity", {0, 9}, 2},  // 65
    {"AO", 0, 4, "Casualty/Theft Losses", {0, 9, 15}, 3},  // 66
    {"AO", 0, 4, "Unreimbursed employee", {0}, 1},  // 67
    {"AO", 0, 4, "box, etc", {0}, 1},  // 68
    {"AO", 0, 4, "box, etc", {0}, 1},  // 69
    {"AO", 0, 4, "box, etc", {0}, 1},  // 70
    {"AO", 0, 4, "Gambling losses", {0}, 1},  // 71
    {"AW", 0, 4, "Itemized Deductions Worksheet", {0, 9, 20}, 3},  // 72
    {"BI", 0, 5, "Interest Income", {0, 9}, 2},  // 73
    {"BI", 0, 5, "Interest Income - Tax-Exempt", {0, 9, 18, 22}, 4},  // 74
    {"BI", 36, 5, "Excludable savings bond interest", {0, 11, 19, 24}, 4},  // 75
    {"BD", 0, 5, "Dividend Income", {0, 9}, 2},  // 76
    {"BD", 1, 5, "Dividend Income - Non-taxable", {0, 9, 18}, 3},  // 77
    {"BD", 40, 5, "Capital Gain Distributions", {0, 8, 13}, 3},  // 78
    {"BF", 0, 5, "Foreign Accounts", {0}, 1},  // 79
    {"CN", 0, 6, "Business Income (Loss)", {0, 9, 17}, 3},  // 80
    {"CI", 0, 6, "Business Income", {0, 9}, 2},  // 81
    {"CD", 0, 6, "Business Expenses", {0, 9}, 2},  // 82
    {"CC", 0, 6, "Business loss not at risk - Form 6198", {0, 9, 18, 28}, 4},  // 83
    {"CC", 10, 6, "Business Cost of Goods", {0, 9, 17}, 3},  // 84
    {"CV", 0, 6, "Business Vehicle Use", {0, 9}, 2},  // 85
    {"CO", 0, 6, "Business Other Expenses", {0, 9, 15}, 3},  // 86
    {"DS", 0, 2, "Short-Term Capital Gains & Losses", {0, 11, 19, 27}, 4},  // 87
    {"DS", 26, 2, "Short-term installment sale gain - Form 6252", {0, 11, 23, 28, 35}, 5},  // 88
    {"DS", 27, 2, "Short-term gain (loss) from Form 4684", {0, 17, 28}, 3},  // 89
    {"DS", 29, 2, "Short-term gain (loss) from Form 6781", {0, 17, 28}, 3},  // 90
    {"DS", 31, 2, "Short-term gain (loss) from Form 8824", {0, 17, 28}, 3},  // 91
    {"DS", 35, 2, "Short-term partnership gain (loss)", {0, 11, 23, 29}, 4},  // 92
    {"DS", 35, 2, "Short-term S Corp gain (loss)", {0, 11, 18, 24}, 4},  // 93
    {"DS", 35, 2, "Short-term fiduciary gain (loss)", {0, 11, 21, 27}, 4},  // 94
    {"DS", 37, 2, "Short-term capital loss carryover from 1994", {0, 11, 19, 24, 39}, 5},  // 95
    {"DL", 0, 2, "Long-Term Capital Gains & Losses", {0, 10, 18, 26}, 4},  // 96
    {"DL", 25, 2, "Gain from Form 4797", {0, 10}, 2},  // 97
    {"DL", 27, 2, "Long-term Gain from Form 2439", {0, 20}, 2},  // 98
    {"DL", 28, 2, "Long-term installment sale gain - Form 6252", {0, 10, 22, 27, 34}, 5},  // 99
    {"DL", 29, 2, "Long-term gain (loss) from Form 4684", {0, 16, 27}, 3},  // 100
    {"DL", 31, 2, "Long-term gain (loss) from Form 6781", {0, 16, 27}, 3},  // 101
    {"DL", 33, 2, "Long-term like-kind exchanges - Form 8824", {0, 10, 20, 32}, 4},  // 102
    {"DL", 37, 2, "Long-term partnership gain / loss", {0, 10, 22, 29}, 4},  // 103
    {"DL", 37, 2, "Long-term S Corp gain / loss", {0, 10, 17, 24}, 4},  // 104
    {"DL", 37, 2, "Long-term fiduciary gain / loss", {0, 10, 20, 27}, 4},  // 105
    {"DL", 40, 2, "Long-term capital loss carryover from 1994", {0, 10, 18, 23, 38}, 5},  // 106
    {"DSUM", 0, 2, "Capital Gain / Loss Summary", {0, 8, 15}, 3},  // 107
    {"DS2", 0, 2, "Short-Term Capital Gains & Losses (Continuation)", {0, 11, 19, 27}, 4},  // 108
    {"DL2", 0, 2, "Long-Term Capital Gains & Losses (Continuation)", {0, 10, 18, 26}, 4},  // 109
    {"DW", 0, 2, "Schedule D Tax Worksheet", {0, 9, 11, 15}, 4},  // 110
    {"DW", 0, 2, "Form 4952, line 4e", {0}, 1},  // 111
    {"ER", 0, 7, "Rent & Royalty Income or Loss", {0, 7, 15, 25}, 4},  // 112
    {"ER", 30, 7, "Rent & Royalty Depreciation", {0, 7, 15}, 3},  // 113
    {"ET", 0, 7, "Rent & Royalty Totals", {0, 7}, 2},  // 114
    {"EP", 0, 7, "Partnership Income or Loss", {0, 12, 22}, 3},  // 115
    {"EP", 0, 7, "S Corporation Income or Loss", {0, 14, 24}, 3},  // 116
    {"EP", 0, 7, "Form 6198 - Loss not At-risk", {0, 12, 21}, 3},  // 117
    {"EE", 0, 7, "Estates and Trusts Income or Loss", {0, 12, 19, 29}, 4},  // 118
    {"ES", 0, 7, "RE Mortgage Invest Conduits Income or Loss", {0, 3, 12, 19, 28, 38}, 6},  // 119
    {"ES", 8, 7, "Reconciliation of Farming & Fishing Income", {0, 19, 29, 37}, 4},  // 120
    {"FN", 0, 8, "Farm Income & Expenses", {0, 5, 14}, 3},  // 121
    {"FI", 0, 8, "Farm Income - Cash Method", {0, 5, 14, 19}, 4},  // 122
    {"FE", 0, 8, "Farm Expenses", {0, 5}, 2},  // 123
    {"FT", 0, 8, "Farm Net Income or Loss", {0, 5, 9, 19}, 4},  // 124
    {"FA", 0, 8, "Farm Income - Accrual Method", {0, 5, 14, 22}, 4},  // 125
    {"RQ", 0, 9, "Credit for Elderly / Disabled", {0, 11, 21}, 3},  // 126
    {"RC", 0, 9, "Credit for Elderly/Disabled - Computation", {0, 11, 19, 30}, 4},  // 127
    {"RW", 0, 9, "Credit for Elderly/Disabled - Limitation Worksheet", {0, 11, 19, 30, 41}, 5},  // 128
    {"SE", 0, 10, "Self-Employment Tax", {0, 16}, 2},  // 129
    {"SE", 3, 10, "Farm partnership profit (loss) from Sch K-1", {0, 5, 17, 25, 36}, 5},  // 130
    {"SE", 6, 10, "Non-farm partnership profit (loss) from Sch K-1", {0, 4, 9, 21, 29, 40}, 6},  // 131
    {"ST", 0, 10, "Computation of Self-Employment Tax", {0, 15, 31}, 3},  // 132
    {"ST", 6, 10, "RR retirement (tier 1) compensation", {0, 3, 15, 23}, 4},  // 133
    {"SO", 2, 10, "Farm partnership gross from Sch K-1", {0, 5, 17, 28}, 4},  // 134
    {"SO", 5, 10, "Nonfarm partnership gross from Sch K-1", {0, 8, 20, 31}, 4},  // 135
    {"W2", 0, 11, "Form W-2 Wage and Tax Statement", {0, 9, 18}, 3},  // 136
    {"W2T", 0, 11, "Form W-2 Wage and Tax Statement Totals", {0, 9, 18}, 3},  // 137
    {"W2X", 0, 11, "Form W-2 Excess SS/Medicare Withheld", {0, 9, 16, 19, 28}, 5},  // 138
    {"OI", 0, 1, "Other Income - to Form 1040", {0, 6, 18}, 3},  // 139
    {"WP", 0, 1, "Pension/Annuity Worksheet - to Form 1040", {0, 8, 16, 31}, 4},  // 140
    {"WP2", 0, 1, "Pension/Annuity Income - to Form 1040", {0, 8, 16, 28}, 4},  // 141
    {"WS", 0, 1, "Taxable SS Benefits - to Form 1040", {0, 8, 11, 25}, 4},  // 142
    {"WI", 12, 1, "Nondeductible IRA Contributions", {0, 14, 18}, 3},  // 143
    {"WI", 0, 1, "IRA Contributions - to Form 1040", {0, 4, 23}, 3},  // 144
    {"WI1", 0, 1, "IRA Contributions - Worksheet 1", {0, 4, 20}, 3},  // 145
    {"WI2", 0, 1, "IRA Contributions - Worksheet 2", {0, 4, 20}, 3},  // 146
    {"WI2N", 0, 1, "IRA Contributions - Worksheet 2", {0, 4, 20}, 3},  // 147
    {"INV", 0, 1, "Client Invoice", {0, 7}, 2},  // 148
    {"SS", 0, 1, "Supplemental Schedule", {0, 13}, 2},  // 149
    {"EIC", 0, 12, "Earned Income Credit - Info about Children", {0, 7, 14, 34}, 4},  // 150
    {"EIC", 0, 12, "EIC - Info about Children", {0}, 1},  // 151
    {"EIC2", 0, 12, "Earned Income Credit Questions", {0, 7, 14, 21}, 4},  // 152
    {"EIC2", 0, 12, "EIC Questions", {0}, 1},  // 153
    {"EIC3", 0, 12, "Earned Income Credit Worksheet", {0, 7, 14, 21}, 4},  // 154
    {"EIC3", 0, 12, "EIC Worksheet", {0}, 1},  // 155
    {"EIC4", 0, 12, "Earned Income Credit - Self-Employment Income Worksheet", {0, 7, 14, 23, 39, 46}, 6},  // 156
    {"EIC4", 0, 12, "EIC - Self-Employment Income Worksheet", {0}, 1},  // 157
    {"2106", 0, 13, "Employee Business Expenses/Reimbursements", {0, 9, 18, 27}, 4},  // 158
    {"2106", 3, 13, "Employee Auto Expenses", {0, 9, 14}, 3},  // 159
    {"2106", 4, 13, "Employee Travel Expenses", {0, 9, 16}, 3},  // 160
    {"2106", 5, 13, "Employee Other Expenses", {0, 9, 15}, 3},  // 161
    {"2106", 6, 13, "Employee Meals/Entertainment Expenses", {0, 9, 15, 29}, 4},  // 162
    {"2106B", 1, 13, "Employee Reimbursements on W-2", {0, 9, 27}, 3},  // 163
    {"2106C", 0, 13, "Employee Vehicle Exp - General Info", {0, 9, 17}, 3},  // 164
    {"2106D", 0, 13, "Employee Vehicle Expenses", {0, 9, 17}, 3},  // 165
    {"2106E", 0, 13, "Employee Depreciation of Vehicles", {0, 9, 25}, 3},  // 166
    {"2119", 0, 14, "Sale of Home - General Info", {0, 8}, 2},  // 167
    {"2119", 3, 14, "Sale of Home - Gain on Sale", {0, 8}, 2},  // 168
    {"2119", 8, 14, "Sale of Home - Replacement", {0, 8}, 2},  // 169
    {"2119B", 0, 14, "Sale of Home - Exclusion of Gain", {0, 8, 15}, 3},  // 170
    {"2119C", 0, 14, "Sale of Home - Adjusted Sales Price", {0, 8}, 2},  // 171
    {"2210", 0, 15, "Underpmt of Est Tax - Reasons", {0, 12, 16}, 3},  // 172
    {"2210B", 0, 15, "Underpmt of Est Tax - Amts from 1994", {0, 12, 16}, 3},  // 173
    {"2210C", 0, 15, "Underpmt of Est Tax - Figuring Underpmt", {0, 12, 16}, 3},  // 174
    {"2210D", 0, 15, "Underpmt of Est Tax - Payments", {0, 12, 16, 22}, 4},  // 175
    {"2210F", 0, 15, "Underpmt of Est Tax - Penalty", {0, 12, 16, 22}, 4},  // 176
    {"2441", 0, 16, "Providers of Child/Dependent Care", {0, 13, 19, 29}, 4},  // 177
    {"2441B", 0, 16, "Credit for Child/Dependent Care Expenses", {0, 11, 17, 27, 32}, 5},  // 178
    {"2441C", 0, 16, "Dependent Care Benefits", {0, 10, 15}, 3},  // 179
    {"2441D", 0, 16, "Dependent Care Benefits (continued)", {0, 10, 15}, 3},  // 180
    {"2441E", 0, 16, "Child/Dependent Care Credit Limitation Worksheet", {0, 6, 16, 21, 28}, 5},  // 181
    {"3903", 3, 17, "Moving Expenses - transportation, storage", {0, 7, 18, 34}, 4},  // 182
    {"3903", 4, 17, "Moving Expenses - travel", {0, 7, 18}, 3},  // 183
    {"4137", 0, 18, "SS Tax on Unreported Tip Income", {0, 3, 10, 21, 25}, 5},  // 184
    {"4562", 0, 19, "Depreciation - Sec 179", {0, 15}, 2},  // 185
    {"4562B", 0, 19, "Depreciation - MACRS", {0, 15}, 2},  // 186
    {"4562B", 46, 19, "Depreciation - ADS", {0, 15}, 2},  // 187
    {"4562C", 0, 19, "Depreciation - Other", {0, 15}, 2},  // 188
    {"4562C", 0, 19, "Depreciation - Summary", {0, 15}, 2},  // 189
    {"4562D", 0, 19, "Depreciation - Autos", {0, 15}, 2},  // 190
    {"4562D", 0, 19, "Depreciation - Cellular Phones", {0, 15}, 2},  // 191
    {"4562D", 0, 19, "Depreciation - Computers", {0, 15}, 2},  // 192
    {"4562D", 0, 19, "Depreciation - Entertainment Property", {0, 15}, 2},  // 193
    {"4562E", 0, 19, "Depreciation - Use of Vehicles Info", {0, 22}, 2},  // 194
    {"4562F", 0, 19, "Amortization", {0}, 1},  // 195
    {"6251", 0, 20, "Alternative Minimum Tax", {0, 12, 20}, 3},  // 196
    {"6251", 0, 20, "AMT - Adjustments and Preferences", {0, 6, 22}, 3},  // 197
    {"6251C", 0, 20, "AMT - Taxable Income", {0, 6, 14}, 3},  // 198
    {"6251C", 0, 20, "AMT - Exemption Amount", {0, 6}, 2},  // 199
    {"6251C", 0, 20, "AMT - Tax", {0, 6}, 2},  // 200
    {"8606", 0, 21, "Value of ALL your IRAs", {0, 18}, 2},  // 201
    {"8606", 2, 21, "IRA basis for previous years", {0, 4}, 2},  // 202
    {"8606", 7, 21, "IRA Outstanding Rollovers", {0, 4, 16}, 3},  // 203
    {"8606", 10, 21, "IRA rollovers before 1/1/96", {0, 4}, 2},  // 204
    {"8606", 9, 21, "IRA distributions received", {0, 4}, 2},  // 205
    {"8615", 0, 22, "Under age 14/Investment Income over $1300", {0, 13}, 2},  // 206
    {"8829", 0, 23, "Expenses for Business use of Home", {0, 13, 29}, 3},  // 207
    {"8829D", 0, 23, "Business use of Home - Depreciation", {0, 0, 16, 23}, 4},  // 208
    {"8829D", 0, 23, "Business use of Home - Carryover", {0, 0, 16, 23}, 4},  // 209
    {"SIGN", 0, 0, "Software License", {0, 9}, 2},  // 210
    {"DISCL", 0, 0, "DISCLAIMER", {0}, 1},  // 211
    {"LIC", 0, 0, "Conditions for Shareware Program Distribution", {0, 15, 25, 33}, 4},  // 212
    {"SUPP", 0, 0, "Product Support", {0, 8}, 2},  // 213
    {"EXIT", 0, 0, "Exit from Program to Operating System", {0, 10, 21}, 3},  // 214
    {"SHW", 0, 0, "What is Shareware?", {0, 8}, 2},  // 215
    {"ASP", 0, 0, "ASP Ombudsman", {0, 4}, 2},  // 216
    {"ORDER", 0, 0, "Order Form for Next Year's Tax Program", {0, 6, 15, 27, 31}, 5},  // 217
    {"EST", 0, 0, "Estimated Taxes Worksheet for 1996", {0, 10, 30}, 3},  // 218
    {"EST", 5, 0, "Estimated income for 1996", {0, 10, 21}, 3},  // 219
    {"EST2", 0, 0, "Estimated tax payments for 1996", {0, 10, 14, 27}, 4},  // 220
};
