// The per-file overwrite rule.
#include "overwrite.h"

#include <cstring>

namespace setup {

Overwrite DecideOverwrite(char mode, DosStamp source, DosStamp installed,
                          const std::string& newVersion, const std::string& installedVersion) {
  switch (mode) {
    case 'D': {
      bool older = source.date < installed.date ||
                   (source.date == installed.date && source.time < installed.time);
      return older ? Overwrite::Skip : Overwrite::Copy;
    }
    case 'N':
      return Overwrite::Skip;
    case 'P':
      return Overwrite::Ask;
    case 'V':
      return std::strcmp(newVersion.c_str(), installedVersion.c_str()) < 0 ? Overwrite::Skip
                                                                          : Overwrite::Copy;
    default:
      return Overwrite::Copy;
  }
}

}  // namespace setup
