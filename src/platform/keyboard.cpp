// The BIOS keyboard ring and the two reading functions. Before each look at
// the ring the display is shown and the backend takes in pending input, and
// recorded signals are acted on.
#include "platform/keyboard.h"

#include "platform/backend_impl.h"
#include "platform/system.h"

namespace plat {

namespace {

// Larger than the BIOS's 15 keys, so that pasted text is not cut short.
constexpr int kRing = 64;

struct Ring {
  uint16_t codes[kRing] = {};
  int read = 0, count = 0;
};

Ring& R() {
  static Ring ring;
  return ring;
}

// Set by a mouse poll, consumed by the next key check: a key check that
// follows a mouse poll belongs to a wait loop and may wait or take scripted
// input, while a key check on its own (a busy loop, a keyboard flush) only
// looks at what was typed.
bool g_mousePolled = false;
// Key checks in a row that found nothing, with no read or mouse poll between:
// so many of them can only be a loop waiting for a key.
constexpr long kSpinChecks = 100000;
long g_emptyChecks = 0;

uint16_t Pop() {
  Ring& r = R();
  uint16_t code = r.codes[r.read];
  r.read = (r.read + 1) % kRing;
  --r.count;
  return code;
}

}  // namespace

bool BiosKeyWaiting() {
  detail::ServiceSignals();
  bool idle = g_mousePolled || g_emptyChecks >= kSpinChecks;
  g_mousePolled = false;
  const detail::Backend& backend = detail::Active();
  backend.present();
  if (R().count == 0) {
    backend.pump(idle ? detail::Pump::kIdle : detail::Pump::kPeek);
    detail::ServiceSignals();
  }
  if (R().count > 0) {
    g_emptyChecks = 0;
    return true;
  }
  ++g_emptyChecks;
  return false;
}

uint16_t BiosReadKey() {
  g_mousePolled = false;
  g_emptyChecks = 0;
  for (;;) {
    detail::ServiceSignals();
    if (R().count > 0) return Pop();
    const detail::Backend& backend = detail::Active();
    backend.present();
    backend.pump(detail::Pump::kWait);
  }
}

void BiosStuffKey(uint16_t code) {
  Ring& r = R();
  if (r.count == kRing) return;  // a full buffer drops the key, as the BIOS does
  r.codes[(r.read + r.count) % kRing] = code;
  ++r.count;
}

namespace detail {

void ClearKeys() {
  R() = Ring{};
  g_mousePolled = false;
  g_emptyChecks = 0;
}
bool KeysFull() { return R().count == kRing; }
bool KeysWaiting() { return R().count > 0; }

void DeliverKey(uint16_t code) {
  if ((code & 0xFF) == 3) {
    if (BreakRoutine routine = GetBreakVector()) {
      routine();
      return;
    }
  }
  BiosStuffKey(code);
}

void NoteMousePoll() {
  g_mousePolled = true;
  g_emptyChecks = 0;
}

}  // namespace detail

}  // namespace plat
