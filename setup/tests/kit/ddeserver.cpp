// Stands in for Program Manager in SETUP's Wine test: offers the DDE service
// and topic "PROGMAN", appends every execute string it receives (with its
// terminating zero) to the file named by the first argument, and writes
// "<file>.ready" once the service is registered. Ends after the client
// disconnects, or after 120 seconds.
#include <windows.h>
#include <ddeml.h>

#include <cstdio>
#include <string>

namespace {

DWORD g_instance = 0;
HSZ g_progman = nullptr;
std::string g_log;

HDDEDATA CALLBACK Callback(UINT type, UINT, HCONV, HSZ topic, HSZ service, HDDEDATA data, ULONG_PTR,
                           ULONG_PTR) {
  switch (type) {
    case XTYP_CONNECT:
      return reinterpret_cast<HDDEDATA>(
          static_cast<INT_PTR>(DdeCmpStringHandles(topic, g_progman) == 0 &&
                               DdeCmpStringHandles(service, g_progman) == 0));
    case XTYP_EXECUTE: {
      DWORD size = 0;
      LPBYTE bytes = DdeAccessData(data, &size);
      if (FILE* out = std::fopen(g_log.c_str(), "ab")) {
        std::fwrite(bytes, 1, size, out);
        std::fclose(out);
      }
      DdeUnaccessData(data);
      return reinterpret_cast<HDDEDATA>(static_cast<INT_PTR>(DDE_FACK));
    }
    case XTYP_DISCONNECT:
      PostQuitMessage(0);
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  g_log = commandLine;
  if (g_log.empty()) return 2;
  if (DdeInitializeA(&g_instance, Callback, APPCLASS_STANDARD | CBF_SKIP_REGISTRATIONS |
                                                CBF_SKIP_UNREGISTRATIONS, 0) != DMLERR_NO_ERROR)
    return 1;
  g_progman = DdeCreateStringHandleA(g_instance, "PROGMAN", CP_WINANSI);
  if (!DdeNameService(g_instance, g_progman, nullptr, DNS_REGISTER)) return 1;
  if (FILE* ready = std::fopen((g_log + ".ready").c_str(), "wb")) std::fclose(ready);
  SetTimer(nullptr, 0, 120000, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER) break;
    DispatchMessageA(&message);
  }
  DdeNameService(g_instance, g_progman, nullptr, DNS_UNREGISTER);
  DdeFreeStringHandle(g_instance, g_progman);
  DdeUninitialize(g_instance);
  return 0;
}
