/*
 * Paints a sprite or a plain colour into a node's box, whole, partly filled, tiled, nine-sliced or
 * as a clock sweep. `Paint` finds the picture's rectangle and the part of it to show, then picks
 * one way of painting. Apart from the sweep, which draws its own polygons, they all end in
 * `PaintPart`, which crops a piece and its texture coordinates together.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/brush.h"

namespace gb::ui {
namespace {

/// Keeps a tiny tile from flooding the frame with triangles.
constexpr float kSmallestTile = 16;

Blend BlendOf(bool additive) {
  return additive ? Blend::Additive : Blend::Normal;
}

/// Where a clock hand meets the edge of the unit square.
Vec2 HandTip(float turns) {
  const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
  // Dividing by the longer component pushes the hand out to the square's edge. An eighth of a turn
  // points to (0.71, 0.71), becomes (1, 1) and ends at the top right corner.
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Image& Image::Tint(Color color) {
  SetColor(color);
  return *this;
}

Image& Image::Shaded(Color first, Color second, float degrees) {
  // Shading the image again changes the gradient that the node already has.
  Gradient& gradient = GetNode().GetOrAdd<Gradient>();
  gradient.SetColors(first, second);
  gradient.angle = degrees;
  return *this;
}

Image& Image::KeepAspect() {
  keepAspect_ = true;
  return *this;
}

Image& Image::Tiled() {
  tiled_ = true;
  return *this;
}

Image& Image::Filled(Fill fill, float amount) {
  fill_ = fill;
  // Goes through the setter, so that the amount stays within 0 to 1.
  SetFillAmount(amount);
  return *this;
}

Image& Image::DetailScale(float scale) {
  detailScale_ = scale;
  return *this;
}

Image& Image::Additive() {
  additive_ = true;
  return *this;
}

bool Image::IsOpaque() const {
  // A sprite counts as see-through whatever its pixels are; only a full, plain, normally blended
  // colour can hide what is behind it.
  if (sprite_ || additive_ || fillAmount_ < 1 || Alpha() < 1) {
    return false;
  }
  const Gradient* gradient = GetNode().Get<Gradient>();
  return !gradient || std::min({gradient->intensity, gradient->color1.a, gradient->color2.a}) >= 1;
}

void Image::Paint(Brush& brush) {
  const Rect rect = PictureRect();
  if (rect.IsEmpty()) {
    return;
  }
  // A partial sweep comes before tiles and borders and ignores both. A full one goes on to the
  // other ways, where `FilledPart` returns the whole rectangle.
  if (fill_ == Fill::Clockwise && fillAmount_ < 1) {
    PaintSweep(brush, rect);
  } else if (tiled_ && sprite_) {
    PaintTiles(brush, rect, FilledPart(rect));
  } else if (sprite_.border != Edges{}) {
    PaintSlices(brush, rect, FilledPart(rect));
  } else {
    PaintPart(brush, rect, {{0, 0}, {1, 1}}, FilledPart(rect));
  }
}

Rect Image::PictureRect() const {
  const Rect box = GetBox().LocalRect();
  if (!keepAspect_ || !sprite_) {
    return box;
  }
  const Vec2 ratio = box.Size() / sprite_.size;
  // The smaller ratio is the one that fits both ways: a 50 by 50 sprite in a 200 by 100 box has
  // ratios 4 and 2 and is drawn at 100 by 100.
  return Rect::Around(box.Center(), sprite_.size * std::min(ratio.x, ratio.y));
}

Rect Image::FilledPart(const Rect& rect) const {
  switch (fill_) {
    case Fill::FromLeft:
      return {rect.min, rect.At({fillAmount_, 1})};
    case Fill::FromRight:
      return {rect.At({1 - fillAmount_, 0}), rect.max};
    case Fill::FromBottom:
      return {rect.min, rect.At({1, fillAmount_})};
    case Fill::FromTop:
      return {rect.At({0, 1 - fillAmount_}), rect.max};
    case Fill::Clockwise:
      break;
  }
  return rect;
}

void Image::PaintSlices(Brush& brush, const Rect& rect, const Rect& shown) const {
  const Edges& border = sprite_.border;
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  // The scale at which opposite borders just meet. Borders of 20 and 20 in a width of 30 give
  // 0.75, which then caps the scale on both axes. The lower bound avoids a division by zero where
  // there is no border.
  const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-3f));
  const float scale = std::min({detailScale_, room.x, room.y});

  // The cuts lie in the box and the fractions in the sprite; equal indices belong together. Only
  // the cuts are scaled, so a shrunken border still shows its whole part of the sprite.
  const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 fractions[] = {{0, 0}, low / sprite_.size, 1.0f - high / sprite_.size, {1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      PaintPart(brush, cell(cuts), cell(fractions), shown);
    }
  }
}

void Image::PaintTiles(Brush& brush, const Rect& rect, const Rect& shown) const {
  const Vec2 tile = glm::max(sprite_.size * detailScale_, Vec2(kSmallestTile));
  const Rect seen = shown.Intersection(brush.VisibleRect());
  // Only tiles that touch the visible part are walked. With tiles of 64 and a visible span from
  // 100 to 300, columns 1 to 4 are drawn.
  const IVec2 first = glm::floor((seen.min - rect.min) / tile);
  const IVec2 end = glm::ceil((seen.max - rect.min) / tile);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Rect cell{rect.min + Vec2(column, row) * tile,
                      rect.min + Vec2(column + 1, row + 1) * tile};
      PaintPart(brush, cell, {{0, 0}, {1, 1}}, shown);
    }
  }
}

void Image::PaintSweep(Brush& brush, const Rect& rect) const {
  // Wedges of an eighth end at the square's corners, so each has a straight rim.
  constexpr float kWedge = 1.0f / 8;
  const auto corner = [&](Vec2 at) { return Brush::Corner{rect.At(at), UvAt(at)}; };
  // An amount of 0.3 gives two whole wedges and one from 0.25 to 0.3; at 0 nothing is drawn.
  for (float from = 0; from < fillAmount_; from += kWedge) {
    const float to = std::min(from + kWedge, fillAmount_);
    brush.Polygon(sprite_.texture.get(),
                  {corner(kCenter), corner(HandTip(from)), corner(HandTip(to))}, GetColor(),
                  BlendOf(additive_));
  }
}

void Image::PaintPart(Brush& brush, const Rect& rect, const Rect& fractions,
                      const Rect& shown) const {
  const Rect part = rect.Intersection(shown);
  if (part.IsEmpty()) {
    return;
  }
  // Maps a point by its place in the uncropped rectangle, so cropping cuts the picture instead of
  // squeezing it: the left half of a piece gets the left half of its fractions.
  const auto uv = [&](Vec2 point) { return UvAt(fractions.At((point - rect.min) / rect.Size())); };
  brush.Quad(sprite_.texture.get(), part, {uv(part.min), uv(part.max)}, GetColor(),
             BlendOf(additive_));
}

Vec2 Image::UvAt(Vec2 fractions) const {
  return sprite_.uv.At(fractions);
}

Image& AddImage(NodeRef parent, std::string name, Sprite sprite) {
  return AddBox(parent, std::move(name)).With<Image>(std::move(sprite)).NativeSize();
}

Image& AddFill(NodeRef parent, std::string name, Color color) {
  return AddBox(parent, std::move(name)).With<Image>().Tint(color);
}

}  // namespace gb::ui
