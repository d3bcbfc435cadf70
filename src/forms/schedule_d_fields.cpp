// The field tables of the Schedule D screens DS, DL, DS2, DL2 (records
// "D010" and "D020", one layout), DSUM ("D030") and DW ("D060"), in the
// reading order of their screen sources. Amounts are 9 digits and a sign
// cell; descriptions and dates are text at the record's positions + 1.
#include "forms/schedule_d.h"
#include "forms/schedule_de_screens.h"
#include "screens/field_decl.h"

namespace {

namespace d = sched_d;

// Dates of a sale: a date, or a word such as VARIOUS.
constexpr FieldDecl Date(const char* name, int position) {
  return {.name = name, .kind = kKindDateOrText, .index = position + 1, .length = d::kDateLength,
          .enterable = true, .upper = true};
}

// The seven fields of one sale row from the row's text and amount starts.
template <size_t N>
struct Decls {
  FieldDecl d[N];
};
constexpr int kRowFields = 7;
constexpr void SaleRow(FieldDecl* out, int description, int acquired, int sold, int price,
                       int cost, int loss, int gain) {
  out[0] = TextAt("description", description, d::kDescriptionLength);
  out[1] = Date("date acquired", acquired);
  out[2] = Date("date sold", sold);
  out[3] = Entered("sales price", price);
  out[4] = Entered("cost or other basis", cost);
  out[5] = Computed("loss", loss);
  out[6] = Computed("gain", gain);
}

// Lines after the main rows of Part I (DS) and Part II (DL).
constexpr FieldDecl kShortTail[] = {
    Computed("line 2 sales price", d::kContPriceTotal),
    Computed("line 2 loss", d::kContLossTotal),
    Computed("line 2 gain", d::kContGainTotal),
    Computed("line 3", d::kSalesPriceTotal),
    Computed("line 4 Form 2119", d::kForm2119Gain),
    Entered("line 4 Form 6252", d::kForm6252Gain),
    Entered("line 4 loss 1", 27), Entered("line 4 gain 1", 24),
    Entered("line 4 loss 2", 28), Entered("line 4 gain 2", 25),
    Entered("line 4 loss 3", 29), Entered("line 4 gain 3", 26),
    Computed("line 4 loss total", d::kOtherLossTotal),
    Computed("line 4 gain total", d::kOtherGainTotal),
    Entered("line 5 loss", d::kPassThroughLoss), Entered("line 5 gain", d::kPassThroughGain),
    Entered("line 6", d::kCarryover),
    Computed("line 7 loss", d::kLossTotal), Computed("line 7 gain", d::kGainTotal),
    Computed("line 8", d::kNet),
};
constexpr FieldDecl kLongTail[] = {
    Computed("line 10 sales price", d::kContPriceTotal),
    Computed("line 10 loss", d::kContLossTotal),
    Computed("line 10 gain", d::kContGainTotal),
    Computed("line 11", d::kSalesPriceTotal),
    Entered("line 12 Form 4797", d::kForm4797Gain),
    Computed("line 12 Form 2119", d::kForm2119Gain),
    Entered("line 12 Form 2439", d::kForm2439Gain),
    Entered("line 12 Form 6252", d::kForm6252Gain),
    Entered("line 12 loss 1", 27), Entered("line 12 gain 1", 24),
    Entered("line 12 loss 2", 28), Entered("line 12 gain 2", 25),
    Entered("line 12 loss 3", 29), Entered("line 12 gain 3", 26),
    Computed("line 12 loss total", d::kOtherLossTotal),
    Computed("line 12 gain total", d::kOtherGainTotal),
    Entered("line 13 loss", d::kPassThroughLoss), Entered("line 13 gain", d::kPassThroughGain),
    Computed("line 14", d::kDistributions),
    Entered("line 15", d::kCarryover),
    Computed("line 16 loss", d::kLossTotal), Computed("line 16 gain", d::kGainTotal),
    Computed("line 17", d::kNet),
};

template <size_t T>
constexpr Decls<d::kMainRows * kRowFields + T> MainPart(const FieldDecl (&tail)[T]) {
  Decls<d::kMainRows * kRowFields + T> a{};
  for (int k = 0; k < d::kMainRows; ++k) {
    int t = d::kRowTextStride * k;
    SaleRow(a.d + kRowFields * k, d::kMainDescription + t, d::kMainAcquired + t,
            d::kMainSold + t, d::kMainPrice + k, d::kMainCost + k, d::kMainLoss + k,
            d::kMainGain + k);
  }
  for (size_t i = 0; i < T; ++i) a.d[d::kMainRows * kRowFields + i] = tail[i];
  return a;
}

constexpr Decls<d::kContinuationRows * kRowFields + 3> Continuation() {
  Decls<d::kContinuationRows * kRowFields + 3> a{};
  for (int k = 0; k < d::kContinuationRows; ++k) {
    int t = d::kRowTextStride * k;
    SaleRow(a.d + kRowFields * k, d::kContDescription + t, d::kContAcquired + t,
            d::kContSold + t, d::kContPrice + k, d::kContCost + k, d::kContLoss + k,
            d::kContGain + k);
  }
  int i = d::kContinuationRows * kRowFields;
  a.d[i++] = Computed("sales price total", d::kContPriceTotal);
  a.d[i++] = Computed("loss total", d::kContLossTotal);
  a.d[i++] = Computed("gain total", d::kContGainTotal);
  return a;
}

constexpr auto kDsFields = MainPart(kShortTail);
constexpr auto kDlFields = MainPart(kLongTail);
constexpr auto kContinuationFields = Continuation();

constexpr FieldDecl kDsumFields[] = {
    Computed("line 18", d::kCombined),
    Computed("line 19", d::kAllowedLoss),
};

constexpr Decls<14> Worksheet() {
  Decls<14> a{};
  for (int n = 1; n <= 14; ++n) a.d[n - 1] = Computed("worksheet line", n);
  return a;
}
constexpr auto kDwFields = Worksheet();

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_DS.size()> g_fields_DS =
    JoinFieldDecls(kScreenMarks_DS, kDsFields.d);
constinit std::array<FieldEntry, kScreenMarks_DL.size()> g_fields_DL =
    JoinFieldDecls(kScreenMarks_DL, kDlFields.d);
constinit std::array<FieldEntry, kScreenMarks_DSUM.size()> g_fields_DSUM =
    JoinFieldDecls(kScreenMarks_DSUM, kDsumFields);
constinit std::array<FieldEntry, kScreenMarks_DS2.size()> g_fields_DS2 =
    JoinFieldDecls(kScreenMarks_DS2, kContinuationFields.d);
constinit std::array<FieldEntry, kScreenMarks_DL2.size()> g_fields_DL2 =
    JoinFieldDecls(kScreenMarks_DL2, kContinuationFields.d);
constinit std::array<FieldEntry, kScreenMarks_DW.size()> g_fields_DW =
    JoinFieldDecls(kScreenMarks_DW, kDwFields.d);
