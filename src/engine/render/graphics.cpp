/*
 * Checks for a window, then has the surface's frame renderer draw the world and keeps the counts
 * it returns. Particles move in `LateUpdate`, apart from drawing, so drawing twice does not
 * advance them twice.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "base/clock.h"
#include "engine/input/display.h"
#include "engine/render/internal/frame_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace gb {

Graphics& Graphics::Current() {
  return World::Current().Get<Graphics>();
}

void Graphics::SetQualityLevel(int level) {
  // `FrameRenderer::QualityOf` uses the level as an array index, so 7 becomes 3 and -1 becomes 0.
  qualityLevel_ = std::clamp(level, 0, kQualityLevels - 1);
}

Result<> Graphics::Draw() {
  if (!surface_) {
    return Error{"There is no window to draw in"};
  }
  const Result<gl::FrameRenderer*> renderer = surface_->Acquire();
  if (!renderer) {
    return renderer.GetError();
  }
  stats_ = (*renderer)->Draw(*this, Display::Current().Size());
  return {};
}

Result<Image> Graphics::Capture() {
  if (const Result<> drawn = Draw(); !drawn) {
    return drawn.GetError();
  }
  return (*surface_->Acquire())->ReadPicture();
}

void Graphics::LateUpdate() {
  for (ParticleSystem* particles : particles_) {
    particles->Advance(Clock::DeltaTime());
  }
}

}  // namespace gb
