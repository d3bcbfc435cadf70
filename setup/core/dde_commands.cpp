// Building the Program Manager command strings.
#include "dde_commands.h"

#include "install_paths.h"

namespace setup {

bool QuoteDdeParameter(const std::string& text, std::string& out) {
  if (text.find('"') != std::string::npos) return false;
  if (text.find_first_of(",()[]") != std::string::npos)
    out = "\"" + text + "\"";
  else
    out = text;
  return true;
}

bool BuildDdeCommands(const std::string& group, const std::vector<DdeItem>& items,
                      std::vector<std::string>& transactions, std::string& error,
                      std::size_t limitBytes) {
  transactions.clear();
  std::string quotedGroup;
  if (!QuoteDdeParameter(group, quotedGroup)) {
    error = "The group name \"" + group + "\" holds a double quote.";
    return false;
  }
  std::string current = "[CreateGroup(" + quotedGroup + ")]";
  const std::size_t limit = limitBytes - 1;  // room for the terminating zero
  if (current.size() > limit) {
    error = "The group name is too long for a Program Manager command.";
    return false;
  }
  for (const DdeItem& item : items) {
    std::string command, title, icon;
    if (!QuoteDdeParameter(item.command, command) || !QuoteDdeParameter(item.title, title) ||
        !QuoteDdeParameter(item.icon, icon)) {
      error = "The item \"" + item.title + "\" holds a double quote.";
      return false;
    }
    std::string add = "[AddItem(" + command + "," + title + "," + icon + ")]";
    if (add.size() > limit) {
      error = "The item \"" + item.title + "\" is too long for a Program Manager command.";
      return false;
    }
    if (current.size() + add.size() > limit) {
      transactions.push_back(current);
      current.clear();
    }
    current += add;
  }
  transactions.push_back(current);
  return true;
}

std::vector<DdeItem> DdeItemsFor(const SetupConfig& config, const std::string& install) {
  std::vector<DdeItem> items;
  for (const ProgramItem& item : config.items)
    items.push_back({ItemCommandPath(install, item), item.title, ItemIconPath(install, item)});
  return items;
}

}  // namespace setup
