/*
 * Simulates particles on the CPU and draws them as quads that face the camera. `Graphics` holds a
 * pointer to each enabled system; a step in `Advance` moves the live particles and then emits new
 * ones, and `Paint` projects whatever is alive. Positions are in the node's space, or in the
 * world's if `worldSpace` is set, and `Move`, `Emit` and `Paint` must agree on which.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/internal/particle_atlas.h"
#include "engine/scene/node.h"

namespace gb {
namespace {

// The step is odd, so the seeds repeat only after 2^32 systems. They depend on nothing but the
// order of construction.
std::uint32_t NextSeed() {
  static std::uint32_t seed = 0;
  return seed += 0x9E3779B9;
}

// Measures the x axis alone, so an uneven scale counts as if it were x's on every axis.
float ScaleOf(const Mat4& matrix) {
  return glm::length(Vec3(matrix[0]));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), chance_(NextSeed()) {}

void ParticleSystem::Play() {
  playing_ = true;
  burstDue_ = true;
  runTime_ = 0;
}

void ParticleSystem::OnEnable() {
  Graphics::Current().particles_.push_back(this);
  if (settings_.playOnEnable) {
    Play();
  }
}

void ParticleSystem::OnDisable() {
  // The list holds bare pointers, so a system must leave it before it goes away.
  std::erase(Graphics::Current().particles_, this);
  Stop();
  Clear();
}

void ParticleSystem::Advance(float seconds) {
  seconds *= settings_.simulationSpeed;
  // Moving comes before emitting, so new particles are first seen where they were born, at age 0.
  if (!particles_.empty()) {
    Move(seconds);
  }
  if (!playing_) {
    return;
  }
  // The fraction of a particle is carried over to the next step. At a rate of 10 and steps of 0.25
  // s, 2.5 are owed: 2 are emitted and 0.5 is kept, which makes 3 the next time.
  owed_ += settings_.rate * seconds;
  const int steady = static_cast<int>(owed_);
  owed_ -= static_cast<float>(steady);
  Emit(steady + (std::exchange(burstDue_, false) ? settings_.burst : 0));
  runTime_ += seconds;
  if (runTime_ >= settings_.duration) {
    settings_.looping ? Play() : Stop();
  }
}

void ParticleSystem::Move(float seconds) {
  const Node& node = GetNode();
  // Gravity points along the world's axes. Particles in node space need it turned into the node's
  // axes, and get the scale when painted; those in world space need the scale here.
  const Vec3 gravity = settings_.worldSpace ? settings_.gravity * ScaleOf(node.LocalToWorld())
                                            : glm::conjugate(node.Rotation()) * settings_.gravity;
  // Exponential, so the loss does not depend on the step: two half steps keep the same share as a
  // whole one. A drag of 1 keeps about 37% after a second.
  const float speedKept = std::exp(-settings_.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * speedKept;
    particle.position += particle.velocity * seconds;
    particle.radians += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifetime; });
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the limit are dropped, not emitted later.
  count = std::min(count, settings_.maxParticles - ParticleCount());
  if (count <= 0) {
    return;
  }
  const Mat4 space = settings_.worldSpace ? GetNode().LocalToWorld() : Mat4(1);
  const std::vector<Color>& palette = settings_.palette;
  for (int i = 0; i < count; ++i) {
    const Vec3 direction = DrawDirection();
    const Vec3 inBox{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    const Vec3 start = inBox * settings_.startBox + direction * Draw(settings_.startRadius);
    // An empty palette gives 0, which is not below its size, so the particle takes white. With 3
    // colours, a draw of 2.4 picks the last.
    const auto pick = static_cast<size_t>(Draw({0, static_cast<float>(palette.size())}));
    // The braces evaluate the draws from top to bottom, so reordering the fields changes which
    // particle gets which values. The lifetime is kept above 0 because ages are divided by it.
    particles_.push_back({
        .position = space * Vec4(start, 1),
        .velocity = space * Vec4(direction * Draw(settings_.speed), 0),
        .age = 0,
        .lifetime = std::max(Draw(settings_.lifetime), 1e-3f),
        .size = Draw(settings_.size) * ScaleOf(space),
        .radians = glm::radians(Draw(settings_.rotation)),
        .spin = glm::radians(Draw(settings_.spin)),
        .color = settings_.color * (pick < palette.size() ? palette[pick] : kWhite),
    });
  }
}

Vec3 ParticleSystem::DrawDirection() {
  const Vec3 axis = DirectionOf(settings_.direction);
  if (settings_.flat) {
    return AngleAxis(Draw({-settings_.spread, settings_.spread}), kForward) * axis;
  }
  // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the sphere's
  // cap instead of crowding them at the axis. A spread of 180 draws from -1 to 1, the whole
  // sphere.
  const float along = Draw({std::cos(glm::radians(settings_.spread)), 1});
  // The cross product vanishes for parallel vectors, so an axis close to x is crossed with another
  // one.
  const Vec3 side = DirectionOf(glm::cross(axis, std::abs(axis.x) < 0.9f ? kRight : kUp));
  const Vec3 around = glm::angleAxis(Draw({0, 2 * kPi}), axis) * side;
  // Rounding could push the difference just below 0, where the root would be NaN.
  return axis * along + around * std::sqrt(Clamp01(1 - along * along));
}

float ParticleSystem::Draw(ParticleRange range) {
  chance_ = chance_ * 1664525 + 1013904223;
  // The low bits of such a generator are its least random, so they are dropped. The 24 that remain
  // fit a float exactly and keep the fraction below 1.
  return LerpUnclamped(range.min, range.max, static_cast<float>(chance_ >> 8) / (1 << 24));
}

Color ParticleSystem::ColorNow(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  Color color = Lerp(particle.color, settings_.endColor.value_or(particle.color), life);
  // A fade of 0 never passes its test, so nothing is divided by 0. With `fadeOut` at 0.3, a
  // particle at 0.85 of its life has half its alpha left.
  if (life < settings_.fadeIn) {
    color.a *= life / settings_.fadeIn;
  }
  if (1 - life < settings_.fadeOut) {
    color.a *= (1 - life) / settings_.fadeOut;
  }
  return color;
}

void ParticleSystem::Paint(const Camera& camera, float alpha, DrawList& list) const {
  if (particles_.empty()) {
    return;
  }
  const Mat4 space = settings_.worldSpace ? Mat4(1) : GetNode().LocalToWorld();
  const Mat4 toView = camera.ViewMatrix() * space;
  const Mat4 projection = camera.ProjectionMatrix();
  // Turns lengths in the particles' space into clip units. World-space sizes were scaled at birth,
  // and there the scale is 1.
  const Vec2 zoom = Vec2(projection[0][0], projection[1][1]) * ScaleOf(space);
  Texture* texture = settings_.texture ? settings_.texture.get() : &ParticleAtlas();
  const Rect cell = settings_.texture ? Rect{{0, 0}, {1, 1}} : ParticleAtlasCell(settings_.shape);

  for (const Particle& particle : particles_) {
    const Vec4 center = projection * (toView * Vec4(particle.position, 1));
    // Drops centres beyond the near or far plane, and with them every `w` that is not positive, so
    // the divisions below hold.
    if (std::abs(center.z) >= center.w) {
      continue;
    }
    const Vec2 flight = toView * Vec4(particle.velocity, 0);
    const float radians =
        settings_.alignToVelocity ? std::atan2(flight.y, flight.x) : particle.radians;
    const float size =
        particle.size * Lerp(1.0f, settings_.endScale, particle.age / particle.lifetime);
    const Vec2 right = Vec2(std::cos(radians), std::sin(radians)) * size;
    const Vec2 up(-right.y, right.x);
    const Color color = ColorNow(particle);
    const Color32 faded = Color32::From(color.WithAlpha(color.a * alpha));
    const auto corner = [&](float u, float v) {
      // The corners are offset after projection, which keeps the quad facing the camera; dividing
      // by `w` then shrinks it with distance. `v` runs downwards, hence the flipped sign.
      const Vec2 offset = (right * (u - 0.5f) + up * (0.5f - v)) * zoom;
      return FlatVertex{(Vec2(center) + offset) / center.w, cell.At({u, v}), faded,
                        center.z / center.w};
    };
    list.AddQuad(texture, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                 settings_.additive ? Blend::Additive : Blend::Normal);
  }
}

}  // namespace gb
