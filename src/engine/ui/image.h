#pragma once

#include "engine/ui/gradient.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace gb::ui {

/// Draws a sprite over its box, or without one a plain colour. A sprite that has a border is
/// nine-sliced, and its border shrinks as a whole where the box is too small for it.
class Image final : public Graphic, public Placeable<Image> {
 public:
  /// The side that a partly filled image grows from, or around the clock from twelve.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

  explicit Image(Sprite sprite = {}) : sprite_(std::move(sprite)) {}

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  /// Gives the box the size that the sprite was drawn for.
  Image& NativeSize() { return Size(sprite_.size.x, sprite_.size.y); }

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  Image& Tint(Color color);
  /// Adds a `Gradient`, from the top down unless it is turned.
  Image& Shaded(Color first, Color second, float degrees = 0);
  /// The largest size of the sprite's own shape that fits, centred.
  Image& KeepAspect();
  /// Repeats the sprite from the lower left corner.
  Image& Tiled();
  /// Shows only a share of the picture.
  Image& Filled(Fill fill, float amount = 1);
  /// Scales the borders and the tiles.
  Image& DetailScale(float scale);
  /// Adds light instead of covering.
  Image& Additive();

  bool IsOpaque() const override;
  void Paint(Brush& brush) override;

 private:
  Rect PictureRect() const;
  Rect FilledPart(const Rect& rect) const;
  void PaintSlices(Brush& brush, const Rect& rect, const Rect& shown) const;
  void PaintTiles(Brush& brush, const Rect& rect, const Rect& shown) const;
  void PaintSweep(Brush& brush, const Rect& rect) const;
  void PaintPart(Brush& brush, const Rect& rect, const Rect& fractions, const Rect& shown) const;
  Vec2 UvAt(Vec2 fractions) const;

  Sprite sprite_;
  Fill fill_ = Fill::FromLeft;
  float fillAmount_ = 1;
  float detailScale_ = 1;
  bool keepAspect_ = false;
  bool tiled_ = false;
  bool additive_ = false;
};

/// Centred on the parent, at the sprite's own size.
Image& AddImage(NodeRef parent, std::string name, Sprite sprite);
/// A plain colour that fills the parent.
Image& AddFill(NodeRef parent, std::string name, Color color = kWhite);

}  // namespace gb::ui
