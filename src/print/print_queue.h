// The print queue: the form copies a run prints, in order, built from a
// print list with one copy of a form per instance of its record.
#pragma once
#include "print/print_forms.h"

struct PrintQueueEntry {
  const PrintForm* form;  // nullptr ends the queue
  char letter;            // the instance letter, a space for forms without instances
};

// At most this many entries are held at once. A run whose list makes more
// prints them in consecutive parts of this size (BuildPrintQueue's skip),
// so that nothing is left out.
constexpr int kPrintQueueSize = 199;
extern PrintQueueEntry g_printQueue[kPrintQueueSize + 1];

struct PrintQueueFacts {
  int total = 0;             // entries the list makes in all
  bool needsCalculation = false;
  bool has1040Page = false;
};

// Clears the instance lists' loaded state and the Schedule E totals; called
// once at the start of every run.
void StartPrintQueue();
// Builds the entries of `list` for the run's instance letter (a space: all
// instances). Entries before `skip` are counted but not kept; up to
// kPrintQueueSize after them are kept in g_printQueue. textPages: graphic
// Form 1040 pages are replaced by the plain text pages.
PrintQueueFacts BuildPrintQueue(PrintList list, char letter, bool textPages, int skip);
