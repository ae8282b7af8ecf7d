#pragma once

#include <string>
#include <vector>

#include "sprite_source.h"

namespace gb::baker {

struct AtlasPage {
  Bitmap picture;
  /// The text that the interface reads: one "page" line, then one "sprite" line each.
  std::string index;
};

/// Packs the sprites in rows, tallest first, each framed by copies of its edge pixels so that
/// stretched and tiled sprites show no seams. Throws when they do not fit one page.
AtlasPage PackPage(std::vector<BakedSprite> sprites, const std::string& pageFile);

/// All sprites side by side on a coloured ground, for looking at.
Bitmap ContactSheet(const std::vector<BakedSprite>& sprites);

}  // namespace gb::baker
