// The paths SETUP builds: source directory and source files, destinations by
// kind, program item paths, the association value, Notepad and the read-me.
#pragma once

#include <string>
#include <vector>

#include "setup_model.h"

namespace setup {

struct KnownDirectories {
  std::string install;  // no trailing backslash
  std::string system;
  std::string windows;
  std::vector<std::string> subdirectories;  // section "Directories", in order
};

// The drive and directory of the program's own path, ending in a backslash.
std::string SourceDirectory(const std::string& programPath);
// The last path part: base name and extension.
std::string BaseName(const std::string& path);
// Joins with one backslash between the parts.
std::string JoinPath(const std::string& directory, const std::string& name);
// Where a file of the given kind goes under its expanded name; empty when the
// kind names no subdirectory.
std::string DestinationPath(const KnownDirectories& dirs, int kind, const std::string& expandedName);
std::string SubdirectoryPath(const std::string& install, const std::string& subdirectory);
// Command and icon path of a Program Manager item; the icon is the command
// itself when the item names no icon file.
std::string ItemCommandPath(const std::string& install, const ProgramItem& item);
std::string ItemIconPath(const std::string& install, const ProgramItem& item);
// The value written for an extension into the profile section "Extensions".
std::string AssociationValue(const std::string& install, const FileAssociation& association);
std::string NotepadPath(const std::string& windows);
std::string ReadMePath(const std::string& install, const std::string& readMe);

}  // namespace setup
