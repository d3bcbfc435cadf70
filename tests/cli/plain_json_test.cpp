// The quick reading of plain JSON: wherever it takes the input, the document
// is the full parser's, value types and member order included; what is not
// plain (or not JSON) it leaves to the full parser.
#include "cli/plain_json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Equal values of the same types all the way down (1 and 1.0 compare equal
// as numbers, yet an unsigned, a signed and a double number read apart).
void ExpectSameDocument(const Json& a, const Json& b, const std::string& where) {
  ASSERT_EQ(a.type(), b.type()) << where;
  ASSERT_EQ(a.dump(), b.dump()) << where;
  if (a.is_object()) {
    auto ia = a.begin(), ib = b.begin();
    for (; ia != a.end(); ++ia, ++ib) {
      ASSERT_EQ(ia.key(), ib.key()) << where;
      ExpectSameDocument(*ia, *ib, where + "." + ia.key());
    }
  } else if (a.is_array()) {
    for (size_t i = 0; i < a.size(); ++i) ExpectSameDocument(a[i], b[i], where + "[" + std::to_string(i) + "]");
  }
}

void ExpectAsFullParser(const std::string& input) {
  Json quick;
  ASSERT_TRUE(ParsePlainJson(input, 32, &quick)) << input;
  Json full = Json::parse(input, nullptr, false);
  ASSERT_FALSE(full.is_discarded()) << input;
  ExpectSameDocument(quick, full, input);
}

TEST(PlainJsonTest, PlainInputReadAsTheFullParserReadsIt) {
  const char* const cases[] = {
      R"({"version":2,"records":[{"form":"0010","texts":[{"position":30,"text":"JOHN"}]}]})",
      " \t\r\n{ \"a\" : [ 1 , -2 , 0 , -0 , 3.5 , -0.0 , 1e3 , 2E-2 , 1.5e+2 ] } \n",
      R"({"big":999999999999999999,"low":-999999999999999999,"fraction":30000.55,"tiny":1e-300})",
      R"({"z":1,"a":2,"m":{"y":[],"b":{}}})",  // members in the order given
      R"(["esc \" \\ \/ \b \f \n \r \t", "", "~ ASCII !#$%&'()*+,-.:;<=>?@[]^_`{|}"])",
      R"([true,false,null,[[[]]],{"k":null}])",
      "7",
      R"("just a string")",
  };
  for (const char* input : cases) ExpectAsFullParser(input);
}

TEST(PlainJsonTest, FixtureReturnsReadAsTheFullParserReadsThem) {
  std::ifstream in(std::string(QFIL_SOURCE_DIR) + "/tests/cli/data/batch_returns.jsonl");
  ASSERT_TRUE(in);
  int quick = 0;
  for (std::string line; std::getline(in, line);) {
    Json document;
    if (!ParsePlainJson(line, 32, &document)) continue;
    ++quick;
    ExpectAsFullParser(line);
  }
  EXPECT_GT(quick, 30) << "most returns are plain JSON";
}

TEST(PlainJsonTest, LeftToTheFullParser) {
  const char* const cases[] = {
      R"({"text":"JOS\u00c9"})",            // \u escape
      "{\"text\":\"JOS\xC3\x89\"}",         // a byte above 127
      "[\"\x7F\"]",                         // DEL
      "[\"tab\there\"]",                    // a control character in a string
      R"({"a":1,"a":2})",                   // a repeated member
      R"([1234567890123456789])",           // more digits than certainly fit
      R"([1e400])",                         // beyond a double
      R"([01])", R"([1.])", R"([.5])", R"([+1])", R"([-])", R"([1e])",
      R"([tru])", R"([nul])", R"({"a" 1})", R"({"a":1,})", R"([1,])", R"([1 2])",
      R"({"a":1} x)", "", "   ", R"(["open)", R"("\x")",
      "\xEF\xBB\xBF{}",                     // a byte-order mark
  };
  for (const char* input : cases) {
    Json document;
    EXPECT_FALSE(ParsePlainJson(input, 32, &document)) << input;
  }
}

TEST(PlainJsonTest, NestingBeyondTheLimitLeftToTheFullParser) {
  Json document;
  const std::string deep32 = std::string(32, '[') + std::string(32, ']');
  const std::string deep33 = std::string(33, '[') + std::string(33, ']');
  EXPECT_TRUE(ParsePlainJson(deep32, 32, &document));
  EXPECT_FALSE(ParsePlainJson(deep33, 32, &document));
  EXPECT_FALSE(ParsePlainJson(R"({"a":{"b":[1]}})", 2, &document));
  EXPECT_TRUE(ParsePlainJson(R"({"a":{"b":1}})", 2, &document));
}

}  // namespace
