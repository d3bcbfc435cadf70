// The complete calculation and its fixed order of steps.
#include "forms/complete_calculation.h"

#include <cstring>

#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/summary_copy.h"
#include "record_sources.h"
#include "screens/record_state.h"
#include "storage/block_file.h"
#include "storage/record.h"

namespace {

enum class Act : uint8_t {
  kInstances,             // CalcAllInstances
  kOpenInstances,         // mode 11, then each instance loaded and mode 12
  kCloseInstances,        // mode 13
  kClearSummary,          // summary fields field .. field + count - 1 := 0
  kReadPage,              // the work record := the Form 1040 page `key`
  kPage,                  // the page's handler computes the work record
  kWritePage,             // the work record is written back (forced)
  kSingle,                // CalcSingle
  kSingleIfStatusChanged, // CalcSingle when the filing status changed
  kPerson,                // CalcPerson for the taxpayer and the spouse
  kSpouseInstanceDiag,    // diagnostic when an instance of kOpenInstances was
                          // the spouse's on a return that is not joint
};

// When a step writes a record that was neither found nor changed.
enum class Force : uint8_t {
  kNever,
  kAlways,
  kAnyOf,     // any of summary fields field .. field + count - 1 is not 0
  kOfPerson,  // summary field field + person is not 0
};

struct CalcStep {
  Act act;
  const char* key = "";     // record key; a sixth character "x" is the instance slot
  const char* screen = "";  // ID of the screen whose handler computes the record
  Force force = Force::kNever;
  int field = 0;
  int count = 0;
  int diagnostic = 0;       // raised after a person's form when it is the spouse's
                            // on a return that is not joint
};

// The order. A form joins by the handler in its screen's row; a row here is
// added only for a record the order does not list yet.
constexpr CalcStep kOrder[] = {
    // Businesses first: Form 8829, Schedules C and F, every instance.
    {Act::kInstances, "8829Ax", "8829"},
    {Act::kInstances, "C010 x", "CN"},
    {Act::kInstances, "F010 x", "FN"},
    {Act::kReadPage, "1040A"},
    // The W-2 pass with Form 4137 inside it (the tips reach the W-2 totals).
    {Act::kClearSummary, "", "", Force::kNever, summary::kUnreportedTips, 2},
    {Act::kOpenInstances, "W010 x", "W2"},
    {Act::kPerson, "4137Ax", "4137", Force::kNever, 0, 0, kDiagSpouse4137NotJoint},
    {Act::kCloseInstances, "W010 x", "W2"},
    {Act::kSingle, "W012", "W2T"},
    {Act::kSpouseInstanceDiag, "", "", Force::kNever, 0, 0, kDiagSpouseW2NotJoint},
    // A person with self-employment tax gets a Schedule SE record.
    {Act::kPerson, "S010 x", "SE", Force::kOfPerson, summary::kSeTax, 0,
     kDiagSpouseScheduleSENotJoint},
    {Act::kSingle, "2441A", "2441"},
    {Act::kSingle, "B020", "BD"},
    {Act::kSingle, "B030", "BF"},
    {Act::kSingleIfStatusChanged, "2119A", "2119"},
    {Act::kSingle, "D010", "DS"},
    {Act::kSingle, "D020", "DL"},
    {Act::kSingle, "D030", "DSUM"},
    {Act::kSingle, "W040", "WP", Force::kAnyOf, summary::kIraDistributions, 4},
    {Act::kPage, "1040A", "E"},
    {Act::kSingle, "W050", "WS"},
    {Act::kPage, "1040A", "E"},
    {Act::kSingle, "W060", "WI"},
    {Act::kPerson, "8606Ax", "8606", Force::kOfPerson, summary::kNondeductibleIra, 0,
     kDiagSpouse8606NotJoint},
    {Act::kPage, "1040A", "E"},
    {Act::kWritePage, "1040A"},
    // Form 1040 page 2 with the forms that read its lines.
    {Act::kReadPage, "1040B"},
    {Act::kPage, "1040B", "T"},
    {Act::kSingle, "A010", "AM"},
    {Act::kPage, "1040B", "T"},
    {Act::kSingle, "1040C", "G"},
    {Act::kSingle, "D060", "DW"},
    {Act::kSingle, "8615A", "8615"},
    {Act::kPage, "1040B", "T"},
    {Act::kSingle, "6251A", "6251"},
    {Act::kSingle, "2441A", "2441"},
    {Act::kSingle, "R010", "RQ"},
    {Act::kSingle, "W030", "EIC"},
    {Act::kPage, "1040B", "T"},
    {Act::kSingle, "2210A", "2210"},
    {Act::kPage, "1040B", "T"},
    {Act::kWritePage, "1040B"},
    {Act::kSingle, "W080", "INV", Force::kAlways},
};

CalcTraffic g_traffic;
bool g_spouseInstanceSeen = false;

constexpr size_t kStepCount = sizeof kOrder / sizeof kOrder[0];

// The row of the table of screens with the ID, -1 when none has it.
// The handler of each step, through its screen's row: the rows are found
// once, at the first calculation; the handler is the one the row holds now
// (installed at start-up, or put in place by a test).
ScreenHandler StepHandler(size_t step) {
  struct Rows {
    int of[kStepCount];
    Rows() {
      for (size_t i = 0; i < kStepCount; ++i) of[i] = kOrder[i].screen && *kOrder[i].screen ? ScreenIndexById(kOrder[i].screen) : -1;
    }
  };
  static const Rows rows;
  return rows.of[step] < 0 ? nullptr : g_screens[rows.of[step]].handler;
}

int ForceOf(const CalcStep& s, int person) {
  switch (s.force) {
    case Force::kAlways:
      return 1;
    case Force::kAnyOf:
      for (int n = s.field; n < s.field + s.count; ++n)
        if (Summary(n) != 0) return 1;
      return 0;
    case Force::kOfPerson:
      return Summary(s.field + person) != 0 ? 1 : 0;
    default:
      return 0;
  }
}

void WithLetter(char* key, const char* from, char letter) {
  FormatKey(key, from);
  key[5] = letter;
}

void Get(RecordDescriptor* d, const char* key) {
  ++g_traffic.reads;
  GetRec(d, key);
}

void Put(RecordDescriptor* d, int force) {
  if (force || d->changed) ++g_traffic.writes;
  PutRec(d, force);
}

bool ExistsOrChanged(const RecordDescriptor* d) { return d->onFile || d->changed; }

// Mode 11, then each instance of the key loaded and given mode 12.
void OpenInstances(const char* key, ScreenHandler handler, bool noteSpouse) {
  char letters[27];
  GetSel(letters, key);
  handler(kModeCalcBegin);
  char instance[7];
  for (const char* l = letters; *l; ++l) {
    WithLetter(instance, key, *l);
    LoadForCalc(instance);
    g_spouseOnNonJoint = 0;
    handler(kModeCalcInstance);
    if (noteSpouse && g_spouseOnNonJoint) g_spouseInstanceSeen = true;
  }
}

// CalcPerson and CalcSingle with the step's force rule, judged after the
// handler has computed (Schedule SE posts the tax that forces its record).
void LoadPerson(const char* key, int person) {
  char letter = "TS"[person ? 1 : 0];
  char instance[7];
  WithLetter(instance, key, letter);
  LoadForCalc(instance);
  RecordText(0) = letter;
}

// Whether the record holds anything the user typed, by its record source;
// a record without a source counts as holding entries.
bool HoldsEntries(const RecordDescriptor& d) {
  for (int i = 0; i < kRecordSourceCount; ++i) {
    const RecordSource& source = kRecordSources[i];
    if (std::memcmp(source.key, d.key, 5) != 0) continue;
    for (int f = 0; f < source.fieldCount; ++f) {
      const RecordField& field = source.fields[f];
      if (!field.entered) continue;
      if (field.amount) {
        if (field.index < int(d.n) && d.values[field.index] != 0) return true;
      } else {
        for (int k = field.index; k < field.index + field.length && k < int(d.t) - 1; ++k)
          if (d.text[k] != ' ' && d.text[k] != 0) return true;
      }
    }
    return false;
  }
  return true;
}

void RunPerson(const CalcStep& s, ScreenHandler handler) {
  for (int person = 0; person < 2; ++person) {
    g_spouseOnNonJoint = 0;
    LoadPerson(s.key, person);
    handler(kModeCompute);
    // A record made for the person's result goes when the result does,
    // unless the user typed something into it.
    if (s.force == Force::kOfPerson && ForceOf(s, person) == 0 && g_screenRecord.onFile &&
        !HoldsEntries(g_screenRecord)) {
      EraRec(&g_screenRecord);
      continue;
    }
    SaveAfterCalc(ForceOf(s, person));
    if (s.diagnostic && g_spouseOnNonJoint && ExistsOrChanged(&g_screenRecord))
      RaiseDiagnostic(s.diagnostic);
  }
}

void RunStep(const CalcStep& s, ScreenHandler handler, bool statusChanged) {
  switch (s.act) {
    case Act::kClearSummary:
      for (int n = s.field; n < s.field + s.count; ++n) Summary(n) = 0;
      return;
    case Act::kReadPage:
      Get(&g_workRecord, s.key);
      return;
    case Act::kWritePage:
      Put(&g_workRecord, 1);
      return;
    case Act::kSpouseInstanceDiag:
      if (g_spouseInstanceSeen) RaiseDiagnostic(s.diagnostic);
      return;
    default:
      break;
  }
  if (!handler) return;
  switch (s.act) {
    case Act::kInstances:
      CalcAllInstances(s.key, handler);
      break;
    case Act::kOpenInstances:
      OpenInstances(s.key, handler, true);
      break;
    case Act::kCloseInstances:
      handler(kModeCalcEnd);
      break;
    case Act::kPage:
      MakeCurrent(&g_workRecord);
      handler(kModeCompute);
      MakeCurrent(nullptr);
      break;
    case Act::kSingleIfStatusChanged:
    case Act::kSingle:
      if (s.act == Act::kSingle || statusChanged) {
        LoadForCalc(s.key);
        handler(kModeCompute);
        SaveAfterCalc(ForceOf(s, 0));
      }
      break;
    case Act::kPerson:
      RunPerson(s, handler);
      break;
    default:
      break;
  }
}

// Diagnostics of a return that is not joint but has spouse amounts.
struct SpouseCheck {
  int code;
  int fields[3];
};
constexpr SpouseCheck kSpouseChecks[] = {
    {kDiagSpouseScheduleCNotJoint, {summary::kSchCNet + 1, summary::kSchCGross + 1, 0}},
    {kDiagSpouseScheduleFNotJoint, {summary::kSchFNet + 1, summary::kSchFGross + 1, 0}},
    {kDiagSpouse2106NotJoint,
     {summary::k2106ExcessReimbursement + 1, summary::k2106PerformingArtist + 1,
      summary::k2106ScheduleA + 1}},
};

void CheckSpouseAmounts() {
  if (g_joint) return;
  for (const SpouseCheck& c : kSpouseChecks) {
    for (int n : c.fields) {
      if (n != 0 && Summary(n) != 0) {
        RaiseDiagnostic(c.code);
        break;
      }
    }
  }
}

void StoreDiagnostics(int count) {
  MakeCurrent(nullptr);
  FormatKey(g_recordKey, "CALC");
  Get(&g_screenRecord, "CALC");
  for (int i = 0; i < g_screenRecord.n; ++i) g_screenRecord.values[i] = 0;
  for (int i = 0; i < count && i < g_screenRecord.n; ++i) g_screenRecord.values[i] = DiagnosticAt(i);
  Put(&g_screenRecord, 1);
}

}  // namespace

