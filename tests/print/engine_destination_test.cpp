// Print file names resolved through TXPRINT.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "print/print_destination.h"

namespace fs = std::filesystem;

namespace {

TEST(PrintFileName, TxprintDirectoriesAreSearchedInTurnAndTheLastTakesNewNames) {
  char pattern[] = "/tmp/qfil_txprint_XXXXXX";
  fs::path root = mkdtemp(pattern);
  std::string one = (root / "one").string(), two = (root / "two").string();
  fs::create_directories(one);
  fs::create_directories(two);
  std::ofstream(one + "/BOTH.PRN") << "";
  std::ofstream(two + "/BOTH.PRN") << "";
  std::ofstream(two + "/SECOND.PRN") << "";

  struct Case {
    const char* txprint;  // nullptr: unset
    const char* name;
    std::string expected;
  } cases[] = {
      {nullptr, "OUT.PRN", "OUT.PRN"},
      {"", "OUT.PRN", "OUT.PRN"},
      {nullptr, "SECOND.PRN", "SECOND.PRN"},
  };
  for (const Case& c : cases) {
    unsetenv("TXPRINT");
    EXPECT_EQ(ResolvePrintFileName(c.name), c.expected) << c.name;
  }
  std::string list = one + ";" + two + "/";
  struct Listed {
    std::string txprint;
    const char* name;
    std::string expected;
  } listed[] = {
      {list, "SECOND.PRN", two + "/SECOND.PRN"},        // only in the second
      {list, "NEW.PRN", two + "/NEW.PRN"},              // in neither: the last
      {list, "BOTH.PRN", one + "/BOTH.PRN"},            // the first that has it
      {";" + list, "NEW.PRN", two + "/NEW.PRN"},        // a leading semicolon
      {one + ";;" + two, "SECOND.PRN", two + "/SECOND.PRN"},
      {list, "/tmp/ABS.PRN", "/tmp/ABS.PRN"},           // absolute names keep their place
      {list, "\\ABS.PRN", "\\ABS.PRN"},
      {list, "C:OUT.PRN", "C:OUT.PRN"},
      {list, "sub/OUT.PRN", two + "/sub/OUT.PRN"},
  };
  for (const Listed& c : listed) {
    setenv("TXPRINT", c.txprint.c_str(), 1);
    EXPECT_EQ(ResolvePrintFileName(c.name), c.expected) << c.txprint << " " << c.name;
  }
  unsetenv("TXPRINT");
  fs::remove_all(root);
}

}  // namespace
