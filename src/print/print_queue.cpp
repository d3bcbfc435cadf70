// Building the print queue: instance letters listed once per run, all pages
// of a form per instance, the taxpayer before the spouse, one Schedule E
// copy per group of three properties.
#include "print/print_queue.h"

#include <cstdio>
#include <cstring>

#include "print/print_state.h"
#include "records/E010.h"
#include "storage/record.h"

PrintQueueEntry g_printQueue[kPrintQueueSize + 1];

namespace {

// Values of each Schedule E property that the copy with the totals shows.
namespace e = record_e010;
constexpr int kScheduleETotalled[5] = {e::kLine3Rents, e::kLine4Royalties, e::kLine12MortgageInterest,
                                       e::kLine19Expenses, e::kLine20Depreciation};

struct Builder {
  int skip;
  int count = 0;  // entries made so far
  int kept = 0;
  void Add(const PrintForm* form, char letter) {
    if (count++ < skip || kept >= kPrintQueueSize) return;
    g_printQueue[kept++] = {form, letter};
  }
};

void AddScheduleETotals(const char* letters) {
  char key[7];
  for (const char* l = letters; *l; ++l) {
    std::snprintf(key, sizeof key, "%-5.5s%c", "E010", *l);
    GetRec(&g_workRecord, key);
    for (int k = 0; k < 5; ++k) g_printRun.scheduleETotals[k] += g_workRecord.values[kScheduleETotalled[k]];
  }
}

// One letter per group of three: A for A-C, D for D-F, ... each group once.
void ReduceToGroups(char* letters) {
  char groups[27];
  int n = 0;
  for (const char* l = letters; *l; ++l) {
    if (*l < 'A' || *l > 'Z') continue;
    char first = static_cast<char>('A' + (*l - 'A') / 3 * 3);
    if (n == 0 || groups[n - 1] != first) groups[n++] = first;
  }
  groups[n] = 0;
  std::memcpy(letters, groups, n + 1);
}

void LoadLetters(InstanceList* list) {
  if (list->flags & kInstancesLoaded) return;
  GetSel(list->letters, list->key);
  if ((list->flags & kInstancesGroupsOfThree) == kInstancesGroupsOfThree) {
    AddScheduleETotals(list->letters);
    ReduceToGroups(list->letters);
  }
  if ((list->flags & kInstancesTaxpayerSpouse) && std::strcmp(list->letters, "ST") == 0)
    std::strcpy(list->letters, "TS");
  list->flags |= kInstancesLoaded;
}

}  // namespace

void StartPrintQueue() {
  for (InstanceList* l = g_instanceLists; l->key; ++l) {
    l->flags &= static_cast<uint8_t>(~kInstancesLoaded);
    l->letters[0] = 0;
  }
  std::memset(g_printRun.scheduleETotals, 0, sizeof g_printRun.scheduleETotals);
}

PrintQueueFacts BuildPrintQueue(PrintList list, char letter, bool textPages, int skip) {
  PrintQueueFacts facts;
  Builder b{skip};
  bool queuedWithEarlier[kPrintFormCount] = {};
  for (int i = 0; list[i]; ++i) {
    const PrintForm* p = list[i];
    facts.needsCalculation |= (p->flags & kFormNeedsCalculation) != 0;
    facts.has1040Page |= (p->flags & kForm1040Page) != 0;
    InstanceList* instances = p->instances;
    bool grouped = instances && (instances->flags & kInstancesGroupsOfThree) == kInstancesGroupsOfThree;
    if (instances && (letter == ' ' || grouped)) {
      if (queuedWithEarlier[p - kPrintForms]) continue;
      LoadLetters(instances);
      for (const char* l = instances->letters; *l; ++l) {
        b.Add(p, *l);
        for (int j = i + 1; list[j] && list[j]->instances == instances; ++j) {
          b.Add(list[j], *l);
          queuedWithEarlier[list[j] - kPrintForms] = true;
        }
      }
      continue;
    }
    b.Add(textPages ? TextPageOf(p) : p, letter);
  }
  g_printQueue[b.kept] = {nullptr, ' '};
  facts.total = b.count;
  return facts;
}
