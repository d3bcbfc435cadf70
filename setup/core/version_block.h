// The name of the string block that holds a file's "FileVersion", from the
// bytes of its "\VarFileInfo\Translation" value.
#pragma once

#include <cstddef>
#include <string>

namespace setup {

// "\StringFileInfo\llllcccc\" from exactly four bytes (language and code page,
// each 16-bit little-endian), else "\StringFileInfo\040904E4\".
std::string VersionStringBlock(const unsigned char* translation, std::size_t length);

}  // namespace setup
