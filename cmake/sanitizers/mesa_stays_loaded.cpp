// Linked into every program of a sanitizer build, and into no other.

#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace {

bool IsMesaDriver(void* handle) {
  link_map* library = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &library) != 0 || library == nullptr ||
      library->l_name == nullptr) {
    return false;
  }
  const std::string_view path = library->l_name;
  return path.find("/dri/") != std::string_view::npos ||
         path.find("/libEGL_mesa.so") != std::string_view::npos;
}

}  // namespace

// libglvnd unloads Mesa's EGL vendor library and its DRI driver when the display closes, and
// loads them again for the next one. Both checkers misjudge that:
// - Mesa keeps tables that live as long as the process (its configuration strings, the screen it
//   drew on) in globals of the two libraries. At exit the leak check no longer sees those
//   globals, so it reports the tables as lost, with no name for where they came from.
// - The thread checker, told to ignore what the driver does itself, stops the program when the
//   driver unloads.
// Leaving the two libraries mapped keeps them in view: nothing is hidden from either check, and
// every other library still unloads as it would.
extern "C" int dlclose(void* handle) noexcept {
  using Close = int (*)(void*);
  static const auto close = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
  return IsMesaDriver(handle) ? 0 : close(handle);
}
