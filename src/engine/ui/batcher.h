#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/rect.h"
#include "engine/render/draw_list.h"

namespace gb::ui {

/// Collects a canvas's polygons in painting order and hands them on in few draw calls: a piece
/// joins an earlier one of its texture whenever nothing drawn between them overlaps it.
class Batcher {
 public:
  /// A convex polygon in canvas units. Higher sorting orders are drawn over lower ones.
  void AddPolygon(int order, Texture* texture, Blend blend, std::span<const FlatVertex> polygon);
  /// Ends a piece: a stretch of polygons that is moved as one, such as a label's glyphs.
  void EndPiece() { open_ = false; }
  void AddRenderer(int order, const Renderer& renderer, float alpha);

  /// Forgets what has been added so far at this sorting order or below.
  void DiscardUpTo(int order);

  /// Empties the batcher into the list.
  void Flush(DrawList& list);

 private:
  struct Piece {
    int order = 0;
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    Rect bounds{};
    size_t firstVertex = 0;
    size_t vertexCount = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    const Renderer* renderer = nullptr;
    float rendererAlpha = 1;
    int batch = 0;
  };

  Piece& PieceFor(int order, Texture* texture, Blend blend, Vec2 firstPoint);
  void AssignBatches();

  std::vector<Piece> pieces_;
  std::vector<FlatVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  bool open_ = false;
};

}  // namespace gb::ui
