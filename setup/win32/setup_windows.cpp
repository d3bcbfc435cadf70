// The background window and the three dialogs: MAINWNDPROC paints the
// gradient and the name, WELCOMEDLGPROC and INSTALLTODLGPROC lead to the
// copy, INSTALLFILESDLGPROC shows the copy's progress bar.
#include <windows.h>

#include <cstdio>

#include "geometry.h"
#include "install_paths.h"
#include "resource.h"
#include "setup_app.h"
#include "text_util.h"

namespace {

void PutNameInto(HWND dialog, int control) {
  HWND window = control == 0 ? dialog : GetDlgItem(dialog, control);
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  SetWindowTextA(window, setup::PutName(text, g_run.config.name).c_str());
}

void PutNameIntoDialog(HWND dialog) {
  PutNameInto(dialog, 0);
  PutNameInto(dialog, IDC_TEXT_FIRST);
  PutNameInto(dialog, IDC_TEXT_SECOND);
  CentreOverMain(dialog);
}

RECT ToRect(const setup::Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

void PaintBackground(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  for (int i = 0; i < setup::kBackgroundBands; ++i) {
    setup::Band band = setup::BackgroundBand(i, client.right, client.bottom);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, band.blue));
    RECT r = ToRect(band.rect);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  HFONT font = CreateFontA(54, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_ROMAN,
                           "Times New Roman");
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  const std::string& name = g_run.config.name;
  TextOutA(dc, 20, 10, name.c_str(), static_cast<int>(name.size()));
  SelectObject(dc, old);
  DeleteObject(font);
  EndPaint(window, &paint);
}

// Creates the directory typed in the destination dialog and its subdirectories;
// false (with any message shown) when the dialog stays.
bool AcceptDirectory(HWND dialog, const std::string& directory) {
  bool created = CreateDirectoryA(directory.c_str(), nullptr) != 0;
  if (!created) {
    DWORD error = GetLastError();
    if (error == ERROR_PATH_NOT_FOUND) {
      MessageBoxA(dialog,
                  "The path you have specified does not exist. Please check the directory listed "
                  "and enter a valid path.",
                  "No such directory", MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    if (error != ERROR_ACCESS_DENIED && error != ERROR_ALREADY_EXISTS) return false;
    bool exists = SetCurrentDirectoryA(directory.c_str()) != 0;
    if (!exists) {
      MessageBoxA(dialog,
                  "You may not create the specified directory. \nIf you are installing to a floppy, "
                  "make sure that it is not write protected. If you are installing to a network, "
                  "make sure you have full rights in the specified directory",
                  "Access Denied", MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    SetCurrentDirectoryA(g_run.sourceDirectory.c_str());
  }
  // Also when the directory already existed, so that the copy finds them.
  for (const std::string& sub : g_run.config.directories)
    CreateDirectoryA(setup::SubdirectoryPath(directory, sub).c_str(), nullptr);
  return true;
}

}  // namespace

bool ConfirmExit(HWND owner) {
  return NamedBox(owner,
                  "Setup has not completed the installation of %s.\n Do you wish to exit Setup now?",
                  "Exit %s Setup", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CentreOverMain(HWND dialog) {
  RECT outer, own;
  GetWindowRect(g_run.mainWindow, &outer);
  GetWindowRect(dialog, &own);
  int width = own.right - own.left, height = own.bottom - own.top;
  int x = outer.left + (outer.right - outer.left - width) / 2;
  int y = outer.top + (outer.bottom - outer.top - height) / 2;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void DrawProgress(HWND dialog, int percent) {
  RECT box;
  GetWindowRect(GetDlgItem(dialog, IDC_PROGRESS_BOX), &box);
  POINT corner{box.left, box.top};
  ScreenToClient(dialog, &corner);
  setup::ProgressBar bar = setup::ProgressBarFor(corner.x, corner.y, percent);
  HDC dc = GetDC(dialog);
  RECT blue = ToRect(bar.blue), white = ToRect(bar.white);
  HBRUSH blueBrush = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &blue, blueBrush);
  DeleteObject(blueBrush);
  FillRect(dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  char text[16];
  int length = std::snprintf(text, sizeof text, "%d%%", percent);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  ExtTextOutA(dc, bar.textX, bar.textY, ETO_CLIPPED, &blue, text, static_cast<UINT>(length), nullptr);
  SetTextColor(dc, RGB(0, 0, 0));
  ExtTextOutA(dc, bar.textX, bar.textY, ETO_CLIPPED, &white, text, static_cast<UINT>(length), nullptr);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
}

extern "C" {

LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintBackground(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

INT_PTR CALLBACK WELCOMEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      PutNameIntoDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        EndDialog(dialog, 0);
      } else if (LOWORD(wParam) == IDCANCEL) {
        if (ConfirmExit(dialog)) EndDialog(dialog, 1);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK INSTALLTODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      PutNameIntoDialog(dialog);
      HWND edit = GetDlgItem(dialog, IDC_DIRECTORY_EDIT);
      SendMessageA(edit, EM_LIMITTEXT, 130, 0);
      SetWindowTextA(edit, g_run.installDirectory.c_str());
      SetFocus(edit);
      SendMessageA(edit, EM_SETSEL, 0, -1);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char typed[131] = {};
        GetDlgItemTextA(dialog, IDC_DIRECTORY_EDIT, typed, sizeof typed);
        std::string directory = setup::DropTrailingBackslash(typed);
        if (AcceptDirectory(dialog, directory)) {
          g_run.installDirectory = directory;
          EndDialog(dialog, 0);
        }
      } else if (LOWORD(wParam) == IDCANCEL) {
        if (ConfirmExit(dialog)) EndDialog(dialog, 1);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK INSTALLFILESDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CentreOverMain(dialog);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      RECT box;
      GetWindowRect(GetDlgItem(dialog, IDC_PROGRESS_BOX), &box);
      POINT corner{box.left, box.top};
      ScreenToClient(dialog, &corner);
      RECT frame = ToRect(setup::ProgressBarFor(corner.x, corner.y, 0).frame);
      FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      EndPaint(dialog, &paint);
      DrawProgress(dialog, g_run.percent);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        if (ConfirmExit(dialog))
          g_run.cancel = true;
        else
          InvalidateRect(dialog, nullptr, TRUE);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

}  // extern "C"
