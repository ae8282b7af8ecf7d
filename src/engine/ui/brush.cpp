/*
 * Turns a graphic's shapes, given in its node's space, into coloured, clipped polygons in canvas
 * space for the batcher. MoveTo must come before any painting or VisibleRect and Resolution, as
 * they read the placement it stores. The placement and gradient are kept by pointer, so both must
 * outlive the painting of that graphic.
 */
#include "engine/ui/brush.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/batcher.h"
#include "engine/ui/gradient.h"
#include "engine/ui/placement.h"

namespace gb::ui {

void Brush::MoveTo(const Placement& placement, const Gradient* gradient) {
  batcher_.EndPiece();
  placement_ = &placement;
  gradient_ = gradient;
  shaded_ = true;
  if (gradient) {
    const Rect rect = placement.box->LocalRect();
    const float radians = glm::radians(gradient->angle);
    const Vec2 direction(std::sin(radians), -std::cos(radians));
    gradientCenter_ = rect.Center();
    // Dividing by the box's extent along the direction spreads the colours over it exactly. For a
    // box 100 high at angle 0 the slope is (0, -0.01), so the top edge gets t = 0 and the bottom t
    // = 1. The floor of 1 avoids dividing by zero.
    gradientSlope_ = direction / std::max(glm::dot(glm::abs(direction), rect.Size()), 1.0f);
  }
}

void Brush::Quad(Texture* texture, const Rect& rect, const Rect& uv, Color color, Blend blend) {
  if (rect.IsEmpty()) {
    return;
  }
  Polygon(texture,
          {{rect.min, uv.min},
           {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
           {rect.max, uv.max},
           {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}},
          color, blend);
}

void Brush::Polygon(Texture* texture, std::initializer_list<Corner> corners, Color color,
                    Blend blend) {
  color.a *= placement_->alpha * (gradient_ ? gradient_->intensity : 1);
  if (color.a <= 0) {
    return;
  }
  polygon_.clear();
  for (const Corner& corner : corners) {
    // The gradient is measured in the node's space, but clipping needs canvas positions, so each
    // corner is shaded by its unmapped position.
    polygon_.push_back({.position = placement_->toCanvas(corner.position),
                        .uv = corner.uv,
                        .color = Color32::From(Shade(color, corner.position))});
  }
  placement_->clip->Cut(polygon_);
  batcher_.AddPolygon(placement_->order, texture, blend, polygon_);
}

Rect Brush::VisibleRect() const {
  const Rect& bounds = placement_->clip->Bounds();
  // The corners are unmapped one by one because the node may be turned; the result is the upright
  // rectangle around them.
  const Vec2 first = placement_->toCanvas.Unmap(bounds.min);
  Rect visible{first, first};
  for (const Anchor corner : {kTopLeft, kTopRight, kBottomRight}) {
    const Vec2 point = placement_->toCanvas.Unmap(bounds.At(corner));
    visible = {glm::min(visible.min, point), glm::max(visible.max, point)};
  }
  return visible;
}

float Brush::Resolution() const {
  constexpr float kToleratedStretch = 1.35f;
  const float scale = std::sqrt(std::abs(placement_->toCanvas.Determinant()));
  // Scales up to 1.35 keep the base resolution and those up to 2.7 double it, with a limit of
  // eight times. A scale of zero gives minus infinity, which the clamp turns into 0.
  const float doublings = std::clamp(std::ceil(std::log2(scale / kToleratedStretch)), 0.0f, 3.0f);
  return pixelsPerUnit_ * std::exp2(doublings);
}

Color Brush::Shade(Color color, Vec2 position) const {
  if (!gradient_ || !shaded_) {
    return color;
  }
  const float t = 0.5f + glm::dot(position - gradientCenter_, gradientSlope_);
  return color * Lerp(gradient_->color1, gradient_->color2, t);
}

}  // namespace gb::ui
