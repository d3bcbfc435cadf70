// The Windows side of SETUP: the state of one run and the steps the start-up
// sequence calls. The decisions themselves live in the portable core.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "setup_model.h"

struct SetupRun {
  HINSTANCE instance = nullptr;
  HWND mainWindow = nullptr;
  HWND copyDialog = nullptr;
  setup::SetupConfig config;
  std::string systemDirectory;
  std::string windowsDirectory;
  std::string sourceDirectory;  // ends in a backslash
  std::string iniPath;
  std::string installDirectory;  // as chosen in the destination dialog
  std::int64_t bytesCopied = 0;  // over the whole installation
  std::int64_t progressSpace = 1;
  int percent = 0;
  bool cancel = false;
};

extern SetupRun g_run;

// Exit codes of SETUP.
enum SetupExit : int {
  kExitInstalled = 0,
  kExitAtWelcome = 1,
  kExitAtDestination = 2,
  kExitCopyFailed = 3,
  kExitGroupFailed = 4,
};

extern "C" {
__declspec(dllexport) LRESULT CALLBACK MAINWNDPROC(HWND, UINT, WPARAM, LPARAM);
__declspec(dllexport) INT_PTR CALLBACK WELCOMEDLGPROC(HWND, UINT, WPARAM, LPARAM);
__declspec(dllexport) INT_PTR CALLBACK INSTALLTODLGPROC(HWND, UINT, WPARAM, LPARAM);
__declspec(dllexport) INT_PTR CALLBACK INSTALLFILESDLGPROC(HWND, UINT, WPARAM, LPARAM);
}

// Message box with the application name put into text and title.
int NamedBox(HWND owner, const std::string& text, const std::string& title, UINT style);
bool ConfirmExit(HWND owner);
void CentreOverMain(HWND dialog);
void DrawProgress(HWND dialog, int percent);

// Copies every file of the list; false when cancelled or failed.
bool CopyAllFiles();
void WriteAssociations();
bool CreateProgramGroup();
void OfferReadMe();
