// The taxpayer record "0010" of the selected return (summary amounts, names
// and address, status characters) and the taxpayer screen "TPI" that edits
// it. The record stays loaded while the return is selected; a comparison
// copy of its summary part tells when it must be written back.
#pragma once
#include "screens/field_entry.h"

// Text positions of the taxpayer record (from 0).
namespace tpr {
constexpr int kYesNoTaxpayer = 6, kYesNoSpouse = 7;
constexpr int kFilingStatus = 8;
constexpr int kWidowYear = 9;
constexpr int kFirstName = 30, kFirstNameLength = 21;
constexpr int kLastName = 51, kLastNameLength = 23;
constexpr int kAddress = 75;
constexpr int kSpouseOccupation = 120;
constexpr int kCityStateZip = 155;
constexpr int kSsn = 190, kSpouseSsn = 201, kSsnLength = 11;
constexpr int kSeparateText = 212, kHouseholdText = 232;
constexpr int kOccupation = 280;
constexpr int kSpouseFirstName = 305, kSpouseLastName = 326;
constexpr int kDisplayName = 350, kDisplayNameLength = 55;
constexpr int kCalcStatus = 412, kCalculatedOnce = 415;
constexpr int kPreparerAmount = 1;  // amount field: the preparer's number
}  // namespace tpr

// GetTpr: reads the taxpayer record, renews the comparison copy, computes
// it (the screen's mode 3) and marks a never calculated return as needing
// a calculation. 1 when the record was on file.
int GetTpr();
// PutTpr: writes the taxpayer record (forced) and renews the copy.
void PutTpr();
// ClrTpr: clears the taxpayer record and renews the copy.
void ClrTpr();
// The display name (55 characters at 350) from the names and filing status.
void TaxpayerName();
// Mode 3 of the taxpayer screen on the taxpayer record: summary field 10,
// the filing-status flags, the display name.
void ComputeTaxpayer();

// The taxpayer screen's handler and its field table (17 fields).
int TaxpayerScreen(int mode);
FieldEntry* TaxpayerFields();
int TaxpayerFieldCount();