int LoadForCalc(const char* key) {
  MakeCurrent(nullptr);
  FormatKey(g_recordKey, key);
  ++g_traffic.reads;
  int found = GetRec(&g_screenRecord, g_recordKey);
  if (found) SaveLiveAreas();
  return found;
}

void SaveAfterCalc(int force) {
  if (g_screenRecord.onFile && LiveAreasDiffer()) g_screenRecord.changed = true;
  Put(&g_screenRecord, force);
}

void CalcSingle(const char* key, ScreenHandler handler, int force) {
  LoadForCalc(key);
  handler(kModeCompute);
  SaveAfterCalc(force);
}

void CalcPerson(const char* key, int person, ScreenHandler handler, int force) {
  LoadPerson(key, person);
  handler(kModeCompute);
  SaveAfterCalc(force);
}

void CalcAllInstances(const char* key, ScreenHandler handler) {
  OpenInstances(key, handler, false);
  handler(kModeCalcEnd);
}

int CompleteCalculation() {
  blkBegin();  // the whole calculation is one save
  g_traffic = {};
  g_spouseInstanceSeen = false;
  BeginCollectingDiagnostics();
  SetFilingStatusFlags();
  SharedText(shared_text::kCalcFilingStatus) = char('1' + g_filingStatusIndex);
  bool statusChanged = SharedText(shared_text::kCalcFilingStatus) !=
                       SharedText(shared_text::kPrevCalcFilingStatus);

  for (size_t i = 0; i < kStepCount; ++i) RunStep(kOrder[i], StepHandler(i), statusChanged);

  MakeCurrent(nullptr);
  SharedText(shared_text::kCalcStatus) = ' ';
  SharedText(shared_text::kCalculatedOnce) = '1';
  SharedText(shared_text::kPrevCalcFilingStatus) = SharedText(shared_text::kCalcFilingStatus);
  if (WriteBackSummary()) ++g_traffic.writes;
  CheckSpouseAmounts();
  EndCollectingDiagnostics();

  int count = DiagnosticCount();
  StoreDiagnostics(count);
  blkCommit();
  return count;
}

void MarkUncalculatedReturn() {
  if (SharedText(shared_text::kCalculatedOnce) != '1') MarkNeedsCalculation();
}

CalcTraffic LastCalcTraffic() { return g_traffic; }
