// The import JSON read without a document gives the images the full reading
// gives, and leaves to the full reading (which words the message) every
// input it does not take whole: a table of plain and unusual inputs, and
// many damaged copies of a plain one.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli/import_records.h"

namespace {

void ExpectSameImages(const std::vector<RecordImage>& direct, const std::vector<RecordImage>& full) {
  ASSERT_EQ(direct.size(), full.size());
  for (size_t i = 0; i < direct.size(); ++i) {
    SCOPED_TRACE(full[i].key);
    EXPECT_EQ(direct[i].key, full[i].key);
    EXPECT_EQ(direct[i].values, full[i].values);
    EXPECT_EQ(direct[i].text, full[i].text);
    EXPECT_EQ(direct[i].givenAmounts, full[i].givenAmounts);
    EXPECT_EQ(direct[i].givenTexts, full[i].givenTexts);
  }
}

// Whatever the direct reading takes, the full reading takes the same way;
// whatever the full reading refuses, the direct reading leaves. Returns
// whether the direct reading took it.
bool Agrees(const std::string& input, const std::vector<std::string>& extra = {}) {
  std::vector<RecordImage> direct, full;
  std::string name, error;
  const bool took = ReadImportDirect(input, &direct, &name, extra);
  const bool fullOk = ParseImport(input, &full, &error, extra);
  if (!fullOk) {
    EXPECT_FALSE(took) << "refused in full (" << error << ") but taken directly: " << input;
  }
  if (took) {
    EXPECT_TRUE(fullOk) << input;
    ExpectSameImages(direct, full);
  } else {
    EXPECT_TRUE(direct.empty());
  }
  return took;
}

const std::string kPlain =
    R"({"version": 2, "records": [)"
    R"({"form": "0010", "texts": [{"position": 30, "text": "JOHN"}, {"position": 190, "text": "123-45-6789"},)"
    R"( {"position": 8, "text": "1"}]},)"
    R"( {"form": "W010", "instance": "A", "texts": [{"position": 1, "text": "T"}],)"
    R"( "amounts": [{"field": 12, "value": 18500.25}, {"field": 14, "value": "1,250"}]},)"
    R"( {"form": "A010", "amounts": [{"field": 9, "value": 3000}, {"field": 4, "value": -0}]}]})";

TEST(ImportDirectTest, PlainInputIsTakenAsTheFullReadingTakesIt) {
  const std::vector<std::string> plain = {
      kPlain,
      // Members in another order, names beside the values, white space.
      " {\"records\":[{\"amounts\":[{\"value\":12,\"label\":\"x\",\"field\":2}],\"form\":\"B010\"}],"
      "\"version\":1}\r\n",
      // The form as its screen names it, a small instance letter.
      R"({"records": [{"form": "W2", "instance": "b", "amounts": [{"field": 12, "value": 100}]}]})",
      // What export writes beside the values, with nested values read past.
      R"({"format": {"by": ["qf95", 1]}, "version": 2, "records": [{"form": "B010", "known": null,)"
      R"( "amounts": [{"field": 2, "value": 1.5e2, "entered": true, "decimals": 0, "line": "1"}]}]})",
      R"({"records": []})",
  };
  for (const std::string& input : plain) EXPECT_TRUE(Agrees(input)) << input;
  EXPECT_TRUE(Agrees(R"({"name": "SMITH", "records": []})", {"name"}));
}

TEST(ImportDirectTest, UnusualOrRefusedInputIsLeftToTheFullReading) {
  const std::vector<std::string> left = {
      "",
      "[]",
      R"({"records": [{"form": "B010"}]} x)",
      R"({"records": [], "records": []})",                                    // a name twice
      R"({"records": [{"form": "W010", "instance": "A", "texts": [{"position": 1, "text": "\u0054"}]}]})",
      R"({"records": [{"form": "A010", "texts": [{"position": 20, "text": "café"}]}]})",
      R"({"version": 3, "records": []})",
      R"({"version": 1.0, "records": []})",
      R"({"name": "SMITH", "records": []})",                                  // not allowed here
      R"({"records": [{"form": "ZZZZ"}]})",
      R"({"records": [{"form": "B010"}, {"form": "B010"}]})",
      R"({"records": [{"form": "B010", "amounts": [{"field": 2, "value": 1}, {"field": 2, "value": 1}]}]})",
      R"({"records": [{"form": "B010", "amounts": [{"field": 900, "value": 1}]}]})",
      R"({"records": [{"form": "B010", "amounts": [{"field": 2.0, "value": 1}]}]})",
      R"({"records": [{"form": "B010", "amounts": [{"field": 2, "value": 12345678901}]}]})",
      R"({"records": [{"form": "B010", "amounts": [{"field": 2, "value": 012}]}]})",
      R"({"records": [{"form": "B010", "amounts": [{"field": 2, "value": true}]}]})",
      R"({"records": [{"form": "B010", "amounts": [{"field": 2}]}]})",
      R"({"records": [{"form": "W010", "instance": "AB"}]})",
      R"({"records": [{"form": "W010", "instance": " "}]})",
      R"({"records": [{"form": "A010", "extra": 1}]})",
      R"({"records": [{"form": "A010", "texts": [{"position": 20, "text": "A", "length": [[[[[[[[[1]]]]]]]]]}]}]})",
  };
  for (const std::string& input : left) EXPECT_FALSE(Agrees(input)) << input;
  // Batch refuses an empty name; the direct reading must not take it for none.
  EXPECT_FALSE(Agrees(R"({"name": "", "records": []})", {"name"}));
}

TEST(ImportDirectTest, DamagedCopiesOfPlainInputAgree) {
  std::mt19937 random(1995);
  const std::string alphabet = "{}[]\":,0123456789-.eE \\atrufn";
  for (int round = 0; round < 3000; ++round) {
    std::string input = kPlain;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < edits; ++k) {
      const size_t at = random() % input.size();
      const char c = alphabet[random() % alphabet.size()];
      switch (random() % 3) {
        case 0: input.erase(at, 1); break;
        case 1: input.insert(at, 1, c); break;
        default: input[at] = c; break;
      }
    }
    Agrees(input);
    if (HasFailure()) break;
  }
}

}  // namespace
