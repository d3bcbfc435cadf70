// A quick reading of the JSON that qf95 import and batch are usually given:
// ASCII strings with the short escapes, numbers, literals, lists and objects
// without a repeated member. It builds the same document as
// nlohmann::ordered_json::parse; input outside that plain form (a \u escape,
// a byte above 127, a repeated member, a number that does not fit, any
// syntax error) is left to the full parser, which decides about it.
#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

// True with the document in *root; false (root unspecified) when the input
// is not plain JSON or has lists and objects nested more than `maxNesting`
// deep.
bool ParsePlainJson(std::string_view input, int maxNesting, nlohmann::ordered_json* root);
