// Record text in JSON: the characters of a record's text area are code page
// 437 bytes; JSON strings are UTF-8. Printable ASCII stays as it is, other
// bytes become the characters the screen draws for them, and back.
#pragma once
#include <string>

std::string RecordTextToUtf8(const std::string& bytes);
// False when the text holds a character that code page 437 lacks.
bool Utf8ToRecordText(const std::string& utf8, std::string* bytes);
