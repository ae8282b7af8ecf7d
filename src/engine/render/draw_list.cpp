/*
 * Collects triangles into one vertex and one index array, with commands that each cover a run of
 * indices or name a renderer. Positions and colours are converted as they are added, so a later
 * `SetView` leaves earlier vertices alone.
 */
#include "engine/render/draw_list.h"

namespace gb {

void DrawList::Reset(Vec2 pixelSize) {
  pixelSize_ = pixelSize;
  SetView({}, pixelSize);
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void DrawList::SetView(Vec2 bottomLeft, Vec2 topRight) {
  viewCenter_ = (bottomLeft + topRight) * 0.5f;
  // For a view from (0, 0) to (800, 600) the centre is (400, 300) and the scale (1/400, 1/300), so
  // x = 800 lands on 1.
  viewScale_ = 2.0f / (topRight - bottomLeft);
}

void DrawList::AddQuad(Texture* texture, std::span<const FlatVertex, 4> corners, Blend blend) {
  static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(texture, corners, kIndices, blend);
}

void DrawList::AddTriangles(Texture* texture, std::span<const FlatVertex> vertices,
                            std::span<const std::uint32_t> indices, Blend blend) {
  if (indices.empty()) {
    return;
  }
  // Has to come before the indices are appended, because a new command takes the current index
  // count as its `firstIndex`.
  Command& command = CommandFor(texture);
  command.indexCount += static_cast<std::uint32_t>(indices.size());
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (std::uint32_t index : indices) {
    // Indices are rebased onto the shared array: a second quad, after four vertices, becomes 4, 5,
    // 6, 4, 6, 7.
    indices_.push_back(first + index);
  }
  for (FlatVertex vertex : vertices) {
    vertex.position = (vertex.position - viewCenter_) * viewScale_;
    vertex.color = vertex.color.Premultiplied();
    if (blend == Blend::Additive) {
      // A premultiplied colour without alpha adds light and hides nothing.
      vertex.color.a = 0;
    }
    command.solidColors &= vertex.color.a == 255;
    vertices_.push_back(vertex);
  }
}

void DrawList::AddRenderer(const Renderer& renderer, float alpha) {
  if (alpha > 0) {
    commands_.push_back({.renderer = &renderer, .rendererAlpha = alpha});
  }
}

DrawList::Command& DrawList::CommandFor(Texture* texture) {
  // Only the last command may grow; joining an earlier one would change what is drawn over what.
  if (commands_.empty() || commands_.back().renderer || commands_.back().texture != texture) {
    commands_.push_back(
        {.texture = texture, .firstIndex = static_cast<std::uint32_t>(indices_.size())});
  }
  return commands_.back();
}

}  // namespace gb
