/*
 * Helpers for scroll views, particles, images, text and nodes, and tests of how many corners of a
 * box lie on a screen or within another box. They keep no state of their own and act on what they
 * are given.
 */
#include "interface/widgets/extensions.h"

#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/text/letter_case.h"
#include "engine/ui/ui.h"

namespace gb::ReviviZi::Extensions {

void CenterScrollOnItem(ui::ScrollView& scroll, const ui::Box& mask, const ui::Box& item) {
  constexpr float kShareOfItem = 0.3f;
  const Vec3 world = item.GetNode().Parent()->TransformPoint({item.AnchoredPosition(), 0});
  const Vec2 place =
      Vec2(scroll.Content().GetNode().InverseTransformPoint(world)) + kShareOfItem * item.Size();
  const Vec2 content = scroll.Content().Size();
  const Vec2 halfMask = mask.Size() / 2.0f;
  const Vec2 travel = content - halfMask;

  Vec2 position = scroll.NormalizedPosition();
  // Both divisors must be nonzero; otherwise the axis keeps its present position.
  if (content.x != 0 && travel.x != 0) {
    const float x = Clamp01(place.x / travel.x);
    position.x = Clamp01(x - halfMask.x / content.x * (1 - x));
  }
  if (content.y != 0 && travel.y != 0) {
    // Places run downwards as negative numbers while position 1 is the top, hence the two changes
    // of sign.
    const float y = 1 - Clamp01(-place.y / travel.y);
    position.y = Clamp01(y + halfMask.y / content.y * y);
  }
  scroll.SetNormalizedPosition(position);
}

void ParticlePlayWithSetSimulationSpeed(ParticleSystem& particles, float simulationSpeed) {
  // Particles that are already playing keep their old speed.
  if (!particles.IsPlaying()) {
    particles.Settings().looping = true;
    particles.Settings().simulationSpeed = simulationSpeed;
    particles.Play();
  }
}

void ParticleStopWithQuickFade(ParticleSystem& particles, float simulationSpeedEnd) {
  if (particles.IsPlaying()) {
    particles.Settings().looping = false;
    particles.Settings().simulationSpeed = simulationSpeedEnd;
    particles.Stop();
  }
}

void SetImageAlpha(ui::Image* image, float alpha) {
  if (image) {
    image->SetAlpha(alpha);
  }
}

std::string SplitCamelCase(std::string_view text) {
  const std::u32string letters = DecodeUtf8(text);
  const auto isLower = [&](std::size_t i) { return i < letters.size() && IsLowerCase(letters[i]); };
  std::string words;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // A space goes before a letter that is not lower case if a neighbour is, so "HTTPServer" gives
    // "HTTP Server" and "Level12" gives "Level 12".
    if (i > 0 && !isLower(i) && (isLower(i - 1) || isLower(i + 1))) {
      words += ' ';
    }
    AppendUtf8(words, letters[i]);
  }
  return words;
}

void ClearTransformChildren(Node& node) {
  for (const auto& child : node.Children()) {
    child->Destroy();
  }
}

bool RandomBoolean() {
  return Random::Range(0, 2) == 1;
}

}  // namespace gb::ReviviZi::Extensions

namespace gb::ReviviZi::RendererExtensions {

int CountCornersVisibleFrom(const ui::Box& box, const Camera& camera) {
  const Rect screen{{0, 0}, camera.PixelSize()};
  return std::ranges::count_if(box.WorldCorners(), [&](Vec3 corner) {
    return screen.Contains(camera.WorldToScreen(corner));
  });
}

// Corners are compared in the target's own space, so its rotation and scale count too.
int CountCornersVisibleIn(const ui::Box& box, const ui::Box& target) {
  return std::ranges::count_if(box.WorldCorners(), [&](Vec3 corner) {
    return target.LocalRect().Contains(target.GetNode().InverseTransformPoint(corner));
  });
}

void SetLayer(int layer, Node& node) {
  node.SetLayerRecursively(layer);
}

}  // namespace gb::ReviviZi::RendererExtensions
