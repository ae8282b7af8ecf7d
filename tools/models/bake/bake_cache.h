#pragma once

#include <optional>
#include <string>

#include "models/language/syntax.h"

namespace gb::baker {

/// The files that one source bakes to.
struct BakedFiles {
  std::string model;
  /// A PNG; empty for scenery without a part named "picture".
  std::string picture;
};

/// Remembers baked files under a hash of their source text and of the baker's own sources, so that
/// every checkout and build type shares them. A cache that cannot be used only costs time.
class BakeCache {
 public:
  /// An empty folder turns the cache off.
  BakeCache(std::string folder, std::string bakerVersion);

  /// `GB_BAKE_CACHE` if it is set, else a folder in the user's cache directory.
  static std::string DefaultFolder();

  /// Throws `SourceError`.
  BakedFiles Bake(const Source& source) const;

 private:
  std::string EntryFor(const Source& source) const;

  std::string folder_;
  std::string bakerVersion_;
};

}  // namespace gb::baker
