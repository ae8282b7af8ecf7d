#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gb {

/// An sRGB colour with straight alpha, each channel from 0 to 1. The default is white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  /// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view text);
  /// "RRGGBB", without the alpha.
  std::string ToHex() const;

  /// Four bytes that lie in memory as red, green, blue, alpha.
  constexpr std::uint32_t Pack() const {
    const auto byte = [](float value) {
      return static_cast<std::uint32_t>((value > 0 ? (value < 1 ? value : 1) : 0) * 255 + 0.5f);
    };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1 and brighter above; the alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace gb
