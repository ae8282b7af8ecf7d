/*
 * Paints the particle shapes by formula, side by side in one row of square cells, and tells where
 * each shape lies. For each texel, `DrawAtlas` works out a point in shape units and gets its
 * colour from `Coverage`, or from `Chip` for the one shape with shading of its own.
 * `ParticleAtlasCell` relies on the same cell order and reach, so the layout must change in both
 * together.
 */
#include "engine/render/internal/particle_atlas.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

// Holds only while `Streak` is the last enumerator.
constexpr int kShapeCount = static_cast<int>(ParticleShape::Streak) + 1;
constexpr int kCellSize = 128;
// Shapes reach from -1 to 1; the rest of a cell stays clear, so that small copies do not bleed.
constexpr float kCellReach = 1.1f;

/// How much of a texel lies inside an outline that is so far away (negative inside).
float Inside(float distance) {
  // Half covered on the outline itself, with a ramp 3 / 128 units wide: at 128 texels for 2.2
  // units, about 1.4 texels of smooth edge.
  return Clamp01(0.5f - distance * kCellSize / 3);
}

float Falloff(float distance) {
  const float rest = Clamp01(1 - distance * distance);
  return rest * rest * rest;
}

// Folds the plane into half of one of five wedges, so that a single straight edge serves for all
// ten; the second term of the maximum cuts the tips off at 0.98.
float StarDistance(Vec2 point) {
  constexpr float kWedge = 2 * kPi / 5;
  const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), kWedge));
  const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
  return std::max(glm::dot(folded - Vec2(0, 1.08f), Vec2(0.9f, 0.436f)), folded.y - 0.98f);
}

/// A splinter with a lit and a shaded facet, so that it seems to tumble as it spins.
Color Chip(Vec2 point) {
  float distance = -1;
  for (const Vec3 edge : {Vec3(0.6f, 0.8f, 0.5f), Vec3(-0.8f, 0.6f, 0.6f), Vec3(0.87f, -0.5f, 0.7f),
                          Vec3(-0.2f, -0.98f, 0.6f), Vec3(-0.94f, -0.34f, 0.75f)}) {
    distance = std::max(distance, glm::dot(point, Vec2(edge)) - edge.z);
  }
  return kWhite.Shaded(point.y > 0.4f * point.x - 0.1f ? 1 : 0.74f).WithAlpha(Inside(distance));
}

float Coverage(ParticleShape shape, Vec2 point) {
  const float radius = glm::length(point);
  const Vec2 away = glm::abs(point);
  switch (shape) {
    case ParticleShape::Disc:
      return Inside(radius - 0.98f);
    case ParticleShape::Ring:
      return Inside(std::abs(radius - 0.92f) - 0.06f);
    case ParticleShape::Sparkle:
      return Clamp01((1 - std::sqrt(away.x) - std::sqrt(away.y)) * 9) * 0.75f +
             Falloff(radius * 1.3f) * 0.5f;
    case ParticleShape::Star:
      return Inside(StarDistance(point));
    case ParticleShape::Confetti:
      return Inside(glm::length(glm::max(away - Vec2(0.8f, 0.35f), 0.0f)) - 0.12f);
    case ParticleShape::Streak:
      return 1.6f * Falloff(glm::length(point * Vec2(1, 5)));
    default:
      return Falloff(radius);
  }
}

Image DrawAtlas() {
  Image atlas(kCellSize * kShapeCount, kCellSize);
  for (int y = 0; y < atlas.Height(); ++y) {
    for (int x = 0; x < atlas.Width(); ++x) {
      const auto shape = static_cast<ParticleShape>(x / kCellSize);
      // Row 0 is the top of the image but y points up in a shape, hence the flip; the added half
      // samples the texel's middle.
      const Vec2 inCell = (Vec2(x % kCellSize, kCellSize - 1 - y) + 0.5f) / float{kCellSize};
      const Vec2 point = (inCell * 2.0f - 1.0f) * kCellReach;
      atlas.At(x, y) = Color32::From(
          shape == ParticleShape::Chip ? Chip(point) : kWhite.WithAlpha(Coverage(shape, point)));
    }
  }
  return atlas;
}

}  // namespace

Texture& ParticleAtlas() {
  static Texture atlas(DrawAtlas(), {.mipmaps = true});
  return atlas;
}

Rect ParticleAtlasCell(ParticleShape shape) {
  const Vec2 cell(1.0f / kShapeCount, 1);
  // Dividing by the reach leaves out the clear margin: about 116 of a cell's 128 texels remain.
  return Rect::Around(Vec2(static_cast<float>(shape) + 0.5f, 0.5f) * cell, cell / kCellReach);
}

}  // namespace gb
