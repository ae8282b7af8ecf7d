/*
 * Draws a frame camera by camera, those with a target texture first, then those of the display
 * from back to front. For each camera the world's meshes and particles go into a scene buffer with
 * depth, which is merged into the stage's picture; the painters' flat triangles and renderers then
 * go over it in their order. `meshes_`, `particles_`, `queue_` and `scratch_` are shared working
 * storage that each step refills, so their contents hold only until the next use. The display's
 * picture stays in `display_`, from which `Present` and `ReadPicture` take it.
 */
#include "engine/render/internal/frame_renderer.h"

#include <sched.h>

#include <algorithm>
#include <array>

#include "base/diagnostics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/internal/texture_copy.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace gb::gl {
namespace {

// A painter's meshes are seen from the front, so their light comes from there.
constexpr Lighting kPaintedLight{.keyDirection{-0.6f, 0.6f, -0.53f}};

// Smooth edges more than double a software driver's work. With fewer cores than this, that costs
// the frame rate, so only the highest quality level pays it.
constexpr int kCoresToSmoothInSoftware = 4;

int UsableCores() {
  cpu_set_t cores;
  // Counts the cores this process may run on, not those installed. If the question fails, the
  // large `CPU_SETSIZE` makes the machine count as fast enough.
  return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : CPU_SETSIZE;
}

PixelRect WholeOf(const Target& target) {
  return {0, 0, target.Size().x, target.Size().y};
}

/// The pixels under a part of a picture that runs from -1 to 1.
PixelRect PixelsUnder(const Rect& part, const Target& target) {
  if (part.IsEmpty()) {
    return {};
  }
  const Vec2 half = Vec2(target.Size()) * 0.5f;
  // Rounded outwards so that partly covered pixels are included. On a picture 800 wide, -0.5 to
  // 0.5 becomes pixels 200 to 600.
  const IVec2 low(glm::floor((part.min + 1.0f) * half));
  const IVec2 high(glm::ceil((part.max + 1.0f) * half));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Including(Rect bounds, const DrawList& list) {
  for (const FlatVertex& vertex : list.Vertices()) {
    // The list's vertices already run from -1 to 1; clamping keeps a particle beyond the edge from
    // stretching the area past the picture.
    const Vec2 point = glm::clamp(vertex.position, -1.0f, 1.0f);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

void Clear(Color color, GLbitfield buffers) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(buffers);
}

bool IsBelowPainter(const Node* node, std::span<const Node* const> painters) {
  // Climbs from the node itself to the root, so a node that carries a painter counts as well.
  // Running out of parents means there is none.
  while (node && std::ranges::find(painters, node) == painters.end()) {
    node = node->Parent();
  }
  return node != nullptr;
}

std::vector<const Node*> PainterNodes(const Graphics& graphics) {
  std::vector<const Node*> nodes;
  for (const Camera* camera : graphics.Cameras()) {
    for (const Handle<Painter>& painter : camera->Painters()) {
      // Disabled painters count too, so their meshes do not turn up in the world while the painter
      // is off.
      if (painter) {
        nodes.push_back(&painter->GetNode());
      }
    }
  }
  return nodes;
}

bool CoversDisplay(const Camera* camera) {
  return !camera->Target() && std::ranges::any_of(camera->Painters(), [](Painter* painter) {
    return painter && painter->IsActiveAndEnabled() && painter->CoversPicture();
  });
}

/// The cameras are in drawing order.
void DropHiddenCameras(std::vector<Camera*>& cameras) {
  const auto front = std::find_if(cameras.rbegin(), cameras.rend(), CoversDisplay);
  if (front != cameras.rend()) {
    const auto first =
        std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->Target(); });
    // With cameras T (to a texture), A, B, C and B covering the display, `front.base()` points at
    // C and the step back at B, so only A goes. T stays, because its texture may still be needed.
    cameras.erase(first, std::prev(front.base()));
  }
}

}  // namespace

FrameRenderer::FrameRenderer() {
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples_);
  // For premultiplied colours. The passes rely on this setting, so whoever changes it has to put
  // it back, as `DrawWorld` does.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

