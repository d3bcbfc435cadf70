// After the copy: the file associations in the profile section "Extensions",
// the Program Manager group by DDE, and the offer to show the read-me file.
#include <windows.h>
#include <ddeml.h>
#include <shellapi.h>

#include <vector>

#include "dde_commands.h"
#include "install_paths.h"
#include "setup_app.h"

namespace {

constexpr DWORD kDdeTimeoutMs = 5000;

void CriticalDdeBox() {
  MessageBoxA(g_run.mainWindow, "A critical DDE error has occured, Restart Windows and try again.",
              "Setup", MB_OK | MB_ICONINFORMATION);
}

HDDEDATA CALLBACK DdeCallback(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
  if (type == XTYP_DISCONNECT) {
    MessageBoxA(g_run.mainWindow, "DDE Disconnected, Restart Windows and try again.", "Setup",
                MB_OK | MB_ICONINFORMATION);
    CriticalDdeBox();
  } else if (type == XTYP_ERROR) {
    CriticalDdeBox();
  }
  return nullptr;
}

}  // namespace

void WriteAssociations() {
  for (const setup::FileAssociation& association : g_run.config.associations)
    WriteProfileStringA("Extensions", association.extension.c_str(),
                        setup::AssociationValue(g_run.installDirectory, association).c_str());
}

bool CreateProgramGroup() {
  std::vector<std::string> transactions;
  std::string error;
  if (!setup::BuildDdeCommands(g_run.config.group, setup::DdeItemsFor(g_run.config, g_run.installDirectory),
                               transactions, error))
    return false;
  DWORD instance = 0;
  if (DdeInitializeA(&instance, DdeCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) return false;
  HSZ progman = DdeCreateStringHandleA(instance, "PROGMAN", CP_WINANSI);
  if (progman == nullptr) {
    DdeUninitialize(instance);
    return false;
  }
  HCONV conversation = DdeConnect(instance, progman, progman, nullptr);
  if (conversation == nullptr) {
    DdeFreeStringHandle(instance, progman);
    DdeUninitialize(instance);
    return false;
  }
  for (const std::string& command : transactions)
    DdeClientTransaction(reinterpret_cast<LPBYTE>(const_cast<char*>(command.c_str())),
                         static_cast<DWORD>(command.size() + 1), conversation, nullptr, CF_TEXT,
                         XTYP_EXECUTE, kDdeTimeoutMs, nullptr);
  DdeDisconnect(conversation);
  DdeFreeStringHandle(instance, progman);
  DdeUninitialize(instance);
  return true;
}

void OfferReadMe() {
  const std::string& readMe = g_run.config.readMe;
  std::string text = g_run.config.name + " has been successfully installed.\nDo you wish to view " +
                     readMe + "?";
  if (MessageBoxA(g_run.mainWindow, text.c_str(), readMe.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  std::string notepad = setup::NotepadPath(g_run.windowsDirectory);
  std::string path = setup::ReadMePath(g_run.installDirectory, readMe);
  ShellExecuteA(g_run.mainWindow, nullptr, notepad.c_str(), path.c_str(), nullptr, SW_SHOWNORMAL);
}
