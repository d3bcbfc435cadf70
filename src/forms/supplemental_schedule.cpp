// Supplemental schedules (record "W090" with the letters A-Z): a titled list
// of up to eighteen described amounts in cents, totalled in dollars, printed
// as an attachment to the form line it names. Nothing is posted.
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/wage_screens.h"
#include "forms/wages_helpers.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

constexpr int kCents = kKindDecimalFirst + 1;
constexpr int kLines = 18;
constexpr int kTotal = 20;

constexpr FieldDecl Description(int i) {
  return {.name = "description", .kind = kKindText, .index = 62 + 25 * i + 1, .length = 25,
          .enterable = true};
}
constexpr FieldDecl Amount(int i) {
  // The schedule may detail a line that holds a loss.
  return {.name = "amount", .kind = kCents, .index = i, .length = 10, .enterable = true,
          .negative = true};
}
constexpr FieldDecl kTitle = {.name = "title", .kind = kKindText, .index = 2, .length = 20,
                              .enterable = true};
constexpr FieldDecl kAttachedTo = {.name = "attached to", .kind = kKindText, .index = 22,
                                   .length = 35, .enterable = true};

// Reading order: the title stands on the row of line 3, "attached to" on the
// row of line 6, each left of that line.
constexpr FieldDecl kSSFields[] = {
    {.name = "schedule letter", .kind = kKindText, .index = 1, .length = 1, .upper = true},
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
    {.name = "total", .kind = kKindAmount, .index = kTotal, .length = 9},
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_SS.size()> g_fields_SS =
    JoinFieldDecls(kScreenMarks_SS, kSSFields);

int SupplementalScheduleHandler(int mode) {
  int result = StandardInstanceHandling(mode, kLettersAToZ);
  if (mode == kModeOpen) {
    // The title and the "attached to" line name the instance in the list.
    g_instanceNameIndex = 2;
    g_instanceNameLength = 55;
  }
  if (mode == kModeCompute) RecordAmount(kTotal) = CentsToDollars(SumFields(0, kLines - 1));
  return result;
}
