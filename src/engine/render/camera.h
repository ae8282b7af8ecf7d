#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/color.h"
#include "base/handle.h"
#include "base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ray.h"

namespace gb {

class Painter;

/// A vertical blend between two colours, each plain beyond its stop. Stops run from 0 at the
/// bottom of the picture to 1 at the top.
struct BackgroundGradient {
  Color bottom{0, 0, 0, 1};
  Color top{0, 0, 0, 1};
  float bottomStop = 0;
  float topStop = 1;
};

/// Looks along its node's +z. While enabled it draws its background, the renderers on its layers
/// and then its painters. Screen points are pixels from the bottom left of its picture.
class Camera : public Component {
 public:
  /// The enabled camera on the node tagged "MainCamera", if any.
  static Camera* Main();

  void SetPerspective(float verticalFieldDegrees, float nearPlane = 0.1f, float farPlane = 50);
  /// Sees as far behind itself as ahead, so that it may stand in the plane of what it shows.
  void SetOrthographic(float halfHeight, float reach = 100);
  bool IsOrthographic() const { return orthographic_; }
  float HalfHeight() const { return halfHeight_; }

  /// Cameras draw from the lowest order up, each over the ones before.
  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }
  /// Bit n shows the renderers whose node is on layer n. All are set by default.
  std::uint32_t LayerMask() const { return layerMask_; }
  void SetLayerMask(std::uint32_t mask) { layerMask_ = mask; }
  /// Without one, the pictures of earlier cameras show through.
  const std::optional<BackgroundGradient>& Background() const { return background_; }
  void SetBackground(std::optional<BackgroundGradient> gradient) { background_ = gradient; }
  /// Draws into this texture instead of the display. `Texture::Pixels` does not see the result.
  const TexturePtr& Target() const { return target_; }
  void SetTarget(TexturePtr target) { target_ = std::move(target); }

  /// Painters paint in the order they were added, while they are enabled.
  void AddPainter(Painter& painter);
  const std::vector<Handle<Painter>>& Painters() const { return painters_; }

  Vec2 PixelSize() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  /// z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenRay(Vec2 point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 HalfExtentAt(float distance) const;

  bool orthographic_ = false;
  float fieldDegrees_ = 60;
  float halfHeight_ = 5;
  float near_ = 0.1f;
  float far_ = 50;
  int order_ = 0;
  std::uint32_t layerMask_ = ~0u;
  std::optional<BackgroundGradient> background_;
  TexturePtr target_;
  std::vector<Handle<Painter>> painters_;
};

}  // namespace gb
