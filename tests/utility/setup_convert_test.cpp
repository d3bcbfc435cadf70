// The caret notation of printer control sequences and the printer table
// as the printer setup copies it into the options record.
#include <gtest/gtest.h>

#include <string>

#include "print/printer_table.h"
#include "storage/options.h"
#include "utility/setup_screens.h"

namespace {

std::string Converted(const char* text, bool* ok) {
  ControlBytes out;
  *ok = ConvertControlSequence(text, &out);
  return std::string(reinterpret_cast<const char*>(out.bytes), out.length);
}

TEST(ControlSequence, ConvertsCaretPairsAndSkipsBlanks) {
  struct Case {
    const char* text;
    bool ok;
    std::string bytes;
  };
  const Case cases[] = {
      {"^[(s3B", true, "\033(s3B"}, {"^[", true, "\033"},      {"a b", true, "ab"},
      {"^?^!^#", true, std::string("\x7f^ ", 3)}, {"^@", true, std::string(1, '\0')},
      {"^[e", true, "\033e"} /* only the caret character is upper-cased */, {"^a", true, "\x01"},
      {"^", false, ""},        {"^1", false, ""},      {"^[E^", false, ""},
      {"", true, ""},          {"^[E            ", true, "\033E"},
  };
  for (const Case& c : cases) {
    bool ok = false;
    std::string got = Converted(c.text, &ok);
    EXPECT_EQ(ok, c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(got, c.bytes) << c.text;
    }
  }
}

TEST(ControlSequence, ReadsAtMostFifteenCharacters) {
  bool ok = false;
  // The caret in position 15 has its character beyond the field: a failure.
  EXPECT_EQ(Converted("abcdefghijklmnopq", &ok), "abcdefghijklmno");
  EXPECT_TRUE(ok);
  Converted("abcdefghijklmn^[", &ok);
  EXPECT_FALSE(ok);
}

TEST(PrinterTable, ChoosingATypeCopiesPaddedCodesKindAndName) {
  OptionsRecord saved = g_options;
  ChoosePrinterType(8);  // HP LaserJet
  EXPECT_EQ(std::string(g_options.code[0], 15), "^[&dD          ");
  EXPECT_EQ(std::string(g_options.code[3], 15), "^[(s0B         ");
  EXPECT_EQ(g_options.printerKind, kGraphicsLaserJet);
  EXPECT_EQ(std::string(g_options.printerName, 40), std::string("HP LaserJet+, II, III, etc.").append(13, ' '));
  ChoosePrinterType(0);
  EXPECT_EQ(std::string(g_options.code[1], 15), std::string(15, ' '));
  EXPECT_EQ(g_options.printerKind, kGraphicsNone);
  g_options = saved;
}

}  // namespace
