// The taxpayer screen "TPI": names, address, social security numbers,
// occupations, filing status and preparer of the return, edited in the
// taxpayer record itself. F2 here leads back to the return-file list;
// erasing it deletes the whole return file.
#include <unistd.h>

#include <cstring>

#include "forms/return_summary.h"
#include "forms/summary_copy.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/preparer.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/return_list.h"
#include "utility/taxpayer.h"

namespace {

constexpr int kCheckFilingStatus = 1;
constexpr int kCheckPreparer = 2;
constexpr int kLastPreparer = 20;
constexpr int kPreparerNamePosition = 114;  // in the preparer record's text
constexpr int kPreparerNameLength = 25;
constexpr int kPreparerNameGap = 5;         // columns between the field and the name

// Fields of the screen, numbered as in its field table.
constexpr int kFieldFirstName = 1, kFieldLastName = 2, kFieldSsn = 3;
constexpr int kFieldSpouseFirst = 4, kFieldSpouseLast = 5, kFieldSpouseSsn = 6;
constexpr int kFieldAddress = 7, kFieldCity = 8, kFieldFilingStatus = 13;

char* Text() { return g_taxpayerRecord.text; }

// Length of the text at pos without its trailing blanks.
int TrimmedLength(int pos, int length) {
  while (length > 0 && (Text()[pos + length - 1] == ' ' || Text()[pos + length - 1] == 0)) --length;
  return length;
}

void Append(char* out, int* at, const char* from, int length) {
  for (int i = 0; i < length && *at < 100; ++i) out[(*at)++] = from[i];
}
void AppendField(char* out, int* at, int pos, int length, bool trim) {
  Append(out, at, Text() + pos, trim ? TrimmedLength(pos, length) : length);
}

bool FieldBlank(int n) {
  DecodeField(n);
  char text[kFieldBufferSize] = {};
  FetchText(text, g_field.index, g_field.length);
  for (int i = 0; i < g_field.length; ++i)
    if (text[i] != ' ' && text[i] != 0) return false;
  return true;
}

// Mode 5: the fields a return cannot do without; the spouse's on a joint
// return or a separate one.
int MayLeave() {
  char status = Text()[tpr::kFilingStatus];
  const int taxpayer[] = {kFieldFirstName, kFieldLastName, kFieldSsn, kFieldAddress, kFieldCity,
                          kFieldFilingStatus};
  const int spouse[] = {kFieldSpouseFirst, kFieldSpouseLast, kFieldSpouseSsn};
  auto refuse = [](int n) {
    g_errorText = "FIELD MAY NOT BE BLANK";
    g_currentField = n;
    return 0;
  };
  for (int n : taxpayer)
    if (FieldBlank(n)) return refuse(n);
  if (status == '2' || status == '3')
    for (int n : spouse)
      if (FieldBlank(n)) return refuse(n);
  return 1;
}

int Check() {
  if (g_field.check == kCheckFilingStatus) {
    char c = g_displayBuffer[0];
    if (c == 0 || !std::strchr("12345", c)) g_errorText = "MUST BE 1 THRU 5";
    return 1;
  }
  if (g_field.check == kCheckPreparer) {
    int32_t n = g_enteredNumber;
    if (n < 0 || n > kLastPreparer) {
      g_errorText = "PREPARER NUMBER OUT OF RANGE";
      return 1;
    }
    if (GetPrp(static_cast<int>(n))) g_taxpayerRecord.values[tpr::kPreparerAmount] = g_preparerNumber;
    else g_errorText = "PREPARER NOT FOUND";
  }
  return 1;
}

int ShowPreparer() {
  if (g_field.check != kCheckPreparer) return 1;
  int32_t number = g_taxpayerRecord.values[tpr::kPreparerAmount];
  if (g_preparerNumber != number) GetPrp(static_cast<int>(number));
  char name[kPreparerNameLength + 1];
  for (int i = 0; i < kPreparerNameLength; ++i) {
    char c = g_preparer.text[kPreparerNamePosition + i];
    name[i] = (c < 32 || c > 126) ? ' ' : c;
  }
  name[kPreparerNameLength] = 0;
  SetColour(kSlotNormal);
  WriteField(g_field.column + FieldWidth() + kPreparerNameGap, g_field.row, name, kPreparerNameLength);
  return 1;
}

int Save() {
  if (g_taxpayerRecord.changed) {
    Text()[tpr::kCalcStatus] = 'C';
    PutTpr();
    return 0;
  }
  if (g_taxpayerRecord.onFile) return 0;
  // A new return left untouched is not selected any more.
  SetReturnSelected(false);
  ClrTpr();
  return 0;
}

int DeleteReturn() {
  if (ReturnSelected()) {
    CloseRet();
    unlink(RetFile(g_returnName).c_str());
    SetReturnSelected(false);
  }
  ClrTpr();
  return 0;
}

}  // namespace

void TaxpayerName() {
  char out[100];
  std::memset(out, ' ', sizeof out);
  int at = 0;
  AppendField(out, &at, tpr::kFirstName, tpr::kFirstNameLength, true);
  bool joint = Text()[tpr::kFilingStatus] == '2';
  if (!joint) {
    Append(out, &at, " ", 1);
    AppendField(out, &at, tpr::kLastName, tpr::kLastNameLength, false);
  } else {
    bool sameLast = std::memcmp(Text() + tpr::kLastName, Text() + tpr::kSpouseLastName,
                                tpr::kLastNameLength) == 0;
    Append(out, &at, " ", 1);
    if (!sameLast) {
      AppendField(out, &at, tpr::kLastName, tpr::kLastNameLength, true);
      Append(out, &at, " ", 1);
    }
    Append(out, &at, "& ", 2);
    AppendField(out, &at, tpr::kSpouseFirstName, tpr::kFirstNameLength, true);
    Append(out, &at, " ", 1);
    AppendField(out, &at, sameLast ? tpr::kLastName : tpr::kSpouseLastName, tpr::kLastNameLength, false);
  }
  std::memcpy(Text() + tpr::kDisplayName, out, tpr::kDisplayNameLength);
}

void ComputeTaxpayer() {
  if (!Text()) return;
  char status = Text()[tpr::kFilingStatus];
  Summary(summary::kFilingStatus) = (status >= '1' && status <= '5') ? status - '0' : 0;
  SetFilingStatusFlags();
  TaxpayerName();
}

int TaxpayerScreen(int mode) {
  switch (mode) {
    case kModeOpen:
      UseDescriptor(&g_taxpayerRecord);
      ClrTpr();
      ClrPrp();
      g_preparerNumber = 0;
      g_eraseText = "DELETE ENTIRE TAX RETURN";
      return kOpenReturnScreen;
    case kModeRecordRead:
      TakeSummaryCopy();  // the record as read is what is on file
      return 1;
    case kModeCompute:
      ComputeTaxpayer();
      return 1;
    case kModeCheckField:
      return Check();
    case kModeMayLeave:
      return MayLeave();
    case kModeShowField:
      return ShowPreparer();
    case kModeSave:
      return Save();
    case kModeErase:
      return DeleteReturn();
    default:
      return 1;
  }
}
