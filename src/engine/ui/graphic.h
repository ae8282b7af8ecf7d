#pragma once

#include "base/color.h"
#include "engine/ui/box.h"

namespace gb::ui {

class Brush;

/// Something drawn in a node's box, under the node's children.
class Graphic : public Widget {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// Whether nothing behind its box shows through.
  virtual bool IsOpaque() const { return false; }

  /// Called only while its box is near the visible part of the canvas.
  virtual void Paint(Brush& brush) = 0;

 private:
  Color color_ = kWhite;
};

}  // namespace gb::ui
