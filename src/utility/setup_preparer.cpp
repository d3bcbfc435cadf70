// Preparer setup (PREP): the user types a preparer number (1 to 20), edits
// that slot of the preparer file in the preparer record itself, and leaves
// it with F2 (another number), F3 (erase the slot) or a key that leaves the
// screen; a changed preparer is written back to its slot.
#include <cstdio>
#include <cstring>

#include "screens/field_decl.h"
#include "screens/field_engine.h"
#include "screens/painter.h"
#include "storage/preparer.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/return_list.h"
#include "utility/setup_screens.h"

namespace {

constexpr int kLastPreparer = 20;
constexpr int kNumberField = 1;

// Text positions in the preparer record (from 0), 1-based in the table.
constexpr FieldDecl kPreparerFields[] = {
    // The setup loop's range check answers for a sign too.
    {.name = "preparer number", .kind = kKindAmount, .index = 0, .length = 3, .enterable = true,
     .negative = true},
    {.name = "preparer's SSN", .index = 139 + 1, .length = 12, .enterable = true},
    {.name = "preparer's name", .index = 114 + 1, .length = 25, .enterable = true},
    {.name = "self-employed", .kind = kKindYesNo, .index = 0 + 1, .length = 1, .enterable = true},
    {.name = "employer ID", .index = 102 + 1, .length = 12, .enterable = true},
    {.name = "firm's name", .index = 2 + 1, .length = 30, .enterable = true},
    {.name = "firm's address", .index = 32 + 1, .length = 30, .enterable = true},
    {.name = "ZIP code", .index = 92 + 1, .length = 10, .enterable = true},
};

void ShowAll() {
  for (int n = 1; n <= g_fieldCount; ++n) {
    g_fieldCounter = n;
    DecodeField(n);
    ShowField();
  }
}

// Step 1: the screen and the preparer record as the live areas.
void Prepare() {
  CloseRet();
  SetReturnSelected(false);
  SetFieldAreas({g_preparer.numbers, g_preparer.text, kPreparerTextSize, 4});
  PaintScreen(kScreen_PREP.packed);
  SetFieldTable(g_fields_PREP.data(), static_cast<int>(g_fields_PREP.size()));
  SetFieldHandler(nullptr);
  g_skippedFields = kNumberField;
}

bool ConfirmErase() {
  char question[80];
  std::snprintf(question, sizeof question, "%s?  IF SURE TYPE \"YES\":", "ERASE PREPARER");
  PromptBox(19, nullptr, question, 3, nullptr);
  if (std::strcmp(g_inputBuffer, "YES") == 0) return true;
  if (g_lastKey != kKeyEsc) ErrorBox("3-LETTER \"YES\" NOT TYPED, NOT ERASED");
  return false;
}

enum class Number { kChosen, kEmpty, kLeave };

// Loop A: the number entry. kChosen with the slot read into the record.
Number ChooseNumber() {
  for (;;) {
    KeyLegend(0);
    g_fieldCounter = kNumberField;
    g_currentField = kNumberField;
    uint16_t key = EditField(kFieldTerminators);
    int r = SetupNavigationKey(key);
    if (r == 0) continue;
    if (r == 1) return Number::kLeave;
    if (key != kKeyEnter) Beep();
    if (g_typedLength == 0) return Number::kEmpty;
    int32_t n = g_enteredNumber;
    if (n < 1 || n > kLastPreparer) {
      ErrorBox("PREPARER NUMBER OUT OF RANGE");
      continue;
    }
    GetPrp(static_cast<int>(n));
    g_preparer.numbers[0] = g_preparerNumber;
    ShowAll();  // found or empty, the screen shows the slot as it is
    return Number::kChosen;
  }
}

enum class Edit { kAnother, kErased, kLeave };

// Loop B: editing the chosen preparer.
Edit EditPreparer() {
  bool changed = false;
  FirstEnterableField();
  for (;;) {
    KeyLegend(kLegendF2 | kLegendF3);
    g_fieldCounter = g_currentField;
    uint16_t key = EditField(kFieldTerminators);
    MessageLine("");
    DecodeField(g_currentField);
    if (g_typedLength > 0) {
      changed = true;
      g_preferredColumn = g_field.column;
    } else {
      ShowField();
    }
    if (FieldNavigation(key)) continue;
    if (key == kKeyF2) {
      if (changed) PutPrp();
      return Edit::kAnother;
    }
    if (key == kKeyF3) {
      if (!ConfirmErase()) continue;
      ClrPrp();
      PutPrp();
      ShowAll();
      return Edit::kErased;
    }
    int r = SetupNavigationKey(key);
    if (r == 1) {
      if (changed) PutPrp();
      return Edit::kLeave;
    }
    if (r == 2) Beep();
  }
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_PREP.size()> g_fields_PREP = JoinFieldDecls(kScreenMarks_PREP, kPreparerFields);

int PreparerSetup(int /*mode*/) {
  for (;;) {
    Prepare();
    bool another = false;
    while (!another) {
      ClrPrp();
      ShowAll();
      Number chosen = ChooseNumber();
      if (chosen == Number::kLeave) return 1;
      if (chosen == Number::kEmpty) continue;
      Edit done = EditPreparer();
      if (done == Edit::kLeave) return 1;
      another = done == Edit::kAnother;
    }
  }
}
