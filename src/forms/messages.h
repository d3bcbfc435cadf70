// The messages of the diagnostic codes 1 to 29 that the complete calculation
// shows, stores in the record "CALC" and prints.
#pragma once

constexpr int kMessageCount = 29;

// The message of a code ("" for 2, 4 and codes outside 1..29).
const char* DiagnosticMessage(int code);
