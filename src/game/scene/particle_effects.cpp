/*
 * Describes the particle effects as plain settings and runs none of them. Each call builds a new
 * value, so a caller can tint or change its own without touching another's. All are short bursts
 * except BonusSparks, which loops until its owner ends it.
 */
#include "game/scene/particle_effects.h"

#include "base/diagnostics.h"
#include "base/files.h"

namespace gb::ParticleEffects {
namespace {

constexpr Color kSparkCore = Color::Hex(0xFFF2B8);
constexpr Color kGold = Color::Hex(0xFFD23C);

// A picture that fails to load is logged and gives null, so the payout effect loses its texture
// but does not stop the game.
TexturePtr LoadCoinPicture() {
  Result<TexturePtr> picture = Texture::Load(AssetPath("sprites/coin.png"), {.mipmaps = true});
  if (!picture) {
    LogError("{}", picture.GetError().message);
    return nullptr;
  }
  return *std::move(picture);
}

}  // namespace

// The palette holds only white and greys, so a tint gives three shades of the object's colour.
ParticleSettings FragmentChips() {
  return {
      .duration = 0.2f,
      .rate = 10,
      .burst = 4,
      .maxParticles = 12,
      .startRadius = {0, 0.015f},
      .spread = 55,
      .speed = {0.9f, 2.3f},
      .gravity = {0, -5, 0},
      .worldSpace = true,
      .lifetime = {0.45f, 0.8f},
      .size = {0.022f, 0.046f},
      .endScale = 0.5f,
      .rotation = {0, 360},
      .spin = {-600, 600},
      .palette = {kWhite, kWhite.Shaded(0.85f), kWhite.Shaded(0.7f)},
      .fadeOut = 0.15f,
      .shape = ParticleShape::Chip,
  };
}

// Starts from FragmentChips, so changes there carry over except for the fields set below. With no
// steady rate only the burst of 3 is left, and the cap of 40 has room for 13 bursts at once.
ParticleSettings BiteChips() {
  ParticleSettings chips = FragmentChips();
  chips.rate = 0;
  chips.burst = 3;
  chips.maxParticles = 40;
  chips.spread = 70;
  chips.size = {0.014f, 0.03f};
  return chips;
}

// Streaks have a direction, hence the alignment to their flight.
ParticleSettings BiteSparks() {
  return {
      .duration = 0.02f,
      .burst = 6,
      .maxParticles = 40,
      .spread = 75,
      .speed = {1.0f, 2.3f},
      .gravity = {0, -4, 0},
      .worldSpace = true,
      .lifetime = {0.2f, 0.42f},
      .size = {0.07f, 0.13f},
      .endScale = 0.3f,
      .alignToVelocity = true,
      .color = Color::Hex(0xFFF080),
      .endColor = Color::Hex(0xFF9A1A),
      .shape = ParticleShape::Streak,
  };
}

// A puff doubles in size as it fades: one of 0.10 ends at 0.20.
ParticleSettings Dust() {
  return {
      .duration = 0.02f,
      .burst = 1,
      .maxParticles = 10,
      .startRadius = {0, 0.03f},
      .spread = 50,
      .speed = {0.15f, 0.35f},
      .drag = 1.5f,
      .worldSpace = true,
      .lifetime = {0.5f, 0.8f},
      .size = {0.07f, 0.10f},
      .endScale = 2,
      .palette = {kWhite.WithAlpha(0.3f)},
      .fadeIn = 0.15f,
      .fadeOut = 0.7f,
  };
}

// At 22 a second and a life of at most 2 seconds, about 44 motes are alive at once, under the cap
// of 60.
ParticleSettings BonusSparks() {
  return {
      .looping = true,
      .rate = 22,
      .maxParticles = 60,
      .startBox = {0.7f, 0.05f, 0.7f},
      .spread = 15,
      .speed = {0.12f, 0.3f},
      .lifetime = {1.2f, 2.0f},
      .size = {0.035f, 0.075f},
      .endScale = 0.3f,
      .rotation = {0, 90},
      .spin = {-60, 60},
      .palette = {kGold, kSparkCore},
      .fadeIn = 0.2f,
      .fadeOut = 0.5f,
      .shape = ParticleShape::Sparkle,
      .additive = true,
  };
}

// The strong drag brakes the quick start, so the twinkles stay near the object.
ParticleSettings SpawnGlow() {
  return {
      .duration = 0.02f,
      .burst = 10,
      .startRadius = {0.05f, 0.1f},
      .speed = {0.5f, 0.9f},
      .drag = 5,
      .lifetime = {0.3f, 0.5f},
      .size = {0.05f, 0.09f},
      .endScale = 0.1f,
      .spin = {-120, 120},
      .palette = {kWhite, kSparkCore},
      .shape = ParticleShape::Sparkle,
  };
}

ParticleSettings CoinBurst() {
  return {
      .duration = 0.02f,
      .burst = 9,
      .maxParticles = 30,
      .startBox = {0.2f, 0, 0.06f},
      .spread = 22,
      .speed = {1.5f, 2.3f},
      .gravity = {0, -6, 0},
      .lifetime = {0.5f, 0.65f},
      .size = {0.055f, 0.075f},
      .endScale = 0.6f,
      .rotation = {-30, 30},
      .spin = {-240, 240},
      .fadeOut = 0.25f,
      .shape = ParticleShape::Disc,
      .texture = LoadCoinPicture(),
  };
}

}  // namespace gb::ParticleEffects
