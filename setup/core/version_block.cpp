// Naming the version string block.
#include "version_block.h"

#include <cstdio>

namespace setup {

std::string VersionStringBlock(const unsigned char* translation, std::size_t length) {
  if (translation == nullptr || length != 4) return "\\StringFileInfo\\040904E4\\";
  char text[40];
  std::snprintf(text, sizeof text, "\\StringFileInfo\\%02x%02x%02x%02x\\", translation[1],
                translation[0], translation[3], translation[2]);
  return text;
}

}  // namespace setup
