// Small text helpers shared by the installer's decisions: trimming, splitting,
// comparing names without case, and putting the application name into texts.
#pragma once

#include <string>
#include <vector>

namespace setup {

std::string Trim(const std::string& text);
// Splits at sep, consecutive separators counting as one; blank fields dropped.
std::vector<std::string> SplitFields(const std::string& text, char sep);
std::vector<std::string> SplitLines(const std::string& text);
bool EqualNoCase(const std::string& a, const std::string& b);
// Drops one trailing backslash.
std::string DropTrailingBackslash(std::string path);
// Replaces every "%s" in a dialog text with the application name, taken
// literally (a "%" in the name is not a format).
std::string PutName(const std::string& text, const std::string& name);

}  // namespace setup
