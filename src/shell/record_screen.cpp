// The record screen: reads the current screen's record, lets the user edit
// its fields, drives the screen's handler through its modes (0 open,
// 1 choose instance, 2 read, 3 compute, 4 check, 5 may leave, 8 after save,
// 9 save, 10 erase), and writes or erases the record.
#include <cstdio>
#include <cstring>

#include "print/print_engine.h"
#include "screens/field_engine.h"
#include "screens/painter.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "storage/block_file.h"
#include "storage/record.h"
#include "ui/menu.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/manual.h"

namespace {

// Position of the return's calculation status in the taxpayer record's text.
constexpr int kCalcStatusPosition = 412;

int g_latestHints = 2;  // "The latest ..." shown at most twice per run
int g_firstHints = 2;   // "The first ..." likewise

const char* const kLatestHint[] = {
    "There can be more than one instance of this form.  The latest",
    "one accessed has been selected.  Press F2 to select another.",
    nullptr,
};
const char* const kFirstHint[] = {
    "There can be more than one instance of this form.  The first",
    "one existing has been selected.  Press F2 to select another.",
    nullptr,
};
const char* const kEraseHint[] = {"If you do not wish to complete entry, press F3 to erase.", nullptr};

ScreenEntry& Current() { return g_screens[g_screenIndex]; }
int Handler(int mode) { return Current().handler ? Current().handler(mode) : 1; }

// A field's live value differs from its saved copy.
bool FieldChanged() {
  if (IsNumericField()) {
    if (g_field.index >= g_currentRecord->n) return false;
    return g_currentRecord->values[g_field.index] != g_savedNumbers[g_field.index];
  }
  int start = g_field.index - 1;
  if (start < 0 || start + g_field.length > g_currentRecord->t) return false;
  return std::memcmp(g_currentRecord->text + start, g_savedText + start, g_field.length) != 0;
}

bool AreasAreOwn() { return CurrentFieldAreas().numbers == g_currentRecord->values; }

void MarkRowOneFlags() {
  GotoXY(68, 1);
  SetColour(kSlotNormal);
  PutString(g_currentRecord->onFile ? "R" : " ");
  PutString(g_currentRecord->changed ? "M" : " ");
}

}  // namespace

void MarkFieldChanged() {
  if (g_taxpayerRecord.t > kCalcStatusPosition) g_taxpayerRecord.text[kCalcStatusPosition] = 'C';
  g_currentRecord->changed = true;
  if (!AreasAreOwn()) return;
  DecodeField(g_currentField);
  if (IsNumericField()) {
    if (g_field.index < g_currentRecord->n) g_savedNumbers[g_field.index] = g_currentRecord->values[g_field.index];
  } else {
    int start = g_field.index - 1;
    if (start >= 0 && start + g_field.length <= g_currentRecord->t)
      std::memcpy(g_savedText + start, g_currentRecord->text + start, g_field.length);
  }
}

void ShowChangedFields() {
  if (!AreasAreOwn()) return;
  for (int n = g_skippedFields + 1; n <= g_fieldCount; ++n) {
    g_fieldCounter = n;
    DecodeField(n);
    if (FieldChanged()) ShowField();
  }
}

void ShowAllFields() {
  for (int n = 1; n <= g_fieldCount; ++n) {
    g_fieldCounter = n;
    DecodeField(n);
    ShowField();
  }
}

uint16_t EditCurrentField() {
  SaveLiveAreas();
  g_fieldCounter = g_currentField;
  uint16_t key = EditField(kFieldTerminators);
  if (g_typedLength > 0 && g_currentField != g_noModifyField) {
    MarkFieldChanged();
    Handler(kModeCompute);
    ShowChangedFields();
  }
  return key;
}

int LeaveScreen() {
  int field = g_currentField;
  g_errorText = nullptr;
  if (Handler(kModeMayLeave) == 0) {
    bool hint = !g_currentRecord->onFile;
    if (hint) HelpWindow(kEraseHint, 19);
    ErrorBox(g_errorText ? g_errorText : "");
    if (hint) CloseHelpWindow();
    return 0;
  }
  blkBegin();  // the record and the taxpayer record are one save
  if (Handler(kModeSave)) {
    PutRec(g_currentRecord, 0);
    if (!g_currentRecord->onFile) Current().lastInstance = 0;
    Handler(kModeAfterSave);
    if (g_returnSelected) WriteBackTaxpayerRecord();
  }
  blkCommit();
  RecentFieldsStore(field);
  return 1;
}

int EraseRecord() {
  if (!(g_legendShown & kLegendF3)) {
    ErrorBox("NO ACTIVE RECORD TO ERASE");
    return 0;
  }
  char question[120];
  std::snprintf(question, sizeof question, "%s?  IF SURE TYPE \"YES\":", g_eraseText);
  PromptBox(19, nullptr, question, 3, nullptr);
  if (std::strcmp(g_inputBuffer, "YES") != 0) {
    if (g_lastKey != kKeyEsc) ErrorBox("3-LETTER \"YES\" NOT TYPED, NOT ERASED");
    return 0;
  }
  if (g_currentRecord->onFile && g_taxpayerRecord.t > kCalcStatusPosition)
    g_taxpayerRecord.text[kCalcStatusPosition] = 'C';
  if (Handler(kModeErase)) {
    EraRec(g_currentRecord);
    Handler(kModeRecordRead);
    Current().lastInstance = 0;
    Handler(kModeCompute);
  }
  return 1;
}

