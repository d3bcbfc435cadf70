// Records entered through their screens' handlers, in the record screen's
// order of modes, without painting or keys.
#include "cli/screen_entry.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>

#include "cli/record_layout.h"
#include "forms/return_summary.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "storage/record.h"
#include "utility/return_files.h"

namespace {

constexpr char kTaxpayerCode[] = "0010 ";

bool IsTaxpayer(const std::string& key) {
  return key.size() >= 5 && std::memcmp(key.data(), kTaxpayerCode, 5) == 0;
}

// The taxpayer record's summary amounts are the forms' postings.
bool IsSummaryAmount(const std::string& key, int index) {
  return IsTaxpayer(key) && index >= summary::kFirst && index <= summary::kLast;
}
// Its shared text positions are the program's bookkeeping.
bool IsSharedText(bool taxpayer, int position) {
  return taxpayer && position >= shared_text::kFirst && position <= shared_text::kLast;
}

int Handler(const ScreenEntry& e, int mode) { return e.handler ? e.handler(mode) : 1; }

// Mode 4 must not disturb the field in hand or the typed value.
int AskCheck(const ScreenEntry& e) {
  DecodedField field = g_field;
  char display[kFieldBufferSize];
  std::memcpy(display, g_displayBuffer, sizeof display);
  int result = Handler(e, kModeCheckField);
  g_field = field;
  std::memcpy(g_displayBuffer, display, sizeof display);
  return result;
}

// The record screen's set-up of a screen with the instance letter chosen.
bool OpenScreen(int index, char instance) {
  ScreenEntry& e = g_screens[index];
  g_screenIndex = static_cast<int16_t>(index);
  std::memcpy(g_recordKey, e.definition->keyTemplate, 6);
  g_recordKey[6] = 0;
  g_recordKey[5] = instance;
  g_instanceLetter = instance;
  SetFieldTable(e.fields, e.definition->fieldCount);
  SetFieldHandler(e.handler);
  ResetScreenVariables();
  g_skippedFields = 0;
  g_fieldCounter = 1;
  UseDescriptor(&g_screenRecord);
  g_mode0Result = Handler(e, kModeOpen);
  g_recordKey[5] = instance;
  int found = GetRec(g_currentRecord, g_recordKey);
  e.lastInstance = g_recordKey[5];
  Handler(e, kModeRecordRead);
  if (found) SaveLiveAreas();
  Handler(e, kModeCompute);
  // What the screen computed on opening is written as the record screen
  // writes it, though no field is typed.
  if (found && LiveAreasDiffer()) g_currentRecord->changed = true;
  return found != 0;
}

// Calls `each` with every index below n where a and b differ, in order,
// passing over equal stretches 32 bytes at a time.
template <typename T, typename Each>
void ForEachDifference(const T* a, const T* b, int n, Each each) {
  constexpr int kStep = static_cast<int>(32 / sizeof(T));
  int i = 0;
  for (; i + kStep <= n; i += kStep) {
    uint64_t x[4], y[4];
    std::memcpy(x, a + i, sizeof x);
    std::memcpy(y, b + i, sizeof y);
    if (((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3])) == 0) continue;
    for (int k = i; k < i + kStep; ++k)
      if (a[k] != b[k]) each(k);
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) each(i);
}

// Values at places no screen of the record declares go in as given.
void PlaceUndeclared(const RecordImage& image, const RecordLayout& layout) {
  RecordDescriptor* d = g_currentRecord;
  const bool taxpayer = IsTaxpayer(image.key);
  const int values = std::min(static_cast<int>(d->n), static_cast<int>(image.values.size()));
  ForEachDifference(d->values, image.values.data(), values, [&](int i) {
    if (FindAmountField(layout, i) || IsSummaryAmount(image.key, i)) return;
    d->values[i] = image.values[static_cast<size_t>(i)];
    d->changed = true;
  });
  const int chars = std::min(d->t - 1, static_cast<int>(image.text.size()));
  ForEachDifference(d->text, image.text.data(), chars, [&](int p) {
    if (TextFieldCovering(layout, p) || IsSharedText(taxpayer, p)) return;
    d->text[p] = image.text[static_cast<size_t>(p)];
    d->changed = true;
  });
}

