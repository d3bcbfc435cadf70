// Between the Windows system services and the console backend: the event
// the console control handler sets, so that a wait for input wakes up to
// act on Ctrl-Break or a closing console.
#pragma once

namespace plat::win32 {

// A Windows event handle (HANDLE), signalled when a break or a termination
// has been recorded.
void* SignalEvent();

}  // namespace plat::win32
