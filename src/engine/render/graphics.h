#pragma once

#include <vector>

#include "base/color.h"
#include "base/handle.h"
#include "base/math.h"
#include "base/result.h"
#include "engine/render/draw_stats.h"
#include "engine/render/image.h"
#include "engine/scene/system.h"

namespace gb {

class Camera;
class MeshRenderer;
class ParticleSystem;

namespace gl {
class FrameRenderer;
}

/// The light of the world. The interface's meshes have a fixed light of their own.
struct Lighting {
  /// Towards the key light, which also casts the shadow.
  Vec3 keyDirection{-0.58f, 0.79f, -0.2f};
  Color key{0.56f, 0.52f, 0.44f, 1};
  /// The fill from above and the bounce from below.
  Color sky{0.53f, 0.56f, 0.64f, 1};
  Color ground{0.50f, 0.45f, 0.45f, 1};
  Color rim{0.26f, 0.30f, 0.36f, 1};
  /// Shadows fall only inside this sphere; the smaller it is, the sharper they are.
  Vec3 shadowCenter{};
  float shadowRadius = 1;
};

/// Provides the graphics context: the window.
class Surface : public virtual Trackable {
 public:
  virtual Result<gl::FrameRenderer*> Acquire() = 0;
};

/// Knows the world's enabled cameras and renderers, and draws them when asked.
class Graphics : public System {
 public:
  static constexpr int kQualityLevels = 4;

  static Graphics& Current();

  /// 0 has no shadow and hard edges, 1 adds the shadow, 2 smooths the edges, 3 refines both.
  int QualityLevel() const { return qualityLevel_; }
  void SetQualityLevel(int level);

  Lighting& Light() { return lighting_; }
  const Lighting& Light() const { return lighting_; }

  void SetSurface(Surface& surface) { surface_ = surface; }
  /// Draws the scene as it is now. Fails if no window is open, not even a headless one.
  Result<> Draw();
  /// Draws, and returns the display's picture.
  Result<Image> Capture();
  /// Of the last frame drawn.
  DrawStats Stats() const { return stats_; }

  /// In the order they were enabled.
  const std::vector<Camera*>& Cameras() const { return cameras_; }
  const std::vector<MeshRenderer*>& Meshes() const { return meshes_; }
  const std::vector<ParticleSystem*>& Particles() const { return particles_; }

  void LateUpdate() override;

 private:
  friend class Camera;
  friend class MeshRenderer;
  friend class ParticleSystem;

  Handle<Surface> surface_;
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshes_;
  std::vector<ParticleSystem*> particles_;
  Lighting lighting_;
  int qualityLevel_ = 2;
  DrawStats stats_;
};

}  // namespace gb
