// SETUP's entry point: finds its directories, reads SETUP.INI, shows the
// background window and runs the steps in order, ending with exit code 0 to 4.
#include <windows.h>

#include <vector>

#include "install_paths.h"
#include "setup_app.h"
#include "setup_ini.h"
#include "text_util.h"

SetupRun g_run;

namespace {

std::string WindowsText(UINT (WINAPI* get)(LPSTR, UINT)) {
  char buffer[MAX_PATH + 1] = {};
  get(buffer, sizeof buffer);
  return buffer;
}

// SETUP.INI through the profile services.
setup::ProfileSource IniThroughProfile(const std::string& iniPath) {
  setup::ProfileSource source;
  source.keys = [iniPath](const std::string& section) {
    std::vector<char> buffer(32767);
    DWORD length = GetPrivateProfileStringA(section.c_str(), nullptr, "", buffer.data(),
                                            static_cast<DWORD>(buffer.size()), iniPath.c_str());
    std::vector<std::string> keys;
    for (DWORD at = 0; at < length && buffer[at] != '\0';) {
      std::string key(&buffer[at]);
      at += static_cast<DWORD>(key.size()) + 1;
      keys.push_back(key);
    }
    return keys;
  };
  source.value = [iniPath](const std::string& section, const std::string& key,
                           const std::string& fallback) {
    char buffer[1024] = {};
    GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer, sizeof buffer,
                             iniPath.c_str());
    return std::string(buffer);
  };
  return source;
}

int NotInstalled(int result) {
  MessageBeep(MB_ICONINFORMATION);
  NamedBox(g_run.mainWindow,
           "%s has not been properly installed.\n You may need to run Setup again in its "
           "entirety for proper operation.",
           "Setup", MB_OK | MB_ICONINFORMATION);
  if (g_run.mainWindow != nullptr) DestroyWindow(g_run.mainWindow);
  return result;
}

int RunSteps() {
  if (DialogBoxParamA(g_run.instance, "DLG_WELCOME", g_run.mainWindow, WELCOMEDLGPROC, 0) == 1)
    return kExitAtWelcome;
  if (DialogBoxParamA(g_run.instance, "DLG_INSTALLTO", g_run.mainWindow, INSTALLTODLGPROC, 0) == 1)
    return kExitAtDestination;
  if (!CopyAllFiles()) return kExitCopyFailed;
  WriteAssociations();
  if (!CreateProgramGroup()) {
    MessageBoxA(g_run.mainWindow,
                "Program Manager group could not be created. Make sure that the Windows Program "
                "Manager is open and no other applications are active.",
                "Group Creation Error", MB_OK | MB_ICONINFORMATION);
    return kExitGroupFailed;
  }
  if (!setup::EqualNoCase(g_run.config.readMe, "NOREADME")) OfferReadMe();
  return kExitInstalled;
}

}  // namespace

int NamedBox(HWND owner, const std::string& text, const std::string& title, UINT style) {
  const std::string& name = g_run.config.name;
  return MessageBoxA(owner, setup::PutName(text, name).c_str(), setup::PutName(title, name).c_str(),
                     style);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  g_run.instance = instance;
  g_run.systemDirectory = WindowsText(GetSystemDirectoryA);
  g_run.windowsDirectory = WindowsText(GetWindowsDirectoryA);
  char self[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  g_run.sourceDirectory = setup::SourceDirectory(self);
  g_run.iniPath = g_run.sourceDirectory + "SETUP.INI";

  std::string error;
  if (!setup::ReadSetupIni(IniThroughProfile(g_run.iniPath), g_run.config, error)) {
    MessageBoxA(nullptr, error.c_str(), "Setup", MB_OK | MB_ICONSTOP);
    return NotInstalled(kExitCopyFailed);
  }
  g_run.installDirectory = g_run.config.directory;

  std::string className = setup::PutName("%s Setup", g_run.config.name);
  WNDCLASSA windowClass = {};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MAINWNDPROC;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, "Setup");
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = className.c_str();
  if (!RegisterClassA(&windowClass)) {
    NamedBox(nullptr, "Error initializing %s Setup. Please exit and restart Windows, then try again.",
             "Setup", MB_OK | MB_ICONEXCLAMATION);
    return NotInstalled(kExitAtWelcome);
  }
  g_run.mainWindow = CreateWindowA(className.c_str(), className.c_str(), WS_POPUP, 0, 0,
                                   GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                   nullptr, nullptr, instance, nullptr);
  ShowWindow(g_run.mainWindow, SW_SHOWNORMAL);
  UpdateWindow(g_run.mainWindow);

  int result = RunSteps();
  if (result != kExitInstalled) return NotInstalled(result);
  DestroyWindow(g_run.mainWindow);
  return kExitInstalled;
}
