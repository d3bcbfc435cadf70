// Reads SETUP.INI into a SetupConfig through a profile source: on Windows the
// profile services, in tests a parser of profile text. Sections are read in a
// fixed order; a malformed or overlong list value is an error naming its
// section and key, found before anything is copied.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "setup_model.h"

namespace setup {

struct ProfileSource {
  // The keys of a section in file order (empty when the section is missing).
  std::function<std::vector<std::string>(const std::string& section)> keys;
  // The value of a key, or fallback when the key is missing.
  std::function<std::string(const std::string& section, const std::string& key,
                            const std::string& fallback)>
      value;
};

// Fills config from the source. Returns false with error set to a text for
// the user when a value cannot be used.
bool ReadSetupIni(const ProfileSource& source, SetupConfig& config, std::string& error);

// A ProfileSource over profile text as the Windows profile services read it:
// "[section]" lines, "key=value" lines, names compared without case, blanks
// around names and values dropped, one pair of enclosing quotes dropped, lines
// starting with ';' ignored, the first of repeated sections and keys used.
class ProfileText {
 public:
  explicit ProfileText(const std::string& text);
  ProfileSource Source() const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  const Section* Find(const std::string& name) const;
  std::vector<Section> sections_;
};

}  // namespace setup
