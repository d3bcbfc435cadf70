// The generated layouts, and the compile-time check each print handler makes
// that its layout has exactly the sections the handler prints.
#pragma once
#include "print_layouts.h"

#define CHECK_SECTIONS(name, count)                    \
  static_assert(kLayoutSectionCount_##name == (count), \
                "the layout " #name " has other sections than its handler prints")
