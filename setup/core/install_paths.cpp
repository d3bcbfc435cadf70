// Path building for the installer.
#include "install_paths.h"

namespace setup {

std::string SourceDirectory(const std::string& programPath) {
  std::size_t cut = programPath.find_last_of("\\/:");
  if (cut == std::string::npos) return "";
  std::string dir = programPath.substr(0, cut + 1);
  if (dir.back() == ':') dir += '\\';
  return dir;
}

std::string BaseName(const std::string& path) {
  std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (!directory.empty() && directory.back() == '\\') return directory + name;
  return directory + "\\" + name;
}

std::string SubdirectoryPath(const std::string& install, const std::string& subdirectory) {
  return JoinPath(install, subdirectory);
}

std::string DestinationPath(const KnownDirectories& dirs, int kind, const std::string& expandedName) {
  std::string name = BaseName(expandedName);
  switch (kind) {
    case kInstallDirectory: return JoinPath(dirs.install, name);
    case kSystemDirectory: return JoinPath(dirs.system, name);
    case kWindowsDirectory: return JoinPath(dirs.windows, name);
    default: break;
  }
  std::size_t k = static_cast<std::size_t>(kind - kFirstSubdirectory);
  if (kind < kFirstSubdirectory || k >= dirs.subdirectories.size()) return "";
  return JoinPath(SubdirectoryPath(dirs.install, dirs.subdirectories[k]), name);
}

std::string ItemCommandPath(const std::string& install, const ProgramItem& item) {
  return JoinPath(install, item.program);
}

std::string ItemIconPath(const std::string& install, const ProgramItem& item) {
  return item.icon.empty() ? ItemCommandPath(install, item) : JoinPath(install, item.icon);
}

std::string AssociationValue(const std::string& install, const FileAssociation& association) {
  return JoinPath(install, association.program) + " ^." + association.extension;
}

std::string NotepadPath(const std::string& windows) { return JoinPath(windows, "NOTEPAD.EXE"); }

std::string ReadMePath(const std::string& install, const std::string& readMe) {
  return JoinPath(install, readMe);
}

}  // namespace setup
