// Linked into every program of a leak-checking build, and into no other. It tells the check
// what it would misjudge in the system libraries.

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

// Mesa keeps tables that live as long as the process (its configuration strings, the screen it
// drew on) in globals of the EGL vendor library and the DRI driver, and libglvnd unloads both
// when the display closes. At exit the check no longer sees those globals, so it reports the
// tables as lost, with no name for where they came from. Leaving the two libraries mapped keeps
// the pointers in view: nothing is hidden from the check, and every other library still unloads
// as it would.
extern "C" int dlclose(void* handle) noexcept {
  using Close = int (*)(void*);
  static const auto close = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
  return IsMesaDriver(handle) ? 0 : close(handle);
}

extern "C" const char* __lsan_default_suppressions() {
  // A buffer of libdbus, which SDL's desktop video opens once and, in this SDL, never shuts
  // down. Allocated by the library itself, so the entry cannot cover a block of ours.
  return "leak:libdbus-1.so.3\n";
}