// Whether the input gave a value for the decoded field.
bool FieldGiven(const RecordImage& image, bool numeric) {
  if (numeric) {
    for (int i : image.givenAmounts)
      if (i == g_field.index) return true;
    return false;
  }
  int start = g_field.index - 1, end = start + g_field.length;
  for (auto [p, length] : image.givenTexts)
    if (p < end && p + length > start) return true;
  return false;
}

// Types field n when its value differs from the image's (every field of the
// taxpayer record, which is edited in place; elsewhere the fields given, on
// a record entered afresh); false with the handler's message when the entry
// is refused.
bool TypeField(const ScreenEntry& e, int n, const RecordImage& image, EntryProblem* problem) {
  g_fieldCounter = n;
  g_currentField = n;
  DecodeField(n);
  if (!g_field.enterable) return true;
  const bool numeric = IsNumericField();
  if (!IsTaxpayer(image.key) && !FieldGiven(image, numeric)) return true;
  const int w = FieldWidth();
  if (numeric) {
    if (g_field.index < 0 || g_field.index >= static_cast<int>(image.values.size())) return true;
    int32_t want = image.values[static_cast<size_t>(g_field.index)];
    g_oldNumber = FieldAmount();
    if (g_oldNumber == want) return true;
    g_enteredNumber = want;
    SetFieldAmount(want);
    FormatField(1);
    SetFieldAmount(g_oldNumber);
  } else {
    int start = g_field.index - 1;
    if (start < 0 || start + g_field.length > static_cast<int>(image.text.size())) return true;
    const char* want = image.text.data() + start;
    const size_t length = static_cast<size_t>(g_field.length);
    char current[kFieldBufferSize];
    FetchText(current, g_field.index, g_field.length);
    if (std::memcmp(current, want, length) == 0) return true;
    std::memset(g_displayBuffer, ' ', static_cast<size_t>(w));
    std::memcpy(g_displayBuffer, want, length);
  }
  g_displayBuffer[w] = 0;
  g_typedLength = w;
  g_errorText = nullptr;
  if (g_field.check) AskCheck(e);
  if (g_errorText) {
    *problem = {g_errorText, e.id, numeric, numeric ? g_field.index : g_field.index - 1};
    return false;
  }
  if (numeric) SetFieldAmount(g_enteredNumber);
  else StoreText(g_field.index, g_field.length, g_displayBuffer);
  if (n != g_noModifyField) {
    MarkFieldChanged();
    Handler(e, kModeCompute);
  }
  return true;
}

// Leaving the screen; false with the handler's message when mode 5 refuses.
bool LeaveScreen(const ScreenEntry& e, EntryProblem* problem) {
  g_errorText = nullptr;
  g_currentField = 0;
  if (Handler(e, kModeMayLeave) == 0) {
    *problem = {g_errorText ? g_errorText : "THE SCREEN MAY NOT BE LEFT", e.id, true, -1};
    if (g_currentField > 0 && g_currentField <= g_fieldCount) {
      DecodeField(g_currentField);
      problem->amount = IsNumericField();
      problem->index = problem->amount ? g_field.index : g_field.index - 1;
    }
    return false;
  }
  if (Handler(e, kModeSave)) {
    PutRec(g_currentRecord, 0);
    if (!g_currentRecord->onFile) g_screens[g_screenIndex].lastInstance = 0;
    Handler(e, kModeAfterSave);
    SyncTpr();
  }
  return true;
}

bool Erase(const ScreenEntry& e) {
  if (!g_currentRecord->onFile) return false;
  g_taxpayerRecord.text[shared_text::kCalcStatus] = shared_text::kNeedsCalculation;
  if (!Handler(e, kModeErase)) return false;
  EraRec(g_currentRecord);
  Handler(e, kModeRecordRead);
  g_screens[g_screenIndex].lastInstance = 0;
  Handler(e, kModeCompute);
  SyncTpr();
  return true;
}

