// The overwrite modes for a destination file that already exists.
#include <gtest/gtest.h>

#include "overwrite.h"

namespace setup {
namespace {

constexpr std::uint16_t Date(int year, int month, int day) {
  return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}
constexpr std::uint16_t Time(int hour, int minute) {
  return static_cast<std::uint16_t>(hour << 11 | minute << 5);
}

TEST(Overwrite, EveryMode) {
  const DosStamp early{Date(1995, 12, 1), Time(9, 0)};
  const DosStamp earlyLater{Date(1995, 12, 1), Time(10, 30)};
  const DosStamp late{Date(1996, 1, 15), Time(8, 0)};
  struct Case {
    const char* what;
    char mode;
    DosStamp source, installed;
    const char* newVersion;
    const char* oldVersion;
    Overwrite want;
  };
  const Case cases[] = {
      {"D installed newer date", 'D', early, late, "", "", Overwrite::Skip},
      {"D source newer date", 'D', late, early, "", "", Overwrite::Copy},
      {"D equal dates, source later time", 'D', earlyLater, early, "", "", Overwrite::Copy},
      {"D equal dates, source earlier time", 'D', early, earlyLater, "", "", Overwrite::Skip},
      {"D identical stamps", 'D', early, early, "", "", Overwrite::Copy},
      {"D later date, earlier time", 'D', {Date(1996, 1, 2), Time(1, 0)}, earlyLater, "", "", Overwrite::Copy},
      {"N", 'N', late, early, "2.0", "1.0", Overwrite::Skip},
      {"P", 'P', late, early, "", "", Overwrite::Ask},
      {"Y", 'Y', early, late, "1.0", "2.0", Overwrite::Copy},
      {"other letter", 'X', early, late, "1.0", "2.0", Overwrite::Copy},
      {"V new sorts before", 'V', late, early, "1.0", "2.0", Overwrite::Skip},
      {"V new sorts after", 'V', early, late, "2.1", "2.0", Overwrite::Copy},
      {"V equal", 'V', early, late, "2.0", "2.0", Overwrite::Copy},
      // Text order, not numbers: "1.10" sorts before "1.9".
      {"V 1.10 over 1.9 kept", 'V', late, early, "1.10", "1.9", Overwrite::Skip},
      {"V 1.9 over 1.10 copied", 'V', early, late, "1.9", "1.10", Overwrite::Copy},
      {"V installed without version", 'V', early, late, "1.0", "", Overwrite::Copy},
      {"V new without version", 'V', late, early, "", "1.0", Overwrite::Skip},
      {"V neither versioned", 'V', early, late, "", "", Overwrite::Copy},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecideOverwrite(c.mode, c.source, c.installed, c.newVersion, c.oldVersion), c.want)
        << c.what;
}

}  // namespace
}  // namespace setup
