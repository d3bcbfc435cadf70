// The overwrite decision for a file whose destination already exists, from
// the mode letter, the DOS dates and times of both files and, for mode "V",
// their "FileVersion" texts (empty when a file has no version resource).
#pragma once

#include <cstdint>
#include <string>

namespace setup {

struct DosStamp {
  std::uint16_t date = 0;  // DOS date: year-1980 << 9 | month << 5 | day
  std::uint16_t time = 0;  // DOS time: hour << 11 | minute << 5 | seconds / 2
};

enum class Overwrite { Copy, Skip, Ask };

// "D": skip when the installed file is newer; "N": skip; "P": ask the user;
// "V": skip when the new version text sorts before the installed one, compared
// as text; any other letter: copy.
Overwrite DecideOverwrite(char mode, DosStamp source, DosStamp installed,
                          const std::string& newVersion, const std::string& installedVersion);

}  // namespace setup
