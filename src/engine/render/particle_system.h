#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace gb {

class Camera;
class DrawList;

/// The built-in pictures of particles. They are white and share a texture, so they batch.
enum class ParticleShape { Glow, Disc, Ring, Sparkle, Star, Chip, Confetti, Streak };

/// Each particle draws its own value between the two.
struct ParticleRange {
  ParticleRange(float value = 0) : min(value), max(value) {}
  ParticleRange(float low, float high) : min(low), max(high) {}

  float min;
  float max;
};

/// Lengths are in the node's own units and scale with it: metres in the world, canvas units in the
/// interface. Times are seconds and angles degrees.
struct ParticleSettings {
  /// How long one run emits; a looping system runs again and again.
  float duration = 1;
  bool looping = false;
  bool playOnEnable = false;
  /// Particles a second, and particles at once at the start of each run.
  float rate = 0;
  int burst = 0;
  int maxParticles = 200;
  float simulationSpeed = 1;

  /// Particles start anywhere in a box of this size, plus `startRadius` along their direction.
  Vec3 startBox{};
  ParticleRange startRadius;
  /// They fly within `spread` of `direction`; 180 is every way.
  Vec3 direction{0, 1, 0};
  float spread = 180;
  /// Keeps the directions in the xy plane, as the interface wants.
  bool flat = false;
  ParticleRange speed;
  /// Along the world's axes.
  Vec3 gravity{};
  /// The share of its speed that a particle loses in a second, as an exponential rate.
  float drag = 0;
  /// Particles stay where they were emitted instead of moving with the node: trails, debris.
  bool worldSpace = false;

  ParticleRange lifetime = 1;
  /// The width at birth, and what it is multiplied by at death.
  ParticleRange size = 1;
  float endScale = 1;
  ParticleRange rotation;
  ParticleRange spin;
  /// Points the picture's x axis along the flight, in place of `rotation` and `spin`.
  bool alignToVelocity = false;

  Color color{1, 1, 1, 1};
  /// If not empty, each particle takes one of these, times `color`.
  std::vector<Color> palette;
  /// What the colour turns into over a particle's life.
  std::optional<Color> endColor;
  /// The shares of its life that a particle spends fading in and out.
  float fadeIn = 0;
  float fadeOut = 0.3f;

  ParticleShape shape = ParticleShape::Glow;
  /// Replaces `shape`.
  TexturePtr texture;
  bool additive = false;
};

/// Emits and moves little pictures that face the camera. It has its own source of chance, so
/// effects never change what the game's seed produces. Disabling it stops and clears it.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  /// May be changed at any time.
  ParticleSettings& Settings() { return settings_; }
  const ParticleSettings& Settings() const { return settings_; }

  /// Starts a run from its beginning; live particles stay.
  void Play();
  /// Ends the emission; live particles run out.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  /// True from `Play` until `Stop`, or the end of a run that does not loop.
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  /// Adds the live particles as the camera sees them, to a list whose view runs from -1 to 1.
  void Paint(const Camera& camera, float alpha, DrawList& list) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphics;

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
    float radians;
    float spin;
    Color color;
  };

  void Advance(float seconds);
  void Move(float seconds);
  void Emit(int count);
  Vec3 DrawDirection();
  float Draw(ParticleRange range);
  Color ColorNow(const Particle& particle) const;

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::uint32_t chance_;
  bool playing_ = false;
  bool burstDue_ = false;
  float runTime_ = 0;
  float owed_ = 0;
};

}  // namespace gb
