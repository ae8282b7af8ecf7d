#pragma once

#include <initializer_list>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "engine/render/draw_list.h"

namespace gb {
class GlyphAtlas;
}

namespace gb::ui {

class Batcher;
class Gradient;
struct Placement;

/// What a graphic paints with, in its node's own space. It applies the node's pose, the groups'
/// alpha, the masks and the gradient.
class Brush {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  Brush(Batcher& batcher, GlyphAtlas& glyphs, float pixelsPerUnit)
      : batcher_(batcher), glyphs_(glyphs), pixelsPerUnit_(pixelsPerUnit) {}

  /// Turns to the next graphic.
  void MoveTo(const Placement& placement, const Gradient* gradient);
  /// Whether what follows takes the gradient's colours, as it does at first. It fades with the
  /// gradient's intensity either way.
  void SetShaded(bool shaded) { shaded_ = shaded; }

  /// A null texture is plain white. `uv.min` belongs to the lower left corner.
  void Quad(Texture* texture, const Rect& rect, const Rect& uv, Color color,
            Blend blend = Blend::Normal);
  /// It must be convex.
  void Polygon(Texture* texture, std::initializer_list<Corner> corners, Color color,
               Blend blend = Blend::Normal);

  /// The part of the node's space that can be seen at all.
  Rect VisibleRect() const;
  GlyphAtlas& Glyphs() const { return glyphs_; }
  /// Display pixels to a unit, in steps coarse enough that a scale tween seldom changes it.
  float Resolution() const;

 private:
  Color Shade(Color color, Vec2 position) const;

  Batcher& batcher_;
  GlyphAtlas& glyphs_;
  float pixelsPerUnit_;
  const Placement* placement_ = nullptr;
  const Gradient* gradient_ = nullptr;
  bool shaded_ = true;
  Vec2 gradientCenter_{0, 0};
  /// Its product with an offset from the centre runs from -0.5 to 0.5 across the box.
  Vec2 gradientSlope_{0, 0};
  std::vector<FlatVertex> polygon_;
};

}  // namespace gb::ui
