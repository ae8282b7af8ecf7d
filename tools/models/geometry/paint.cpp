/*
 * Paints solids by cutting copies of their faces to the shape of a stencil. Paint turns each piece
 * into a prism of planes along the frame's z axis, once for all the solids. PaintSolid then clips
 * the unpainted faces against every prism and adds the patches as new faces, on a layer above any
 * other paint they meet.
 */
#include "models/geometry/paint.h"

#include <algorithm>

#include "models/geometry/clip.h"

namespace gb::baker {
namespace {

/// The cosine below which a face counts as edge-on to the spray.
constexpr double kGrazing = 0.02;

std::vector<Plane> PrismOf(Contour piece, const Stencil& stencil) {
  if (SignedArea(piece) < 0) {
    std::ranges::reverse(piece);
  }
  std::vector<Plane> planes;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const Point2 edge = piece[(i + 1) % piece.size()] - piece[i];
    // The right-hand side of an edge is outside only on a counterclockwise contour, hence the
    // reversal above.
    const Point2 outward(edge.y, -edge.x);
    planes.push_back(Transformed({outward, 0, -glm::dot(outward, piece[i])}, stencil.frame));
  }
  if (stencil.reach) {
    planes.push_back(Transformed({0, 0, 1, -*stencil.reach}, stencil.frame));
  }
  return planes;
}

// One plane with the whole face beyond it proves a miss. A false result proves nothing; ClipFace
// then decides.
bool Misses(const Face& face, const std::vector<Plane>& prism) {
  return std::ranges::any_of(prism, [&](const Plane& plane) {
    return std::ranges::all_of(
        face.corners, [&](const Corner& corner) { return Distance(plane, corner.position) > 0; });
  });
}

bool PaintSolid(Solid& solid, const std::vector<std::vector<Plane>>& prisms,
                const std::optional<Point>& spray, const Surface& surface) {
  std::vector<Face> coat;
  int layer = 1;
  for (const Face& face : solid.faces) {
    const Point normal = face.AreaNormal();
    if (spray && glm::dot(normal, *spray) > -kGrazing * glm::length(normal)) {
      continue;
    }
    for (const std::vector<Plane>& prism : prisms) {
      std::optional<Face> patch = Misses(face, prism) ? std::nullopt : ClipFace(face, prism);
      if (patch && face.layer == 0) {
        coat.push_back(std::move(*patch));
      } else if (patch) {
        // Older paint is not copied, it only raises the layer: over layer 1 of another surface the
        // new coat gets layer 2, over its own surface it stays at 1.
        layer = std::max(layer, face.surface == surface ? face.layer : face.layer + 1);
      }
    }
  }
  // Added after the loop, since growing `solid.faces` during it would invalidate the iteration.
  for (Face& face : coat) {
    face.surface = surface;
    face.layer = layer;
    solid.faces.push_back(std::move(face));
  }
  return !coat.empty();
}

}  // namespace

bool Paint(std::span<Solid> solids, const Stencil& stencil, const Surface& surface) {
  std::vector<std::vector<Plane>> prisms;
  prisms.reserve(stencil.pieces.size());
  for (const Contour& piece : stencil.pieces) {
    prisms.push_back(PrismOf(piece, stencil));
  }
  std::optional<Point> spray;
  if (!stencil.through) {
    spray = glm::normalize(Point(stencil.frame[2]));
  }
  bool touched = false;
  for (Solid& solid : solids) {
    touched |= PaintSolid(solid, prisms, spray, surface);
  }
  return touched;
}

}  // namespace gb::baker
