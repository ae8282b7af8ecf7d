/*
 * Supplies the decorative light effects: two image builders, and recipes that return plain
 * particle settings. A recipe shows nothing by itself; AddParticles turns it into a system on its
 * own node.
 */
#include "interface/theme/effects.h"

#include "interface/widgets/rays_animation.h"

namespace gb::theme {

ui::Box& AddRays(ui::NodeRef parent, float side, Color color) {
  auto& box = ui::AddBox(parent, "rays").Size(side);
  // The glow is smaller and fainter than the rays: with a side of 500 and an opaque colour it is
  // 400 wide at 0.8 alpha.
  AddGlow(box, "glow", side * 0.8f, color.WithAlpha(color.a * 0.8f));
  ui::AddImage(box, "rayContainer", "rays").Tint(color).Stretch().With<RaysAnimation>(14.0f);
  return box;
}

ui::Image& AddGlow(ui::NodeRef parent, std::string name, float side, Color color) {
  return ui::AddImage(parent, std::move(name), "glow").Tint(color).Size(side);
}

ParticleSettings Sparkles(Vec2 area, float perSecond, Color color) {
  return {.looping = true,
          .rate = perSecond,
          .startBox = {area, 0},
          .spread = 35,
          .flat = true,
          .speed = {15, 60},
          .lifetime = {0.7f, 1.4f},
          .size = {26, 58},
          .endScale = 0.4f,
          .spin = {-60, 60},
          .color = color,
          .fadeIn = 0.25f,
          .fadeOut = 0.4f,
          .shape = ParticleShape::Sparkle};
}

ParticleSettings StarBurst(float reach, int count, Color color) {
  constexpr float kDrag = 5;
  // If drag slows a star in proportion to its speed, its path tends to speed divided by drag,
  // which is why the reach is multiplied by the drag. A reach of 200 gives speeds of 500 to 1000
  // and sizes of 36 to 62.
  return {.duration = 0.1f,
          .burst = count,
          .flat = true,
          .speed = {reach * kDrag * 0.5f, reach * kDrag},
          .drag = kDrag,
          .lifetime = {0.3f, 0.5f},
          .size = {20 + reach * 0.08f, 30 + reach * 0.16f},
          .endScale = 0.3f,
          .rotation = {0, 360},
          .spin = {-200, 200},
          .color = color,
          .shape = ParticleShape::Star};
}

ParticleSettings Ripple(float endSide, Color color) {
  constexpr float kGrowth = 2.4f;
  // Starts at the end size divided by the growth, so an end side of 240 begins at 100 and widens
  // to 240.
  return {.duration = 0.1f,
          .burst = 1,
          .lifetime = 0.4f,
          .size = endSide / kGrowth,
          .endScale = kGrowth,
          .color = color.WithAlpha(0.6f),
          .fadeOut = 0.9f,
          .shape = ParticleShape::Ring};
}

ParticleSettings Confetti(int count) {
  return {.duration = 0.1f,
          .burst = count,
          .spread = 70,
          .flat = true,
          .speed = {700, 1900},
          .gravity = {0, -1100, 0},
          .drag = 1.8f,
          .lifetime = {1.4f, 2.2f},
          .size = {26, 44},
          .rotation = {0, 360},
          .spin = {-420, 420},
          .palette = {kYellow.top, kRed.top, kGreen.top, kBlue.top, kViolet.top, kWhite},
          .shape = ParticleShape::Confetti};
}

ParticleSystem& AddParticles(ui::NodeRef parent, std::string name, ParticleSettings settings,
                             Vec2 offset) {
  // The box has no size, so the offset alone decides where the particles start.
  return ui::AddBox(parent, std::move(name))
      .Size(0)
      .At(offset.x, offset.y)
      .With<ParticleSystem>(std::move(settings));
}

}  // namespace gb::theme
