/*
 * Builds tweens from functions that read and write a value. `NewTween` wraps a function that reads
 * the start when the tween begins and returns the motion to show from then on. Punch and shake
 * work out their offsets when they are called and share `TweenOffsets`, while a path is turned
 * into short straight pieces only when it begins. Both end up as a `Polyline`, which turns
 * progress into a point.
 */
#include "engine/tween/motion.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_system.h"

namespace gb {
namespace {

// Runs `begin_` anew after each `Rebase`, so an incremental loop starts from the value that it
// finds.
class MotionTween final : public Tween {
 public:
  MotionTween(Lifetime owner, float seconds, std::function<Motion()> begin)
      : Tween(std::move(owner), seconds, Ease::OutQuad), begin_(std::move(begin)) {}

 private:
  void Begin() override { motion_ = begin_(); }
  void Show(float progress, Playback /*playback*/) override { motion_(progress); }

  std::function<Motion()> begin_;
  Motion motion_;
};

/// Points, and how far into the whole each is reached.
class Polyline {
 public:
  explicit Polyline(Vec3 first) : points_{first}, marks_{0} {}

  void Add(Vec3 point, float length) {
    points_.push_back(point);
    marks_.push_back(marks_.back() + length);
  }

  Vec3 Last() const { return points_.back(); }

  Vec3 At(float progress, Ease easeOfPiece) const {
    const float mark = Clamp01(progress) * marks_.back();
    // The first mark beyond `mark`, so pieces of no length are passed over and the two marks below
    // always differ. With marks 0, 1 and 3, a progress of 0.5 gives 1.5, a quarter into the second
    // piece.
    const auto next = std::ranges::upper_bound(marks_, mark) - marks_.begin();
    if (next == std::ssize(marks_)) {
      return Last();
    }
    const float along = InverseLerp(marks_[next - 1], marks_[next], mark);
    return Lerp(points_[next - 1], points_[next], Evaluate(easeOfPiece, along));
  }

 private:
  std::vector<Vec3> points_;
  std::vector<float> marks_;
};

// `glm::mod` rounds down, so negative angles wrap as well: 270 becomes -90 and -190 becomes 170,
// while 180 itself becomes -180.
Vec3 WithinHalfTurn(Vec3 degrees) {
  return glm::mod(degrees + 180.0f, 360.0f) - 180.0f;
}

// At least 2, one to go out and one to come back: the callers make one offset fewer than this, and
// `TweenOffsets` adds the way home.
int CountSwings(int vibrato, float seconds) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

/// Each swing takes longer than the one before, as the energy runs out.
Tween& TweenOffsets(Tweenable<Vec3> target, const std::vector<Vec3>& offsets, float seconds,
                    Ease easeOfSwing, bool snapping) {
  Polyline swings(Vec3(0));
  float length = 0;
  for (const Vec3& offset : offsets) {
    // The lengths are 1, 2, 3 and so on: two offsets and the return take 1/6, 2/6 and 3/6 of the
    // time.
    swings.Add(offset, ++length);
  }
  swings.Add(Vec3(0), ++length);
  const auto begin = [=] {
    return [=, start = target.get()](float progress) {
      const Vec3 offset = swings.At(progress, easeOfSwing);
      // Rounds the offset and not the sum, so a start between whole numbers is kept.
      target.set(start + (snapping ? glm::round(offset) : offset));
    };
  };
  return NewTween(target.owner, seconds, begin).SetEase(Ease::Linear);
}

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 linear = to - before;
  const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vec3 cube = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (linear + t * (square + t * cube));
}

// The first and last points stand in for the neighbours that the ends lack. Each mark grows by the
// distance covered, which gives the even speed. `points` must not be empty.
Polyline CurveThrough(const std::vector<Vec3>& points, int resolution) {
  const auto at = [&](std::ptrdiff_t i) {
    return points[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1)];
  };
  Polyline curve(points.front());
  for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
    for (int piece = 1; piece <= resolution; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(resolution);
      const Vec3 point = CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
      curve.Add(point, glm::distance(curve.Last(), point));
    }
  }
  return curve;
}

}  // namespace

// The functions hold the node by reference, so they may be called only while it lives; the tween
// checks its owner before it begins or shows.
Tweenable<Vec3> PositionOf(Node& node) {
  return {node, [&node] { return node.Position(); }, [&node](Vec3 to) { node.SetPosition(to); }};
}

Tweenable<Vec3> LocalPositionOf(Node& node) {
  return {node, [&node] { return node.LocalPosition(); },
          [&node](Vec3 to) { node.SetLocalPosition(to); }};
}

Tweenable<Vec3> ScaleOf(Node& node) {
  return {node, [&node] { return node.LocalScale(); },
          [&node](Vec3 to) { node.SetLocalScale(to); }};
}

Tweenable<Vec3> LocalEulerOf(Node& node) {
  return {node, [&node] { return WithinHalfTurn(node.LocalEuler()); },
          [&node](Vec3 to) { node.SetLocalEuler(to); }};
}

Tween& NewTween(Lifetime owner, float seconds, std::function<Motion()> begin) {
  return TweenSystem::Current().Add(
      std::make_unique<MotionTween>(std::move(owner), seconds, std::move(begin)));
}

Tween& TweenPunch(Tweenable<Vec3> target, Vec3 punch, float seconds, int vibrato,
                  float elasticity) {
  const int swings = CountSwings(vibrato, seconds);
  std::vector<Vec3> offsets;
  for (int i = 0; i + 1 < swings; ++i) {
    // With 5 swings the four offsets have energies of 1, 0.8, 0.6 and 0.4, and the second and
    // fourth go the other way.
    const float energy = 1 - static_cast<float>(i) / static_cast<float>(swings);
    offsets.push_back(punch * energy * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return TweenOffsets(std::move(target), offsets, seconds, Ease::OutQuad, false);
}

Tween& TweenShake(Tweenable<Vec3> target, Shake shake, float seconds) {
  const int jolts = CountSwings(shake.vibrato, seconds);
  std::vector<Vec3> offsets;
  float heading = Random::Range(0.0f, 360.0f);
  for (int i = 0; i + 1 < jolts; ++i) {
    // Half a turn, give or take `randomness`. The jolts are drawn once, before the tween begins,
    // so every loop repeats the same ones.
    heading += 180 + Random::Range(-shake.randomness, shake.randomness);
    const float radians = glm::radians(heading);
    const Vec3 direction(std::cos(radians), std::sin(radians), i % 2 == 0 ? 1 : -1);
    const float energy = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(jolts) : 1;
    offsets.push_back(shake.strength * direction * energy);
  }
  return TweenOffsets(std::move(target), offsets, seconds, Ease::Linear, shake.snapping);
}

Tween& TweenPath(Tweenable<Vec3> target, std::vector<Vec3> waypoints, float seconds,
                 int resolution) {
  return NewTween(target.owner, seconds, [=] {
    std::vector<Vec3> points = waypoints;
    // Starts the curve at the current value without doubling a first waypoint that is already
    // there, and leaves at least one point for `CurveThrough`.
    if (points.empty() || points.front() != target.get()) {
      points.insert(points.begin(), target.get());
    }
    return [set = target.set, curve = CurveThrough(points, std::max(1, resolution))](
               float progress) { set(curve.At(progress, Ease::Linear)); };
  });
}

}  // namespace gb
