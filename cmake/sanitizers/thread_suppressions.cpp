// Linked into every program of a thread-checking build, and into no other.
//
// Each entry is a system library built without the checker, which orders its threads with
// atomics and spinlocks that the checker cannot see: the memory that the library's own copies
// and allocations hand from one thread to another then looks raced. Where it can, an entry only
// has the checker ignore the library's own calls into it (`called_from_lib`), so that every access
// of our code is still checked, in any stack, also when the library called it.

#include <sys/auxv.h>

namespace {

// The checker asks for the list before it can follow any code of ours, so nothing here may be
// checked, nor call what is.
__attribute__((no_sanitize_thread)) bool IsBaker(const char* path) {
  const char* name = path;
  for (const char* each = path; *each != '\0'; ++each) {
    if (*each == '/') {
      name = each + 1;
    }
  }
  for (const char* start = "bake-"; *start != '\0'; ++name, ++start) {
    if (*name != *start) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" __attribute__((no_sanitize_thread)) const char* __tsan_default_suppressions() {
  // The bakers draw on several threads, and SDL shares its pixel formats among them behind a
  // spinlock. Only there: elsewhere SDL's frames stand under the sound callback, which is ours.
  const auto* path = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  return path != nullptr && IsBaker(path)
             ? "race:libSDL2-2.0.so.0\n"
             :
             // Its worker threads share tables that they build on first use, behind a guard
             // that is checked inline. Our request handlers run under its dispatch, and their
             // reads and writes are still checked, as are the library's inline parts.
             "called_from_lib:libcpp-httplib.so.0.11\n"
             // Mesa's driver, under whatever name the machine loads it, and the threads that
             // it draws on: they hand work over through their own futexes. We draw from one
             // thread only.
             "called_from_lib:_dri.so\n";
}
