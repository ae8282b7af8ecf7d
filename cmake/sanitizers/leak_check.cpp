// Linked into every program of a leak-checking build, and into no other. It tells the check
// what it would misjudge in the system libraries.

extern "C" const char* __lsan_default_suppressions() {
  // A buffer of libdbus, which SDL's desktop video opens once and, in this SDL, never shuts
  // down. Allocated by the library itself, so the entry cannot cover a block of ours.
  return "leak:libdbus-1.so.3\n";
}

#include <cstdlib>

// With the graphics driver's program cache warm, the leak check's own tracer dies at exit
// ("Tracer caught signal 11") while it stops the driver's threads, in most runs that draw. So a
// leak-checking build keeps the cache off unless the run asks for it, as the tests of the cache
// itself do; the rest of the program is checked as it is.
__attribute__((constructor)) static void KeepProgramCacheOff() {
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}
