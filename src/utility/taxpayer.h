// The taxpayer record "0010" of the selected return (summary amounts, names
// and address, status characters) and the taxpayer screen "TPI" that edits
// it. The record stays loaded while the return is selected; a comparison
// copy of its summary part tells when it must be written back.
#pragma once
#include "records/0010.h"
#include "screens/field_entry.h"

// Text positions of the taxpayer record (from 0): those of the taxpayer
// screen as its record source names them, and the texts no screen shows.
namespace tpr {
namespace src = record_0010;
constexpr int kYesNoTaxpayer = src::kCampaignFundTaxpayer, kYesNoSpouse = src::kCampaignFundSpouse;
constexpr int kFilingStatus = src::kFilingStatus;
constexpr int kWidowYear = src::kWidowYear;
constexpr int kFirstName = src::kFirstName, kFirstNameLength = src::kFirstNameLength;
constexpr int kLastName = src::kLastName, kLastNameLength = src::kLastNameLength;
constexpr int kAddress = src::kAddress;
constexpr int kSpouseOccupation = src::kSpouseOccupation;
constexpr int kCityStateZip = src::kCityStateZip;
constexpr int kSsn = src::kSsn, kSpouseSsn = src::kSpouseSsn, kSsnLength = src::kSsnLength;
constexpr int kSeparateText = src::kSeparateSpouseName, kHouseholdText = src::kHouseholdChildName;
constexpr int kOccupation = src::kOccupation;
constexpr int kSpouseFirstName = src::kSpouseFirstName, kSpouseLastName = src::kSpouseLastName;
constexpr int kDisplayName = 350, kDisplayNameLength = 55;
constexpr int kCalcStatus = 412, kCalculatedOnce = 415;
constexpr int kPreparerAmount = src::kPreparerNumber;  // amount field: the preparer's number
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