DrawStats FrameRenderer::Draw(const Graphics& graphics, IVec2 size) {
  context_.stats = {};
  quality_ = QualityOf(graphics.QualityLevel());
  std::vector<Camera*> cameras = graphics.Cameras();
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
    // False sorts before true, so cameras with a target come first and their textures are ready
    // for the display's cameras. The stable sort keeps equal orders as they were enabled.
    return std::pair(camera->Target() == nullptr, camera->Order());
  });

  DropHiddenCameras(cameras);

  bool covered = false;
  const auto cover = [&](bool hasBackground) {
    display_.picture.Bind({.size = size});
    // Only the first call may clear, or a later camera would wipe out the earlier ones. A camera
    // with a background needs no clear here, since `DrawWorld` does its own.
    if (!std::exchange(covered, true) && !hasBackground) {
      Clear(kBarColor, GL_COLOR_BUFFER_BIT);
    }
  };
  for (const Camera* camera : cameras) {
    if (camera->Target()) {
      DrawToTexture(graphics, *camera);
    } else {
      cover(camera->Background().has_value());
      DrawCamera(graphics, *camera, display_);
    }
  }
  // Without any display camera this still gives the picture its size and clears the last frame
  // from it.
  cover(false);
  return context_.stats;
}

void FrameRenderer::Present(IVec2 origin) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Clear(kBarColor, GL_COLOR_BUFFER_BIT);
  // Only the read side changes; the window stays bound for drawing, so the blit goes into it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, display_.picture.Framebuffer());
  const IVec2 size = display_.picture.Size();
  glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image FrameRenderer::ReadPicture() {
  display_.picture.Bind();
  Image image(display_.picture.Size().x, display_.picture.Size().y);
  glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
               image.Pixels().data());
  // OpenGL delivers the bottom row first and `Image` wants the top one first, so rows are swapped
  // from both ends. A middle row stays put.
  for (int top = 0, bottom = image.Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.At(0, top), &image.At(0, top + 1), &image.At(0, bottom));
  }
  // The alpha left over from blending says nothing about the finished picture, which is opaque.
  for (Color32& pixel : image.Pixels()) {
    pixel.a = 255;
  }
  return image;
}

void FrameRenderer::Finish() {
  glFinish();
}

FrameRenderer::Quality FrameRenderer::QualityOf(int level) const {
  static constexpr std::array<Quality, Graphics::kQualityLevels> kLevels{
      {{0, 0}, {128, 0}, {128, 4}, {256, 8}}};
  const Quality& wanted = kLevels[static_cast<size_t>(level)];
  // With two usable cores and a software driver, level 2 keeps its shadow but gets 0 samples
  // instead of 4. Level 3 is exempt and is bounded only by the driver's own maximum.
  const bool tooSlow = context_.IsSoftware() && level < Graphics::kQualityLevels - 1 &&
                       UsableCores() < kCoresToSmoothInSoftware;
  return {wanted.shadowSize, tooSlow ? 0 : std::min(wanted.samples, mostSamples_)};
}

void FrameRenderer::DrawCamera(const Graphics& graphics, const Camera& camera, Stage& stage) {
  Collect(graphics, camera);
  // With nothing to show, the scene buffer is not even bound, which spares a camera that has only
  // painters the clearing and merging.
  if (camera.Background() || !meshes_.empty() || !particles_.empty()) {
    DrawWorld(camera, graphics.Light(), stage);
  }
  DrawPainters(camera, stage);
}

