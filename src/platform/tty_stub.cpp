#include "platform/backend_impl.h"
#include <cstdio>
namespace plat::detail { bool StartTty() { std::fprintf(stderr, "no tty yet\n"); return false; } }
