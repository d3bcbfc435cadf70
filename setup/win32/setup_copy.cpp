// The copy step: each listed file found (asking for its disk), expanded
// through the LZ library in 2048-byte blocks into its destination under the
// overwrite rule, with the progress bar drawn and one message handled per
// block. A failed read, create or write ends the installation.
#include <windows.h>
#include <lzexpand.h>

#include <cstdio>
#include <vector>

#include "geometry.h"
#include "install_paths.h"
#include "overwrite.h"
#include "resource.h"
#include "setup_app.h"
#include "version_block.h"

namespace {

enum class CopyResult { Done, Cancelled, Failed };

constexpr int kBlockBytes = 2048;

void SetupError(int code) {
  MessageBeep(MB_ICONSTOP);
  char title[40];
  std::snprintf(title, sizeof title, "Setup Error %i", code);
  MessageBoxA(g_run.copyDialog,
              "Error writing file, you may need to run Setup again for a proper installation",
              title, MB_OK | MB_ICONSTOP);
}

bool Exists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The file's last-write time, and the same as a local DOS date and time.
bool FileStamp(const std::string& path, FILETIME& written, setup::DosStamp& stamp) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = GetFileTime(file, nullptr, nullptr, &written) != 0;
  CloseHandle(file);
  FILETIME local;
  WORD date = 0, time = 0;
  if (ok && FileTimeToLocalFileTime(&written, &local) && FileTimeToDosDateTime(&local, &date, &time))
    stamp = {date, time};
  return ok;
}

// The "FileVersion" text of a file; empty when it has no version resource.
std::string ReadFileVersion(const std::string& path) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (size == 0) return "";
  HGLOBAL memory = GlobalAlloc(GPTR, size + 100);
  if (memory == nullptr) return "";
  std::string version;
  if (GetFileVersionInfoA(path.c_str(), 0, size, memory)) {
    void* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(memory, "\\VarFileInfo\\Translation", &translation, &length))
      translation = nullptr, length = 0;
    std::string block = setup::VersionStringBlock(static_cast<const unsigned char*>(translation), length);
    void* value = nullptr;
    UINT valueLength = 0;
    if (VerQueryValueA(memory, (block + "FileVersion").c_str(), &value, &valueLength) && value)
      version = static_cast<const char*>(value);
  }
  GlobalFree(memory);
  return version;
}

// Expands the new file into "KITSETUP.!!!" in the Windows directory to read
// its version, then removes it again. The source is reopened for the copy.
std::string NewFileVersion(const std::string& source, const std::string& expandedName, INT& lzSource) {
  std::string scratch = setup::JoinPath(g_run.windowsDirectory, "KITSETUP.!!!");
  CreateDirectoryA(scratch.c_str(), nullptr);
  std::string copy = setup::JoinPath(scratch, setup::BaseName(expandedName));
  OFSTRUCT opened;
  INT target = LZOpenFileA(const_cast<LPSTR>(copy.c_str()), &opened, OF_CREATE);
  if (target >= 0) {
    LZCopy(lzSource, target);
    LZClose(target);
  }
  LZClose(lzSource);
  lzSource = LZOpenFileA(const_cast<LPSTR>(source.c_str()), &opened, OF_READ);
  std::string version = ReadFileVersion(copy);
  DeleteFileA(copy.c_str());
  RemoveDirectoryA(scratch.c_str());
  return version;
}

