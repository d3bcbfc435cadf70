// The collecting list of the complete calculation's diagnostics.
#include "forms/diagnostics.h"

#include "ui/terminal.h"

namespace {

bool g_collecting = false;
bool g_painted = true;
int g_count = 0;
uint8_t g_codes[kMaxStoredDiagnostics];

}  // namespace

void RaiseDiagnostic(int code) {
  if (!g_collecting) return;
  if (code < 1 || code > kDiagnosticCodeCount) return;
  for (int i = 0; i < g_count; ++i) {
    if (g_codes[i] == code) return;
  }
  if (g_count < kMaxStoredDiagnostics) g_codes[g_count++] = static_cast<uint8_t>(code);
  if (!g_painted) return;
  SetColour(0);
  GotoXY(0, g_count + 2);
  PutString(DiagnosticMessage(code));
}

void SetDiagnosticsPainted(bool painted) { g_painted = painted; }

void BeginCollectingDiagnostics() {
  g_collecting = true;
  g_count = 0;
}

void EndCollectingDiagnostics() { g_collecting = false; }

bool CollectingDiagnostics() { return g_collecting; }

int DiagnosticCount() { return g_count; }

int DiagnosticAt(int i) { return (i >= 0 && i < g_count) ? g_codes[i] : 0; }

bool DiagnosticRaised(int code) {
  for (int i = 0; i < DiagnosticCount(); ++i)
    if (DiagnosticAt(i) == code) return true;
  return false;
}
