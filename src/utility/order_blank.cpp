// The order blank (ORDER, ORD2): an ordinary record screen whose record
// "O010" lives in a block file of its own, "TMISC.DAT". Page 2 prices the
// products in cents, adds shipping, and Texas sales tax for a Texas address.
#include <cstring>

#include "forms/arithmetic.h"
#include "screens/field_decl.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "storage/block_file.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "utility/return_list.h"
#include "utility/setup_screens.h"

namespace {

constexpr const char* kOrderFile = "TMISC.DAT";
constexpr const char* kOrderKey = "O010";

constexpr int kCheckOneOrTwo = 2;
constexpr int kCheckOneToFour = 4;

// Amount fields (cents).
constexpr int kQuantity = 0;            // F 0 - F 3: quantities of the four products
constexpr int kDiskettes = 8, kPayment = 9;
constexpr int kProductAmount = 10;      // F 10 - F 13
constexpr int kExtras = 19, kShipping = 26, kSubtotal = 27, kSalesTax = 28, kTotal = 29;
constexpr int32_t kPrices[4] = {750, 1900, 2300, 3500};
constexpr int32_t kExtraPrice = 2000;
constexpr int32_t kShippingCharge = 200;
// Texas sales tax, 8.25%, in hundredths of a percent.
constexpr int32_t kTexasTaxRate = 825;
constexpr int kExtraAnswers = 3;        // text 0-2, "Y" or "N"
constexpr int kStateText = 10;

constexpr int kCentsKind = kKindDecimalFirst + 1;  // two decimals

constexpr FieldDecl Line(const char* name, int text, int length) {
  return {.name = name, .index = text + 1, .length = length, .enterable = true};
}

constexpr FieldDecl kOrderFields[] = {
    Line("name", 49, 30),
    Line("company", 109, 30),
    Line("address", 139, 30),
    Line("city", 169, 19),
    {.name = "state", .index = kStateText + 1, .length = 2, .enterable = true, .upper = true},
    Line("ZIP code", 189, 10),
    {.name = "payment", .kind = kKindAmount, .index = kPayment, .length = 2,
     .check = kCheckOneToFour, .enterable = true, .negative = true},  // its range check answers
    Line("card number", 19, 20),
    Line("card expires", 39, 5),
    {.name = "diskettes", .kind = kKindAmount, .index = kDiskettes, .length = 2,
     .check = kCheckOneOrTwo, .enterable = true, .negative = true},
    Line("comments", 199, 66),
    Line("comments 2", 269, 66),
};

constexpr FieldDecl Quantity(const char* name, int index) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 2, .enterable = true};
}
constexpr FieldDecl Cents(const char* name, int index) {
  return {.name = name, .kind = kCentsKind, .index = index, .length = 7};
}
constexpr FieldDecl Extra(const char* name, int text) {
  return {.name = name, .kind = kKindYesNo, .index = text + 1, .length = 1, .enterable = true};
}

constexpr FieldDecl kOrder2Fields[] = {
    Quantity("update", kQuantity), Cents("update amount", kProductAmount),
    Quantity("program", kQuantity + 1), Cents("program amount", kProductAmount + 1),
    Quantity("program with state", kQuantity + 2),
    {.name = "state", .index = 44 + 1, .length = 4, .enterable = true, .upper = true},
    Cents("program with state amount", kProductAmount + 2),
    Quantity("professional", kQuantity + 3), Cents("professional amount", kProductAmount + 3),
    Extra("backup diskette", 0), Extra("manual", 1), Extra("tax guide", 2),
    Cents("extras", kExtras),
    Cents("shipping", kShipping), Cents("subtotal", kSubtotal),
    Cents("sales tax", kSalesTax), Cents("total", kTotal),
};

bool g_fileOpen = false;

void Compute() {
  int32_t* f = g_currentRecord->values;
  const char* text = g_currentRecord->text;
  f[kExtras] = f[kShipping] = f[kSubtotal] = 0;
  for (int i = 0; i < 4; ++i) {
    f[kProductAmount + i] = f[kQuantity + i] * kPrices[i];
    f[kSubtotal] += f[kProductAmount + i];
    if (f[kQuantity + i] != 0) f[kShipping] = kShippingCharge;
  }
  for (int i = 0; i < kExtraAnswers; ++i) {
    if (text[i] != 'Y') continue;
    f[kExtras] += kExtraPrice;
    f[kShipping] = kShippingCharge;
  }
  f[kSubtotal] += f[kExtras] + f[kShipping];
  bool texas = std::strncmp(text + kStateText, "TX", 2) == 0;
  f[kSalesTax] = texas ? MulDivRound(kTexasTaxRate, f[kSubtotal], 10000) : 0;
  f[kTotal] = f[kSubtotal] + f[kSalesTax];
}

void Check() {
  int32_t n = g_enteredNumber;
  if (g_field.check == kCheckOneOrTwo && (n < 1 || n > 2)) g_errorText = "MUST BE 1 or 2";
  if (g_field.check == kCheckOneToFour && (n < 1 || n > 4)) g_errorText = "MUST BE 1 thru 4";
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_ORDER.size()> g_fields_ORDER = JoinFieldDecls(kScreenMarks_ORDER, kOrderFields);
constinit std::array<FieldEntry, kScreenMarks_ORD2.size()> g_fields_ORD2 = JoinFieldDecls(kScreenMarks_ORD2, kOrder2Fields);

int OrderBlankHandler(int mode) {
  switch (mode) {
    case kModeOpen:
      SetReturnSelected(false);
      g_fileOpen = UseRet(kOrderFile) != 0;
      if (g_fileOpen) GetRec(g_currentRecord, kOrderKey);
      else SetReadOnlyScreen();
      g_eraseText = "ERASE ORDER BLANK";
      return kOpenSingleRecord;
    case kModeCompute:
      Compute();
      return 1;
    case kModeCheckField:
      Check();
      return 1;
    case kModeSave:
    case kModeErase:
      // Without its file the order blank is only shown, never written.
      return g_fileOpen && blkIsOpen() ? 1 : 0;
    default:
      return 1;
  }
}