void HandleOneMessage() {
  MSG message;
  if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (!IsDialogMessageA(g_run.copyDialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
}

CopyResult CopyInstallFile(const setup::InstallFileEntry& entry, const setup::KnownDirectories& dirs) {
  std::string source = g_run.sourceDirectory + entry.name;
  while (!Exists(source)) {
    MessageBeep(MB_ICONSTOP);
    char text[200];
    std::snprintf(text, sizeof text, "Please insert disk #%d, or the disk containing %s", entry.disk,
                  entry.name.c_str());
    if (MessageBoxA(g_run.copyDialog, text, "New Disk Needed", MB_OKCANCEL | MB_ICONSTOP) != IDOK)
      return CopyResult::Cancelled;
  }
  FILETIME written{};
  setup::DosStamp sourceStamp;
  FileStamp(source, written, sourceStamp);
  OFSTRUCT opened;
  INT lzSource = LZOpenFileA(const_cast<LPSTR>(source.c_str()), &opened, OF_READ);
  if (lzSource < 0) {
    SetupError(lzSource);
    return CopyResult::Failed;
  }
  char expanded[MAX_PATH + 1] = {};
  if (GetExpandedNameA(const_cast<LPSTR>(source.c_str()), expanded) < 0)
    lstrcpynA(expanded, source.c_str(), sizeof expanded);
  std::string destination = setup::DestinationPath(dirs, entry.kind, expanded);

  SetDlgItemTextA(g_run.copyDialog, IDC_DESCRIPTION, entry.description.c_str());
  SetDlgItemTextA(g_run.copyDialog, IDC_SOURCE_PATH, source.c_str());
  SetDlgItemTextA(g_run.copyDialog, IDC_DESTINATION_PATH, destination.c_str());

  if (Exists(destination)) {
    FILETIME installedWritten{};
    setup::DosStamp installedStamp;
    FileStamp(destination, installedWritten, installedStamp);
    std::string newVersion, installedVersion;
    if (entry.mode == 'V') {
      newVersion = NewFileVersion(source, expanded, lzSource);
      installedVersion = ReadFileVersion(destination);
      if (lzSource < 0) {
        SetupError(lzSource);
        return CopyResult::Failed;
      }
    }
    setup::Overwrite decision =
        setup::DecideOverwrite(entry.mode, sourceStamp, installedStamp, newVersion, installedVersion);
    if (decision == setup::Overwrite::Ask) {
      MessageBeep(MB_ICONQUESTION);
      std::string text = destination + ", \"" + entry.description +
                         "\" already exists.\nDo you wish to overwrite it?";
      decision = MessageBoxA(g_run.copyDialog, text.c_str(), "File Already Exists",
                             MB_YESNO | MB_ICONQUESTION) == IDYES
                     ? setup::Overwrite::Copy
                     : setup::Overwrite::Skip;
    }
    if (decision == setup::Overwrite::Skip) {
      LZClose(lzSource);
      return CopyResult::Done;
    }
  }

  HANDLE target = CreateFileA(destination.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (target == INVALID_HANDLE_VALUE) {
    SetupError(static_cast<int>(GetLastError()));
    LZClose(lzSource);
    return CopyResult::Failed;
  }
  std::vector<char> block(kBlockBytes);
  CopyResult result = CopyResult::Done;
  for (;;) {
    INT got = LZRead(lzSource, block.data(), kBlockBytes);
    if (got < 0) {
      SetupError(got);
      result = CopyResult::Failed;
      break;
    }
    DWORD put = 0;
    if (got > 0 && (!WriteFile(target, block.data(), static_cast<DWORD>(got), &put, nullptr) ||
                    put != static_cast<DWORD>(got))) {
      SetupError(static_cast<int>(GetLastError()));
      result = CopyResult::Failed;
      break;
    }
    g_run.bytesCopied += got;
    g_run.percent = setup::ProgressPercent(g_run.bytesCopied, g_run.progressSpace);
    DrawProgress(g_run.copyDialog, g_run.percent);
    HandleOneMessage();
    if (g_run.cancel) {
      result = CopyResult::Cancelled;
      break;
    }
    if (got < kBlockBytes) break;
  }
  if (result == CopyResult::Done) SetFileTime(target, nullptr, nullptr, &written);
  CloseHandle(target);
  LZClose(lzSource);
  return result;
}

// The expanded size of every source file that can be reached now.
std::int64_t SourceBytes() {
  std::int64_t total = 0;
  for (const setup::InstallFileEntry& entry : g_run.config.files) {
    std::string source = g_run.sourceDirectory + entry.name;
    if (!Exists(source)) continue;
    OFSTRUCT opened;
    INT file = LZOpenFileA(const_cast<LPSTR>(source.c_str()), &opened, OF_READ);
    if (file < 0) continue;
    LONG size = LZSeek(file, 0, 2);
    if (size > 0) total += size;
    LZClose(file);
  }
  return total;
}

}  // namespace

bool CopyAllFiles() {
  setup::KnownDirectories dirs{g_run.installDirectory, g_run.systemDirectory, g_run.windowsDirectory,
                               g_run.config.directories};
  g_run.progressSpace = setup::ProgressSpace(
      g_run.config.spaceRequired, g_run.config.spaceRequired > 0 ? 0 : SourceBytes());
  g_run.copyDialog =
      CreateDialogParamA(g_run.instance, "DLG_INSTALLFILES", g_run.mainWindow, INSTALLFILESDLGPROC, 0);
  ShowWindow(g_run.copyDialog, SW_SHOWNORMAL);
  UpdateWindow(g_run.copyDialog);
  bool ok = true;
  for (const setup::InstallFileEntry& entry : g_run.config.files) {
    if (CopyInstallFile(entry, dirs) != CopyResult::Done) {
      ok = false;
      break;
    }
  }
  if (ok) {
    g_run.percent = 100;
    DrawProgress(g_run.copyDialog, 100);
  }
  DestroyWindow(g_run.copyDialog);
  g_run.copyDialog = nullptr;
  return ok;
}
