#pragma once

#include <cstdint>

#include "base/math.h"
#include "engine/render/color32.h"

namespace gb {

/// A corner of a mesh's triangle.
struct Vertex {
  Vec3 position{};
  Vec3 normal{0, 1, 0};
  Color32 color;
  /// 0 is chalk, 255 a mirror polish.
  std::uint8_t gloss = 128;
  /// 0 is paint, 255 bare metal, which reflects its surroundings in its own colour.
  std::uint8_t metal = 0;
  /// 255 shows the colour unlit.
  std::uint8_t glow = 0;
  /// The share of the light that reaches the vertex; less in creases.
  std::uint8_t occlusion = 255;
  Vec2 uv{};
};

}  // namespace gb