bool ImageBlank(const RecordImage& image) {
  for (int32_t v : image.values)
    if (v != 0) return false;
  return image.text.find_first_not_of(' ') == std::string::npos;
}

// A record no screen edits: stored as given.
void StoreAsGiven(const RecordImage& image, EntryOutcome* out) {
  RecordDescriptor* d = IsTaxpayer(image.key) ? &g_taxpayerRecord : &g_workRecord;
  GetRec(d, image.key.c_str());
  std::copy(image.values.begin(), image.values.end(), d->values);
  std::memcpy(d->text, image.text.data(), image.text.size());
  d->text[image.text.size()] = 0;
  bool blank = ImageBlank(image);
  out->removed = blank && d->onFile;
  PutRec(d, 1);
  out->written = !blank;
}

void CollectDifferences(const RecordImage& image, const RecordLayout& layout, EntryOutcome* out) {
  const RecordDescriptor* d = g_currentRecord;
  for (int i : image.givenAmounts) {
    if (i >= d->n) continue;
    if (!FindAmountField(layout, i) && !IsSummaryAmount(image.key, i)) continue;
    if (d->values[i] != image.values[static_cast<size_t>(i)])
      out->differences.push_back({true, i, std::to_string(image.values[static_cast<size_t>(i)]),
                                  std::to_string(d->values[i])});
  }
  for (auto [p, length] : image.givenTexts) {
    if (!FindTextField(layout, p) || p + length > d->t - 1) continue;
    const size_t size = static_cast<size_t>(length);
    if (std::memcmp(image.text.data() + p, d->text + p, size) == 0) continue;
    out->differences.push_back({false, p, image.text.substr(static_cast<size_t>(p), size), std::string(d->text + p, size)});
  }
}

}  // namespace

const std::vector<int>& ScreensOfRecord(const std::string& code) {
  // The table of screens does not change: each code is looked up once.
  static std::map<std::string, std::vector<int>, std::less<>> known;
  const std::string_view wanted(code.data(), std::min<size_t>(code.size(), 5));
  if (auto it = known.find(wanted); it != known.end()) return it->second;
  std::vector<int> found;
  for (int i = 0; i < kScreenCount; ++i) {
    const ScreenEntry& e = g_screens[i];
    if (e.type != 'S' || e.handler == nullptr || e.definition == nullptr) continue;
    if (std::memcmp(e.definition->keyTemplate, code.data(), 5) == 0) found.push_back(i);
  }
  return known.emplace(std::string(wanted), std::move(found)).first->second;
}

EntryOutcome EnterRecord(const RecordImage& image) {
  EntryOutcome out;
  const std::string code = image.key.substr(0, 5);
  const RecordLayout* layout = FindRecordLayout(code);
  const std::vector<int>& screens = ScreensOfRecord(code);
  if (screens.empty() || layout == nullptr) {
    StoreAsGiven(image, &out);
    return out;
  }
  const char instance = image.key[5];
  const bool erase = ImageBlank(image) && !IsTaxpayer(image.key);
  for (size_t k = 0; k < screens.size(); ++k) {
    const ScreenEntry& e = g_screens[screens[k]];
    bool found = OpenScreen(screens[k], instance);
    if (k == 0 && found && !IsTaxpayer(image.key)) {
      // The record given replaces the one on file as a whole.
      out.removed = Erase(e);
      if (erase) return out;
      OpenScreen(screens[k], instance);
    }
    if (erase) return out;
    if (k == 0) PlaceUndeclared(image, *layout);
    if (!g_readOnlyFlag)
      for (int n = g_skippedFields + 1; n <= g_fieldCount; ++n)
        if (!TypeField(e, n, image, &out.problem)) {
          out.ok = false;
          return out;
        }
    if (!LeaveScreen(e, &out.problem)) {
      out.ok = false;
      return out;
    }
  }
  out.written = g_currentRecord->onFile;
  if (out.written) out.removed = false;  // replaced, not removed
  CollectDifferences(image, *layout, &out);
  return out;
}
