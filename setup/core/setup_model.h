// The installation as SETUP.INI describes it: application values, the
// subdirectories, the files to copy, the Program Manager items and the file
// associations, built once at start and kept until exit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace setup {

// Where a file goes: the installation directory, the Windows system
// directory, the Windows directory, or (kFirstSubdirectory + k) the k-th
// entry of section "Directories".
enum DestinationKind : int {
  kInstallDirectory = 0,
  kSystemDirectory = 1,
  kWindowsDirectory = 2,
  kFirstSubdirectory = 3,
};

struct InstallFileEntry {
  std::string name;         // the file as it lies in the source directory
  std::string description;  // shown while copying
  char mode = 'Y';          // overwrite mode letter, upper case
  int disk = 1;             // the disk that holds the file
  int kind = kInstallDirectory;
};

// The paths of an item are made from the installation directory once it is
// chosen, so only the parts SETUP.INI gives are kept here.
struct ProgramItem {
  std::string title;
  std::string program;  // relative to the installation directory
  std::string icon;     // relative to the installation directory; may be empty
};

struct FileAssociation {
  std::string extension;
  std::string program;
};

struct SetupConfig {
  std::string name = "Setup";
  std::int64_t spaceRequired = 1000000;
  std::string directory = "C:";
  std::string group = "Setup";
  std::string readMe = "NOREADME";
  std::vector<std::string> directories;
  std::vector<InstallFileEntry> files;
  std::vector<ProgramItem> items;
  std::vector<FileAssociation> associations;
};

}  // namespace setup
