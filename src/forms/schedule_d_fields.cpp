// The field tables of the Schedule D screens DS, DL, DS2, DL2 (records
// "D010" and "D020", one layout), DSUM ("D030") and DW ("D060"), in the
// reading order of their screen sources. Amounts are 9 digits and a sign
// cell; descriptions and dates are text at the record's positions + 1.
#include "forms/schedule_d.h"
#include "forms/schedule_de_screens.h"
#include "records/D030.h"
#include "records/D060.h"
#include "screens/field_decl.h"

namespace {

namespace d = sched_d;
namespace s = record_d010;
namespace l = record_d020;
namespace r30 = record_d030;
namespace w = record_d060;

// Dates of a sale: a date, or a word such as VARIOUS.
constexpr FieldDecl Date(const char* name, int position) {
  return {.name = name, .kind = kKindDateOrText, .index = position + 1,
          .length = l::kSale1AcquiredLength, .enterable = true, .upper = true};
}

// The seven fields of one sale row from the row's text and amount starts.
template <size_t N>
struct Decls {
  FieldDecl d[N];
};
constexpr int kRowFields = 7;
constexpr void SaleRow(FieldDecl* out, int description, int acquired, int sold, int price,
                       int cost, int loss, int gain) {
  out[0] = TextAt("description", description, l::kSale1DescriptionLength);
  out[1] = Date("date acquired", acquired);
  out[2] = Date("date sold", sold);
  out[3] = Entered("sales price", price);
  out[4] = Entered("cost or other basis", cost);
  out[5] = Computed("loss", loss);
  out[6] = Computed("gain", gain);
}

// Lines after the main rows of Part I (DS) and Part II (DL).
// A loss column takes the loss typed with or without its sign (the handler
// keeps it negative); the gain columns take no sign.
constexpr FieldDecl kShortTail[] = {
    Computed("line 2 sales price", s::kContinuationPriceTotal),
    Computed("line 2 loss", s::kContinuationLossTotal),
    Computed("line 2 gain", s::kContinuationGainTotal),
    Computed("line 3", s::kSalesPriceTotal),
    Computed("line 4 Form 2119", s::kForm2119Gain),
    Entered("line 4 Form 6252", s::kForm6252Gain),
    EnteredSigned("line 4 loss 1", s::kOther1Loss), Entered("line 4 gain 1", s::kOther1Gain),
    EnteredSigned("line 4 loss 2", s::kOther2Loss), Entered("line 4 gain 2", s::kOther2Gain),
    EnteredSigned("line 4 loss 3", s::kOther3Loss), Entered("line 4 gain 3", s::kOther3Gain),
    Computed("line 4 loss total", s::kOtherLossTotal),
    Computed("line 4 gain total", s::kOtherGainTotal),
    EnteredSigned("line 5 loss", s::kPassThroughLoss), Entered("line 5 gain", s::kPassThroughGain),
    EnteredSigned("line 6", s::kCarryover),
    Computed("line 7 loss", s::kLossTotal), Computed("line 7 gain", s::kGainTotal),
    Computed("line 8", s::kNet),
};
constexpr FieldDecl kLongTail[] = {
    Computed("line 10 sales price", l::kContinuationPriceTotal),
    Computed("line 10 loss", l::kContinuationLossTotal),
    Computed("line 10 gain", l::kContinuationGainTotal),
    Computed("line 11", l::kSalesPriceTotal),
    Entered("line 12 Form 4797", l::kForm4797Gain),
    Computed("line 12 Form 2119", l::kForm2119Gain),
    Entered("line 12 Form 2439", l::kForm2439Gain),
    Entered("line 12 Form 6252", l::kForm6252Gain),
    EnteredSigned("line 12 loss 1", l::kOther1Loss), Entered("line 12 gain 1", l::kOther1Gain),
    EnteredSigned("line 12 loss 2", l::kOther2Loss), Entered("line 12 gain 2", l::kOther2Gain),
    EnteredSigned("line 12 loss 3", l::kOther3Loss), Entered("line 12 gain 3", l::kOther3Gain),
    Computed("line 12 loss total", l::kOtherLossTotal),
    Computed("line 12 gain total", l::kOtherGainTotal),
    EnteredSigned("line 13 loss", l::kPassThroughLoss), Entered("line 13 gain", l::kPassThroughGain),
    Computed("line 14", l::kLine14Distributions),
    EnteredSigned("line 15", l::kCarryover),
    Computed("line 16 loss", l::kLossTotal), Computed("line 16 gain", l::kGainTotal),
    Computed("line 17", l::kNet),
};

template <size_t T>
constexpr Decls<d::kMainRows * kRowFields + T> MainPart(const FieldDecl (&tail)[T]) {
  Decls<d::kMainRows * kRowFields + T> a{};
  for (int k = 0; k < d::kMainRows; ++k) {
    int t = d::kRowTextStride * k;
    SaleRow(a.d + kRowFields * k, l::kSale1Description + t, l::kSale1Acquired + t,
            l::kSale1Sold + t, l::kSale1Price + k, l::kSale1Cost + k, l::kSale1Loss + k,
            l::kSale1Gain + k);
  }
  for (size_t i = 0; i < T; ++i) a.d[d::kMainRows * kRowFields + i] = tail[i];
  return a;
}

constexpr Decls<d::kContinuationRows * kRowFields + 3> Continuation() {
  Decls<d::kContinuationRows * kRowFields + 3> a{};
  for (int k = 0; k < d::kContinuationRows; ++k) {
    int t = d::kRowTextStride * k;
    SaleRow(a.d + kRowFields * k, l::kCont1Description + t, l::kCont1Acquired + t,
            l::kCont1Sold + t, l::kCont1Price + k, l::kCont1Cost + k, l::kCont1Loss + k,
            l::kCont1Gain + k);
  }
  int i = d::kContinuationRows * kRowFields;
  a.d[i++] = Computed("sales price total", l::kContinuationPriceTotal);
  a.d[i++] = Computed("loss total", l::kContinuationLossTotal);
  a.d[i++] = Computed("gain total", l::kContinuationGainTotal);
  return a;
}

constexpr auto kDsFields = MainPart(kShortTail);
constexpr auto kDlFields = MainPart(kLongTail);
constexpr auto kContinuationFields = Continuation();

constexpr FieldDecl kDsumFields[] = {
    Computed("line 18", r30::kLine18Combined),
    Computed("line 19", r30::kLine19AllowedLoss),
};

constexpr FieldDecl kDwFields[] = {
    Computed("worksheet line 1", w::kLine1TaxableIncome),
    Computed("worksheet line 2", w::kLine2ScheduleDLoss),
    Computed("worksheet line 3", w::kLine3Combined),
    Computed("worksheet line 4", w::kLine4Smaller),
    Computed("worksheet line 5", w::kLine5ShortTermLoss),
    Computed("worksheet line 6", w::kLine6LongTermGain),
    Computed("worksheet line 7", w::kLine7Line4),
    Computed("worksheet line 8", w::kLine8Sum),
    Computed("worksheet line 9", w::kLine9ShortTermCarryover),
    Computed("worksheet line 10", w::kLine10LongTermLoss),
    Computed("worksheet line 11", w::kLine11ShortTermGain),
    Computed("worksheet line 12", w::kLine12Line4LessLine5),
    Computed("worksheet line 13", w::kLine13Sum),
    Computed("worksheet line 14", w::kLine14LongTermCarryover),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_DS.size()> g_fields_DS =
    JoinFieldDecls(kScreenMarks_DS, kDsFields.d, s::kFields);
constinit std::array<FieldEntry, kScreenMarks_DL.size()> g_fields_DL =
    JoinFieldDecls(kScreenMarks_DL, kDlFields.d, l::kFields);
constinit std::array<FieldEntry, kScreenMarks_DSUM.size()> g_fields_DSUM =
    JoinFieldDecls(kScreenMarks_DSUM, kDsumFields, r30::kFields);
constinit std::array<FieldEntry, kScreenMarks_DS2.size()> g_fields_DS2 =
    JoinFieldDecls(kScreenMarks_DS2, kContinuationFields.d, s::kFields);
constinit std::array<FieldEntry, kScreenMarks_DL2.size()> g_fields_DL2 =
    JoinFieldDecls(kScreenMarks_DL2, kContinuationFields.d, l::kFields);
constinit std::array<FieldEntry, kScreenMarks_DW.size()> g_fields_DW =
    JoinFieldDecls(kScreenMarks_DW, kDwFields, w::kFields);
