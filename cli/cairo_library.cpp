// cairo found by its library's versioned name, as the dynamic linker would
// have found it at start-up.
#include "cli/cairo_library.h"

#include <dlfcn.h>

namespace {

constexpr char kCairoLibraryName[] = "libcairo.so.2";

bool Load(CairoLibrary* cairo, std::string* error) {
  void* library = dlopen(kCairoLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    *error = std::string("cannot load ") + kCairoLibraryName + (why ? std::string(": ") + why : std::string());
    return false;
  }
#define QFIL_CAIRO_FIND(name)                                                                     \
  cairo->name = reinterpret_cast<decltype(cairo->name)>(dlsym(library, "cairo_" #name));        \
  if (cairo->name == nullptr) {                                                                   \
    *error = std::string(kCairoLibraryName) + " has no cairo_" #name;                             \
    return false;                                                                                 \
  }
  QFIL_CAIRO_ROUTINES(QFIL_CAIRO_FIND)
#undef QFIL_CAIRO_FIND
  return true;
}

}  // namespace

const CairoLibrary* LoadCairo(std::string* error) {
  static CairoLibrary cairo;
  static std::string failure;
  static const bool loaded = Load(&cairo, &failure);
  if (!loaded) {
    *error = failure;
    return nullptr;
  }
  return &cairo;
}
