#pragma once

#include <filesystem>
#include <string>

#include "sprites/bitmap.h"

namespace gb::baker {

struct PromotedGame {
  std::string key;
  std::string name;
  std::string tagline;
  Pixel top;
  Pixel bottom;
  /// Square SVG documents.
  std::string hero;
  std::string prop;
};

/// Writes KEY-square.mp4, KEY-full.mp4, KEY-banner.png, KEY-banner-hd.png and KEY-icon.png.
void BakeCreatives(const PromotedGame& game, const std::filesystem::path& font,
                   const std::filesystem::path& folder);

}  // namespace gb::baker
