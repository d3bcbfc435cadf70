// The Program Manager commands SETUP sends by DDE: "[CreateGroup(%s)]" and one
// "[AddItem(%s,%s,%s)]" per item. A parameter holding a comma, a parenthesis
// or a bracket is put in double quotes so that it cannot end the command; a
// parameter holding a double quote is refused. The commands are cut into
// transactions that each fit the 4098-byte buffer, terminating zero included,
// the group's creation first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "setup_model.h"

namespace setup {

constexpr std::size_t kDdeCommandBytes = 4098;

struct DdeItem {
  std::string command;
  std::string title;
  std::string icon;
};

// The parameter as it goes into a command; false when it holds a double quote.
bool QuoteDdeParameter(const std::string& text, std::string& out);

// The transactions for a group and its items, in order. False with error set
// when a parameter is refused.
bool BuildDdeCommands(const std::string& group, const std::vector<DdeItem>& items,
                      std::vector<std::string>& transactions, std::string& error,
                      std::size_t limitBytes = kDdeCommandBytes);

// The items of a configuration with their paths under the installation directory.
std::vector<DdeItem> DdeItemsFor(const SetupConfig& config, const std::string& install);

}  // namespace setup
