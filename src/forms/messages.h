// The messages of the diagnostic codes 1 to 28 that the complete calculation
// shows, stores in the record "CALC" and prints.
#pragma once

constexpr int kMessageCount = 28;

// The message of a code ("" for 2, 4 and codes outside 1..28).
const char* DiagnosticMessage(int code);
