#pragma once

#include <array>
#include <string>
#include <vector>

#include "bitmap.h"

namespace gb::baker {

struct BakedSprite {
  std::string name;
  Bitmap picture;
  float pixelsPerUnit = 1;
  /// Nine-slice borders in pixels: left, top, right, bottom.
  std::array<int, 4> border{};
  /// Written as a PNG of its own as well, for use outside the interface.
  bool standalone = false;
};

/// Bakes one SVG document into its sprite and the variants that its root element asks for (see
/// docs/interface-art.md). `paints` is the shared <defs> element. Throws "<line>: <reason>".
std::vector<BakedSprite> BakeSprites(const std::string& name, const std::string& document,
                                     const std::string& paints);

}  // namespace gb::baker