void FrameRenderer::DrawToTexture(const Graphics& graphics, const Camera& camera) {
  const IVec2 size = camera.PixelSize();
  offscreen_.picture.Bind({.size = size});
  Clear(kClear, GL_COLOR_BUFFER_BIT);
  DrawCamera(graphics, camera, offscreen_);

  Texture& texture = *camera.Target();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textureFramebuffer_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         TextureCopy::Bind(texture), 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen_.picture.Framebuffer());
  // Textures have their top row first.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // The blit fills only the largest level, so the smaller ones have to be made anew from it each
  // time.
  if (texture.Options().mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

void FrameRenderer::Collect(const Graphics& graphics, const Camera& camera) {
  const std::vector<const Node*> painters = PainterNodes(graphics);
  const auto isSeen = [&](const Renderer* renderer) {
    const Node& node = renderer->GetNode();
    // Bit n of the mask stands for layer n: mask 8 shifted by layer 3 leaves 1, so the node is
    // seen. What is below a painter is left for that painter to add.
    return (camera.LayerMask() >> node.Layer() & 1) != 0 && !IsBelowPainter(&node, painters);
  };
  meshes_.clear();
  particles_.clear();
  std::ranges::copy_if(graphics.Meshes(), std::back_inserter(meshes_), isSeen);
  for (const ParticleSystem* particles : graphics.Particles()) {
    if (particles->ParticleCount() > 0 && isSeen(particles)) {
      particles_.push_back(particles);
    }
  }
}

void FrameRenderer::DrawWorld(const Camera& camera, const Lighting& light, Stage& stage) {
  // Moves backdrops to the end and returns that tail. Without a background the tail is empty, and
  // backdrops are drawn with the scene like other meshes.
  const auto backdrops = std::ranges::stable_partition(meshes_, [&](const MeshRenderer* mesh) {
    return !camera.Background() || !mesh->GetMaterial()->backdrop;
  });
  queue_.Build({meshes_.begin(), backdrops.begin()},
               camera.ProjectionMatrix() * camera.ViewMatrix());
  std::optional<ShadowMap> shadow;
  if (quality_.shadowSize > 0) {
    shadow = shadowPass_.Draw(queue_.Draws(), light, quality_.shadowSize);
  }
  BeginScene(stage, WholeOf(stage.picture));
  meshPass_.Draw(queue_.Draws(), camera, light, shadow);
  glEnable(GL_DEPTH_TEST);
  // Particles are hidden by nearer meshes but do not hide each other. The mask has to be restored
  // below, because `glClear` obeys it and the next scene would keep old depths.
  glDepthMask(GL_FALSE);
  DrawParticles(camera, 1);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);

  // `scratch_` still holds the particles just drawn and `queue_` the scene's meshes. This has to
  // be read before the steps below refill both.
  const PixelRect used = PixelsUnder(Including(queue_.Bounds(), scratch_), stage.picture);
  if (!camera.Background()) {
    BlendSceneOverPicture(stage, used, 1);
    return;
  }
  stage.picture.Bind();
  Clear(kClear, GL_COLOR_BUFFER_BIT);
  stage.scene.CopyTo(stage.picture, used);

  // Slid under the finished scene, the background is spared the scene's samples.
  glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
  // The blend function now lets in only what the picture's alpha leaves free: where the scene
  // covers 0.25, a backdrop adds 0.75 of its colour. So the order runs from front to back,
  // backdrops before the gradient.
  queue_.Build(backdrops, camera.ProjectionMatrix() * camera.ViewMatrix());
  meshPass_.Draw(queue_.Draws(), camera, light, std::nullopt);
  DrawBackground(*camera.Background());
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void FrameRenderer::DrawPainters(const Camera& camera, Stage& stage) {
  painted_.Reset(stage.picture.Size());
  for (const Handle<Painter>& painter : camera.Painters()) {
    if (painter && painter->IsActiveAndEnabled()) {
      RunLogged([&] { painter->Paint(camera, painted_); });
    }
  }
  // One upload serves the whole loop. Painted renderers draw through `scratchPass_` in between, so
  // this geometry stays in place.
  paintedPass_.Upload(painted_);
  // `Collect` left the world's renderers here; from now on these lists gather the current run of
  // painted ones.
  meshes_.clear();
  particles_.clear();

  const std::vector<DrawList::Command>& commands = painted_.Commands();
  for (auto command = commands.begin(); command != commands.end(); ++command) {
    if (!command->renderer) {
      paintedPass_.Draw(*command);
      continue;
    }
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(command->renderer)) {
      meshes_.push_back(mesh);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(command->renderer)) {
      particles_.push_back(particles);
    }
    // A run ends at the last command, at flat triangles or where the alpha changes. Renderers with
    // alphas 1, 1 and 0.5 make two runs, so each can be faded as a whole.
    const auto next = command + 1;
    if (next == commands.end() || !next->renderer ||
        next->rendererAlpha != command->rendererAlpha) {
      DrawPaintedRenderers(camera, command->rendererAlpha, stage);
    }
  }
}

