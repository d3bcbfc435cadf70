// Supplemental schedules (record "W090" with the letters A-Z): a titled list
// of up to eighteen described amounts in cents, totalled in dollars, printed
// as an attachment to the form line it names. Nothing is posted.
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/wage_screens.h"
#include "forms/wages_helpers.h"
#include "records/W090.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w090;

constexpr int kCents = kKindDecimalFirst + 1;
// Line i's description and amount follow line 1's.
constexpr int kDescriptionStep = r::kItem2Description - r::kItem1Description;

constexpr FieldDecl Description(int i) {
  return TextAt("description", r::kItem1Description + kDescriptionStep * i, r::kItem1DescriptionLength);
}
constexpr FieldDecl Amount(int i) {
  // The schedule may detail a line that holds a loss.
  return {.name = "amount", .kind = kCents, .index = r::kItem1Amount + i, .length = 10, .enterable = true,
          .negative = true};
}
constexpr FieldDecl kTitle = TextAt("title", r::kTitle, r::kTitleLength);
constexpr FieldDecl kAttachedTo = TextAt("attached to", r::kAttachedTo, r::kAttachedToLength);

// Reading order: the title stands on the row of line 3, "attached to" on the
// row of line 6, each left of that line.
constexpr FieldDecl kSSFields[] = {
    TextAt("schedule letter", r::kScheduleLetter, r::kScheduleLetterLength, Entry::kComputed, Letters::kUpper),
    Description(0), Amount(0),
    Description(1), Amount(1),
    kTitle, Description(2), Amount(2),
    Description(3), Amount(3),
    Description(4), Amount(4),
    kAttachedTo, Description(5), Amount(5),
    Description(6), Amount(6),
    Description(7), Amount(7),
    Description(8), Amount(8),
    Description(9), Amount(9),
    Description(10), Amount(10),
    Description(11), Amount(11),
    Description(12), Amount(12),
    Description(13), Amount(13),
    Description(14), Amount(14),
    Description(15), Amount(15),
    Description(16), Amount(16),
    Description(17), Amount(17),
    Computed("total", r::kTotal),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_SS.size()> g_fields_SS =
    JoinFieldDecls(kScreenMarks_SS, kSSFields, r::kFields);

int SupplementalScheduleHandler(int mode) {
  int result = StandardInstanceHandling(mode, kLettersAToZ);
  if (mode == kModeOpen) {
    // The title and the "attached to" line name the instance in the list
    // (its index counts text positions from 1).
    g_instanceNameIndex = r::kTitle + 1;
    g_instanceNameLength = r::kTitleLength + r::kAttachedToLength;
  }
  if (mode == kModeCompute) RecordAmount(r::kTotal) = CentsToDollars(SumFields(r::kItem1Amount, r::kItem18Amount));
  return result;
}
