#pragma once

#include <memory>
#include <optional>

#include "base/color.h"
#include "engine/render/texture.h"

namespace gb {

/// How a mesh's surface looks, over what its vertices say. Renderers share a material, and a
/// change to it shows on all of them.
struct Material {
  /// Multiplies the vertex colours.
  Color color{1, 1, 1, 1};
  /// Multiplies the colour; may be empty.
  TexturePtr texture;
  /// From 0 to 1; when set, these replace the vertices' values.
  std::optional<float> gloss;
  std::optional<float> metal;
  /// An unlit surface shows its colour as it is.
  bool lit = true;
  /// Blended by its alpha, after all solid surfaces and slightly in front of them: a sticker may
  /// lie exactly on a wall.
  bool transparent = false;
  /// A transparent surface that is a part of the camera's background: behind every other mesh,
  /// with its first triangles on top. Its edges are not smoothed, which makes a large one cheap.
  bool backdrop = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace gb
