// Bakes one model source into the file that the game loads, and its shop picture.

#include <fmt/format.h>

#include "baker_version.h"
#include "base/files.h"
#include "models/bake/bake_cache.h"

namespace {

// A failed read becomes an empty optional, so the error held in the Result goes no further than
// here.
std::optional<std::string> ReadSource(const std::string& path) {
  const gb::Result<std::string> text = gb::ReadFile(path);
  return text ? std::optional(*text) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace gb::baker;
  if (argc != 3 && argc != 4) {
    fmt::print(stderr, "usage: bake-model SOURCE.shape BAKED.model [PICTURE.png]\n");
    return 2;
  }
  try {
    const BakeCache cache(BakeCache::DefaultFolder(), GB_BAKER_VERSION);
    const BakedFiles files = cache.Bake(ParseSource(argv[1], ReadSource));
    if (argc == 4) {
      // This check comes before either write, so a source without a picture leaves both output
      // files untouched.
      if (files.picture.empty()) {
        throw SourceError({argv[1]}, "scenery needs a part named 'picture' to have one");
      }
      gb::WriteFile(argv[3], files.picture).OrThrow();
    }
    // The model is written last, so if the picture cannot be written, a model baked earlier stays
    // as it was.
    gb::WriteFile(argv[2], files.model).OrThrow();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
