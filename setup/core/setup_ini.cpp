// Reading SETUP.INI into the lists, and the profile-text stand-in for the
// Windows profile services used when SETUP.INI is read without Windows.
#include "setup_ini.h"

#include <cctype>
#include <cstdlib>

#include "dde_commands.h"
#include "text_util.h"

namespace setup {
namespace {

// Longest values the application section keeps; longer ones are cut as the
// profile service cuts them to its buffer.
constexpr std::size_t kNameLimit = 64;
constexpr std::size_t kDirectoryLimit = 130;
constexpr std::size_t kGroupLimit = 40;
constexpr std::size_t kReadMeLimit = 14;
// Longest list values; longer ones are refused.
constexpr std::size_t kSubdirectoryLimit = 12;
constexpr std::size_t kFileNameLimit = 12;
constexpr std::size_t kDescriptionLimit = 40;
constexpr std::size_t kTitleLimit = 40;
constexpr std::size_t kExtensionLimit = 3;
constexpr std::size_t kProgramLimit = 15;

std::string Cut(std::string text, std::size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

std::string Problem(const std::string& section, const std::string& key, const std::string& what) {
  return "SETUP.INI, section \"" + section + "\", key \"" + key + "\":\n" + what;
}

std::string TooLong(const char* what, std::size_t limit) {
  return std::string(what) + " is longer than " + std::to_string(limit) + " characters.";
}

// A plain name for a file or directory inside its destination: no path parts.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("\\/:") == std::string::npos;
}

// A file value: description, disk number and mode, split at commas with
// consecutive commas counting as one.
bool ReadFileSection(const ProfileSource& source, const std::string& section, int kind,
                     SetupConfig& config, std::string& error) {
  for (const std::string& key : source.keys(section)) {
    if (key.size() > kFileNameLimit) {
      error = Problem(section, key, TooLong("The file name", kFileNameLimit));
      return false;
    }
    if (!IsPlainName(key)) {
      error = Problem(section, key, "The file name must not hold a path.");
      return false;
    }
    std::vector<std::string> fields = SplitFields(source.value(section, key, ""), ',');
    if (fields.size() < 3) {
      error = Problem(section, key,
                      "The value needs a description, a disk number and an overwrite mode.");
      return false;
    }
    if (fields[0].size() > kDescriptionLimit) {
      error = Problem(section, key, TooLong("The description", kDescriptionLimit));
      return false;
    }
    InstallFileEntry entry;
    entry.name = key;
    entry.description = fields[0];
    entry.disk = std::atoi(fields[1].c_str());
    entry.mode = static_cast<char>(std::toupper(static_cast<unsigned char>(fields[2][0])));
    entry.kind = kind;
    config.files.push_back(entry);
  }
  return true;
}

bool CheckDdeText(const std::string& section, const std::string& key, const std::string& text,
                  std::string& error) {
  std::string quoted;
  if (QuoteDdeParameter(text, quoted)) return true;
  error = Problem(section, key, "A Program Manager name or path must not hold a double quote.");
  return false;
}

}  // namespace

bool ReadSetupIni(const ProfileSource& source, SetupConfig& config, std::string& error) {
  config = SetupConfig{};
  const std::string app = "Application";
  config.name = Cut(source.value(app, "Name", "Setup"), kNameLimit);
  config.spaceRequired = std::atoll(source.value(app, "SpaceRequired", "1000000").c_str());
  if (config.spaceRequired < 0) config.spaceRequired = 0;
  config.directory = DropTrailingBackslash(Cut(source.value(app, "Directory", "C:\\"), kDirectoryLimit));
  config.group = Cut(source.value(app, "Group Description", config.name), kGroupLimit);
  config.readMe = Cut(source.value(app, "ReadMe", "NOREADME"), kReadMeLimit);
  if (!CheckDdeText(app, "Group Description", config.group, error)) return false;

  for (const std::string& key : source.keys("Directories")) {
    std::string name = DropTrailingBackslash(key);
    if (name.size() > kSubdirectoryLimit) {
      error = Problem("Directories", key, TooLong("The subdirectory name", kSubdirectoryLimit));
      return false;
    }
    if (!IsPlainName(name)) {
      error = Problem("Directories", key, "The subdirectory must be a single name.");
      return false;
    }
    config.directories.push_back(name);
  }

  if (!ReadFileSection(source, "Dir-Main", kInstallDirectory, config, error) ||
      !ReadFileSection(source, "System", kSystemDirectory, config, error) ||
      !ReadFileSection(source, "Windows", kWindowsDirectory, config, error))
    return false;
  for (std::size_t k = 0; k < config.directories.size(); ++k) {
    if (!ReadFileSection(source, "Dir-" + config.directories[k],
                         kFirstSubdirectory + static_cast<int>(k), config, error))
      return false;
  }

  for (const std::string& key : source.keys("Icons")) {
    std::string value = source.value("Icons", key, "");
    std::size_t comma = value.find(',');
    ProgramItem item;
    item.program = key;
    item.title = Trim(value.substr(0, comma));
    if (comma != std::string::npos) item.icon = Trim(value.substr(comma + 1));
    if (item.title.empty()) {
      error = Problem("Icons", key, "The value needs the item's title.");
      return false;
    }
    if (item.title.size() > kTitleLimit) {
      error = Problem("Icons", key, TooLong("The title", kTitleLimit));
      return false;
    }
    if (!CheckDdeText("Icons", key, item.program, error) ||
        !CheckDdeText("Icons", key, item.title, error) ||
        !CheckDdeText("Icons", key, item.icon, error))
      return false;
    config.items.push_back(item);
  }

  for (const std::string& key : source.keys("Associations")) {
    std::string program = source.value("Associations", key, "");
    if (key.size() > kExtensionLimit) {
      error = Problem("Associations", key, TooLong("The extension", kExtensionLimit));
      return false;
    }
    if (program.empty() || program.size() > kProgramLimit) {
      error = Problem("Associations", key,
                      program.empty() ? "The value needs the program's file name."
                                      : TooLong("The program's file name", kProgramLimit));
      return false;
    }
    config.associations.push_back({key, program});
  }
  return true;
}

ProfileText::ProfileText(const std::string& text) {
  Section* current = nullptr;
  for (const std::string& raw : SplitLines(text)) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      std::size_t close = line.find(']');
      std::string name = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      current = const_cast<Section*>(Find(name));
      if (current == nullptr) {
        sections_.push_back({name, {}});
        current = &sections_.back();
      }
      continue;
    }
    if (current == nullptr) continue;
    std::size_t eq = line.find('=');
    std::string key = Trim(line.substr(0, eq));
    std::string value = eq == std::string::npos ? "" : Trim(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    bool known = false;
    for (const auto& entry : current->entries) known = known || EqualNoCase(entry.first, key);
    if (!known) current->entries.emplace_back(key, value);
  }
}

const ProfileText::Section* ProfileText::Find(const std::string& name) const {
  for (const Section& section : sections_)
    if (EqualNoCase(section.name, name)) return &section;
  return nullptr;
}

ProfileSource ProfileText::Source() const {
  ProfileSource source;
  source.keys = [this](const std::string& section) {
    std::vector<std::string> keys;
    if (const Section* found = Find(section))
      for (const auto& entry : found->entries) keys.push_back(entry.first);
    return keys;
  };
  source.value = [this](const std::string& section, const std::string& key, const std::string& fallback) {
    if (const Section* found = Find(section))
      for (const auto& entry : found->entries)
        if (EqualNoCase(entry.first, key)) return entry.second;
    return fallback;
  };
  return source;
}

}  // namespace setup