void FrameRenderer::DrawPaintedRenderers(const Camera& camera, float alpha, Stage& stage) {
  queue_.Build(meshes_, camera.ProjectionMatrix() * camera.ViewMatrix());
  if (!queue_.Draws().empty()) {
    const PixelRect area = PixelsUnder(queue_.Bounds(), stage.picture);
    BeginScene(stage, area);
    meshPass_.Draw(queue_.Draws(), camera, kPaintedLight, std::nullopt);
    // The meshes are merged as one finished picture, so a fading mesh does not show those behind
    // it. This also binds the stage's picture again, which the particles and the next flat command
    // draw into.
    BlendSceneOverPicture(stage, area, alpha);
  }
  DrawParticles(camera, alpha);
  meshes_.clear();
  particles_.clear();
}

void FrameRenderer::DrawBackground(const BackgroundGradient& gradient) {
  DrawList& list = EmptyScratchList();
  const auto addBand = [&list](float from, Color lower, float to, Color upper) {
    const Color32 low = Color32::From(lower);
    const Color32 high = Color32::From(upper);
    list.AddQuad(nullptr, std::array<FlatVertex, 4>{{{{-1, from * 2 - 1}, {}, low},
                                                     {{1, from * 2 - 1}, {}, low},
                                                     {{1, to * 2 - 1}, {}, high},
                                                     {{-1, to * 2 - 1}, {}, high}}});
  };
  // Three bands from bottom to top, with stops counted from 0 to 1. Stops at 0.3 and 0.7 give
  // plain bottom colour from y = -1 to -0.4, a blend up to 0.4 and plain top colour above.
  addBand(0, gradient.bottom, gradient.bottomStop, gradient.bottom);
  addBand(gradient.bottomStop, gradient.bottom, gradient.topStop, gradient.top);
  addBand(gradient.topStop, gradient.top, 1, gradient.top);
  // `DrawAll` would switch blending off for solid colours and paint over the scene that is already
  // in the picture.
  scratchPass_.DrawBlended(list);
}

void FrameRenderer::DrawParticles(const Camera& camera, float alpha) {
  DrawList& list = EmptyScratchList();
  for (const ParticleSystem* particles : particles_) {
    particles->Paint(camera, alpha, list);
  }
  // The systems share one list, so neighbours with the same texture become one draw call. The list
  // stays in `scratch_`, where `DrawWorld` reads its extent.
  scratchPass_.DrawAll(list);
}

void FrameRenderer::BeginScene(Stage& stage, const PixelRect& area) {
  stage.scene.Bind({.size = stage.picture.Size(), .depth = true, .samples = quality_.samples});
  // The scissor limits just the clear. Outside `area` the buffer keeps old pixels, so callers must
  // not take more than that area from it.
  SetEnabled(GL_SCISSOR_TEST, area != WholeOf(stage.scene));
  glScissor(area.x, area.y, area.width, area.height);
  Clear(kClear, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void FrameRenderer::BlendSceneOverPicture(Stage& stage, const PixelRect& area, float alpha) {
  GLuint texture = stage.scene.ColorTexture();
  // A multisampled buffer cannot be sampled like a plain texture, so its samples are first merged
  // into `layer`.
  if (quality_.samples > 0) {
    stage.layer.Bind({.size = stage.picture.Size()});
    stage.scene.CopyTo(stage.layer, area);
    texture = stage.layer.ColorTexture();
  }
  const Rect pixels = Rect::FromSize(Vec2(area.x, area.y), Vec2(area.width, area.height));
  const Vec2 size = stage.picture.Size();
  const auto corner = [&](float x, float y) {
    // Each pixel lands where it came from: an area from 200 to 600 of 800 has uv 0.25 to 0.75 and
    // positions -0.5 to 0.5.
    const Vec2 uv = pixels.At({x, y}) / size;
    // `AddQuad` premultiplies this white, so an alpha of 0.5 halves the scene's colour and its
    // alpha alike, as a premultiplied picture needs.
    return FlatVertex{uv * 2.0f - 1.0f, uv, Color32::From(kWhite.WithAlpha(alpha))};
  };
  DrawList& list = EmptyScratchList();
  list.AddQuad(nullptr, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
  stage.picture.Bind();
  scratchPass_.Upload(list);
  scratchPass_.Draw(list.Commands().front(), texture);
}

DrawList& FrameRenderer::EmptyScratchList() {
  scratch_.Reset({2, 2});
  // With this view the centre is 0 and the scale 1, so positions already between -1 and 1 pass
  // through unchanged.
  scratch_.SetView({-1, -1}, {1, 1});
  return scratch_;
}

}  // namespace gb::gl
