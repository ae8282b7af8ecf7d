#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/ui.h"
#include "interface/theme/style.h"

// Light and glitter. Particles come from their node's origin, and wait to be played.
namespace gb::theme {

/// Slowly turning rays over a glow, to go behind a reward.
ui::Box& AddRays(ui::NodeRef parent, float side, Color color = kSunlight);
ui::Image& AddGlow(ui::NodeRef parent, std::string name, float side, Color color = kSunlight);

/// Twinkles that rise slowly out of an area, for as long as they play.
ParticleSettings Sparkles(Vec2 area, float perSecond, Color color = kSunlight);
/// One burst of stars that flies about that far.
ParticleSettings StarBurst(float reach, int count, Color color = kSunlight);
/// One widening ring.
ParticleSettings Ripple(float endSide, Color color = kSunlight);
/// One shower of coloured paper.
ParticleSettings Confetti(int count);

/// On a box of its own at that offset from the parent's centre.
ParticleSystem& AddParticles(ui::NodeRef parent, std::string name, ParticleSettings settings,
                             Vec2 offset = {0, 0});

}  // namespace gb::theme
