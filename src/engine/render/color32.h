#pragma once

#include <bit>
#include <cstdint>

#include "base/color.h"

namespace gb {

/// A colour as pixels and vertices store it. The default is white.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static Color32 From(Color color) { return std::bit_cast<Color32>(color.Pack()); }
  Color ToColor() const { return Color(r, g, b, a) * (1.0f / 255); }

  Color32 Premultiplied() const {
    const auto scaled = [this](int channel) { return std::uint8_t((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
  }

  bool operator==(const Color32&) const = default;
};

}  // namespace gb
