/*
 * Records polygons as pieces, which are ranges in shared vertex and index arrays, and reorders
 * them at the flush. Flush sorts the pieces by sorting order, lets AssignBatches number them, and
 * sorts again by that number. Both sorts are stable, so pieces that tie keep their painting order.
 * Only the last piece can be open, which keeps its ranges contiguous.
 */
#include "engine/ui/batcher.h"

#include <algorithm>

namespace gb::ui {

void Batcher::AddPolygon(int order, Texture* texture, Blend blend,
                         std::span<const FlatVertex> polygon) {
  // A mask may have cut the polygon to nothing; leaving here keeps polygon[0] valid below and
  // opens no empty piece.
  if (polygon.size() < 3) {
    return;
  }
  Piece& piece = PieceFor(order, texture, blend, polygon[0].position);
  const auto first = static_cast<std::uint32_t>(piece.vertexCount);
  for (std::uint32_t i = 2; i < polygon.size(); ++i) {
    // A fan around the first vertex, counted from the start of the piece: a quad after four
    // earlier vertices adds 4, 5, 6 and 4, 6, 7.
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  }
  for (const FlatVertex& vertex : polygon) {
    vertices_.push_back(vertex);
    piece.bounds = {glm::min(piece.bounds.min, vertex.position),
                    glm::max(piece.bounds.max, vertex.position)};
  }
  piece.vertexCount = vertices_.size() - piece.firstVertex;
  piece.indexCount = indices_.size() - piece.firstIndex;
}

void Batcher::AddRenderer(int order, const Renderer& renderer, float alpha) {
  pieces_.push_back({.order = order, .renderer = &renderer, .rendererAlpha = alpha});
  open_ = false;
}

void Batcher::DiscardUpTo(int order) {
  // The vertices and indices of dropped pieces stay until the flush, so the offsets of the
  // remaining pieces still hold.
  std::erase_if(pieces_, [order](const Piece& piece) { return piece.order <= order; });
  open_ = false;
}

void Batcher::Flush(DrawList& list) {
  std::ranges::stable_sort(pieces_, {}, &Piece::order);
  AssignBatches();
  std::ranges::stable_sort(pieces_, {}, &Piece::batch);
  for (const Piece& piece : pieces_) {
    if (piece.renderer) {
      list.AddRenderer(*piece.renderer, piece.rendererAlpha);
      continue;
    }
    list.AddTriangles(piece.texture,
                      std::span(vertices_).subspan(piece.firstVertex, piece.vertexCount),
                      std::span(indices_).subspan(piece.firstIndex, piece.indexCount), piece.blend);
  }
  pieces_.clear();
  vertices_.clear();
  indices_.clear();
  open_ = false;
}

Batcher::Piece& Batcher::PieceFor(int order, Texture* texture, Blend blend, Vec2 firstPoint) {
  // The order is not compared, so a caller must end the piece before changing it, as Brush::MoveTo
  // does.
  if (!open_ || pieces_.back().texture != texture || pieces_.back().blend != blend) {
    pieces_.push_back({.order = order,
                       .texture = texture,
                       .blend = blend,
                       .bounds = {firstPoint, firstPoint},
                       .firstVertex = vertices_.size(),
                       .firstIndex = indices_.size()});
  }
  open_ = true;
  return pieces_.back();
}

void Batcher::AssignBatches() {
  std::vector<Texture*> textures;
  // How far a renderer reaches is not known, so nothing moves back across one.
  auto movable = pieces_.begin();
  size_t firstOpenBatch = 0;
  for (auto piece = pieces_.begin(); piece != pieces_.end(); ++piece) {
    if (piece->renderer) {
      piece->batch = textures.size();
      textures.push_back(nullptr);
      movable = piece + 1;
      // Later pieces search beyond this entry, so one with a null texture cannot match the
      // renderer's.
      firstOpenBatch = textures.size();
      continue;
    }
    // A piece may not go below the highest batch it overlaps. With textures A, B, A in batches 0,
    // 1 and ?, the last joins batch 0 if it is clear of B; if it overlaps B, the search starts at
    // 1 and opens batch 2.
    int earliest = firstOpenBatch;
    for (auto below = movable; below != piece; ++below) {
      if (below->batch > earliest && below->bounds.Overlaps(piece->bounds)) {
        earliest = below->batch;
      }
    }
    const auto batch = std::find(textures.begin() + earliest, textures.end(), piece->texture);
    piece->batch = batch - textures.begin();
    if (batch == textures.end()) {
      textures.push_back(piece->texture);
    }
  }
}

}  // namespace gb::ui