int ChooseInstance(int reselect) {
  ScreenEntry& e = Current();
  if (!reselect) {
    if (e.lastInstance) {
      g_recordKey[5] = e.lastInstance;
      if (g_latestHints > 0) {
        g_hintList = kLatestHint;
        --g_latestHints;
      }
      return 1;
    }
    char selectors[32];
    GetSel(selectors, g_recordKey);
    if (selectors[0]) {
      char pick = selectors[0];
      if (e.kind == 'T' && std::strchr(selectors, 'T')) pick = 'T';
      g_recordKey[5] = pick;
      if (g_firstHints > 0) {
        g_hintList = kFirstHint;
        --g_firstHints;
      }
      return 1;
    }
  }
  for (;;) {
    KeyLegend(kLegendF2);
    int r = Handler(kModeChooseInstance);
    switch (g_lastKey) {
      case kKeyF1:
        ManualViewer();
        return 0;
      case kKeyPgUp:
        if (g_screenIndex > 0) {
          --g_screenIndex;
          return 0;
        }
        break;
      case kKeyPgDn:
        if (g_screenIndex < kLastScreen) {
          ++g_screenIndex;
          return 0;
        }
        break;
      case kKeyF8:
        if (SubjectIndex()) return 0;
        break;
      case kKeyF9:
        if (BackHistoryBack()) return 0;
        break;
      case kKeyEnter:
        return r;
      default:
        if (MenuKey(g_lastKey)) {
          if (RunMenu()) {
            g_instanceLetter = ' ';
            return 0;
          }
          break;
        }
        Beep();
        break;
    }
  }
}

int RecordScreen() {
  ScreenEntry& e = Current();
  int legend = kLegendF3 | kLegendF4;
  int reselect = 0;
  // Taken on entering: a screen left while choosing its instance drops it.
  int request = TakeFieldRequest(g_screenIndex);
  for (;;) {  // set-up, repeated after F2 and F4
    std::memcpy(g_recordKey, e.definition->keyTemplate, 6);
    g_recordKey[6] = 0;
    g_recordKey[5] = g_instanceLetter;
    SetFieldTable(e.fields, e.definition->fieldCount);
    SetFieldHandler(e.handler);
    ResetScreenVariables();
    g_skippedFields = 0;
    g_fieldCounter = 1;
    UseDescriptor(&g_screenRecord);
    g_mode0Result = Handler(kModeOpen);
    if (g_mode0Result == kOpenReturnScreen) legend |= kLegendF2;
    if (g_mode0Result == kOpenSeveralInstances) {
      legend |= kLegendF2;
      if (g_instanceLetter == ' ' && !ChooseInstance(reselect)) return 1;
    }
    int found = GetRec(g_currentRecord, g_recordKey);
    g_instanceLetter = g_recordKey[5];
    e.lastInstance = g_recordKey[5];
    Handler(kModeRecordRead);
    if (found) SaveLiveAreas();
    Handler(kModeCompute);
    ShowAllFields();
    if (found && LiveAreasDiffer()) g_currentRecord->changed = true;
    if (request) {
      g_currentField = request;
      request = 0;
    } else {
      g_currentField = RecentFieldsLookup() - 1;
    }
    bool editing = false;
    if (g_readOnlyFlag) {
      legend &= ~(kLegendF3 | kLegendF4);
    } else if (NextEnterableField()) {
      legend |= kLegendArrows;
      editing = true;
    }
    BackHistoryPush();
    if (g_hintList) HelpWindow(g_hintList, 18);

    bool restart = false;
    while (!restart) {  // key loop
      MarkRowOneFlags();
      KeyLegend(legend);
      uint16_t key;
      bool handled = false;
      if (editing) {
        key = EditCurrentField();
        if (g_typedLength > 0) {
          DecodeField(g_currentField);
          g_preferredColumn = g_field.column;
        }
        handled = FieldNavigation(key);
      } else {
        key = GetEvent();
      }
      CloseHelpWindow();
      if (handled) continue;
      switch (key) {
        case kKeyF1:
          ManualViewer();
          break;
        case kKeyF2:
          if (g_mode0Result == kOpenReturnScreen && LeaveScreen()) {
            g_returnSelected = 0;
            return 1;
          }
          if (g_mode0Result == kOpenSeveralInstances && LeaveScreen()) {
            g_instanceLetter = ' ';
            reselect = 1;
            PushKey(kKeyF2);
            restart = true;
            break;
          }
          Beep();
          break;
        case kKeyF3:
          if (g_readOnlyFlag) {
            Beep();
            break;
          }
          if (EraseRecord()) return 1;
          break;
        case kKeyF4:
          if (g_readOnlyFlag || !e.hasPrintList || !ScreenPrintList(e.id)) {
            Beep();
            break;
          }
          if (LeaveScreen()) {
            PrintRun(ScreenPrintList(e.id), kPrintNormal, g_instanceLetter);
            PaintScreen(e.definition->packed);
            restart = true;
          }
          break;
        case kKeyPgUp:
          if (g_screenIndex > 0 && LeaveScreen()) {
            --g_screenIndex;
            return 1;
          }
          break;
        case kKeyPgDn:
          if (g_screenIndex < kLastScreen && LeaveScreen()) {
            ++g_screenIndex;
            return 1;
          }
          break;
        case kKeyF8:
          if (LeaveScreen() && SubjectIndex()) return 1;
          break;
        case kKeyF9:
          if (LeaveScreen() && BackHistoryBack()) return 1;
          break;
        case kKeyEsc:
          break;
        default:
          if (MenuKey(key)) {
            if (LeaveScreen() && RunMenu()) {
              g_instanceLetter = ' ';
              return 1;
            }
            break;
          }
          Beep();
          break;
      }
    }
  }
}
