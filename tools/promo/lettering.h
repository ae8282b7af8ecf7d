#pragma once

#include <filesystem>
#include <string_view>

#include "sprites/bitmap.h"

namespace gb::baker {

/// One line of ASCII in white, with an outline and a drop shadow of that colour. `size` is the em
/// in pixels. Throws if the font cannot be read.
Bitmap Lettering(const std::filesystem::path& font, std::string_view text, float size,
                 const Pixel& outline);

}  // namespace gb::baker
