#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/math.h"
#include "engine/render/color32.h"

namespace gb {

class Renderer;
class Texture;

/// A corner of a flat triangle.
struct FlatVertex {
  /// In the list's units, y up: see `DrawList::SetView`.
  Vec2 position{};
  /// From the top left of the texture.
  Vec2 uv{};
  /// Straight alpha; multiplies the texture.
  Color32 color;
  /// From -1 (near) to 1 (far). Only the particles of the world are tested against it.
  float depth = 0;
};

enum class Blend : std::uint8_t { Normal, Additive };

/// Flat things to draw over a camera's picture, each over the one before. Neighbours that share a
/// texture become one draw call, whatever their blend. A null texture is plain white, and much the
/// cheapest way to fill a large area. The list owns neither textures nor renderers: they have to
/// outlive the frame.
class DrawList {
 public:
  /// One draw call, or one renderer.
  struct Command {
    Texture* texture = nullptr;
    /// No vertex is translucent, so without a texture nothing behind shows through.
    bool solidColors = true;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    const Renderer* renderer = nullptr;
    float rendererAlpha = 1;
  };

  /// Empties the list, for a picture of so many pixels, and makes those its units.
  void Reset(Vec2 pixelSize);
  Vec2 PixelSize() const { return pixelSize_; }
  /// The positions that are the picture's bottom left and top right, for what is added from now on.
  void SetView(Vec2 bottomLeft, Vec2 topRight);

  /// Corners in order around the quad, either way round.
  void AddQuad(Texture* texture, std::span<const FlatVertex, 4> corners,
               Blend blend = Blend::Normal);
  /// `indices` count from the first of `vertices`.
  void AddTriangles(Texture* texture, std::span<const FlatVertex> vertices,
                    std::span<const std::uint32_t> indices, Blend blend = Blend::Normal);
  /// A mesh or particles, where the camera sees their node, over all that was added before.
  /// Within a run of renderers, the particles come over the meshes.
  void AddRenderer(const Renderer& renderer, float alpha = 1);

  /// By now positions run from -1 to 1 across the picture, and colours are premultiplied.
  const std::vector<FlatVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<Command>& Commands() const { return commands_; }

 private:
  Command& CommandFor(Texture* texture);

  Vec2 pixelSize_{1, 1};
  Vec2 viewCenter_{};
  Vec2 viewScale_{1, 1};
  std::vector<FlatVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Command> commands_;
};

}  // namespace gb
