// Linked into every program of a leak-checking build, and into no other. It tells the check
// what it would misjudge in the system libraries.

extern "C" const char* __lsan_default_suppressions() {
  // A buffer of libdbus, which SDL's desktop video opens once and, in this SDL, never shuts
  // down. Allocated by the library itself, so the entry cannot cover a block of ours.
  return "leak:libdbus-1.so.3\n";
}
