// Temporary: lets the tests link while the tty backend is not yet built.
namespace plat::detail {
__attribute__((weak)) bool StartTty() { return false; }
}  // namespace plat::detail
