#pragma once

#include <span>
#include <vector>

#include "engine/render/internal/flat_pass.h"
#include "engine/render/internal/mesh_pass.h"

namespace gb {
class Graphics;
class ParticleSystem;
struct BackgroundGradient;
}  // namespace gb

namespace gb::gl {

/// Draws whole frames. It lives as long as the OpenGL context that was current when it was made.
/// Between passes, depth testing, culling and the scissor are off and blending is premultiplied.
class FrameRenderer {
 public:
  static constexpr Color kBarColor = Color::Hex(0x10152B);

  /// Throws if the driver refuses a shader.
  FrameRenderer();

  /// Draws every camera, into its texture or into a picture of this size.
  DrawStats Draw(const Graphics& graphics, IVec2 size);
  /// Copies the picture to the window, with its bottom left corner at `origin`.
  void Present(IVec2 origin);
  Image ReadPicture();
  /// Waits until the driver has drawn everything.
  void Finish();

 private:
  /// The targets for pictures of one size.
  struct Stage {
    Target picture;
    /// Where meshes are drawn: with depth, and with several samples to a pixel for smooth edges.
    Target scene;
    /// Meshes on their way from there to being blended over the picture.
    Target layer;
  };

  struct Quality {
    int shadowSize = 0;
    int samples = 0;
  };

  Quality QualityOf(int level) const;
  void DrawCamera(const Graphics& graphics, const Camera& camera, Stage& stage);
  void DrawToTexture(const Graphics& graphics, const Camera& camera);
  void Collect(const Graphics& graphics, const Camera& camera);
  void DrawWorld(const Camera& camera, const Lighting& light, Stage& stage);
  void DrawPainters(const Camera& camera, Stage& stage);
  void DrawPaintedRenderers(const Camera& camera, float alpha, Stage& stage);
  void DrawBackground(const BackgroundGradient& gradient);
  void DrawParticles(const Camera& camera, float alpha);
  void BeginScene(Stage& stage, const PixelRect& area);
  void BlendSceneOverPicture(Stage& stage, const PixelRect& area, float alpha);
  DrawList& EmptyScratchList();

  Context context_;
  int mostSamples_ = 0;
  Quality quality_;
  Stage display_;
  Stage offscreen_;
  Name textureFramebuffer_{glGenFramebuffers, glDeleteFramebuffers};

  MeshQueue queue_;
  ShadowPass shadowPass_;
  MeshPass meshPass_;
  FlatPass paintedPass_;
  DrawList painted_;
  /// For the engine's own quads, which come between the painters'.
  FlatPass scratchPass_;
  DrawList scratch_;

  /// The renderers to draw next.
  std::vector<const MeshRenderer*> meshes_;
  std::vector<const ParticleSystem*> particles_;
};

}  // namespace gb::gl
