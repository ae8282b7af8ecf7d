#pragma once

#include "engine/render/painter.h"
#include "engine/ui/box.h"

namespace gb::ui {

class Batcher;

/// The top of an interface tree: 2048 units high and as wide as the display's shape makes it. It
/// stands at the world's origin before its own orthographic camera, which draws after those of
/// the scene. Meshes and particles below it are drawn in their place in the tree.
class Canvas final : public Painter, public Placeable<Canvas> {
 public:
  static constexpr float kHeight = 2048;
  /// Half the height, in the world's units.
  static constexpr float kCameraHalfHeight = 5;

  /// A canvas of a higher order lies over the whole of one of a lower order.
  explicit Canvas(int order = 0);
  ~Canvas() override;

  Box& GetBox() const { return box_; }
  Camera& GetCamera() const { return camera_; }
  int Order() const { return order_; }

  /// Between display pixels, from the bottom left, and canvas units, from the centre.
  static Vec2 FromScreen(Vec2 pixels);
  static Vec2 ToScreen(Vec2 units);
  /// Between display pixels and the world positions of a canvas's nodes.
  static Vec3 ScreenToWorld(Vec2 pixels);
  static Vec2 WorldToScreen(Vec3 position);

  /// Follows the display's shape. The stage calls it every frame.
  void Fit();
  void Paint(const Camera& camera, DrawList& list) override;
  /// True while an opaque fill spans the canvas. What lies behind that is not drawn.
  bool CoversPicture() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Box& box_;
  Camera& camera_;
  int order_;
  std::unique_ptr<Batcher> batcher_;
};

Canvas& AddCanvas(NodeRef parent, std::string name, int order = 0);

}  // namespace gb::ui
