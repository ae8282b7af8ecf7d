#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/math.h"
#include "engine/tween/tween.h"

// The tweens that move a value. Their default ease is OutQuad, unless said otherwise.
namespace gb {

class Node;

/// A value that tweens can read and write. They die with its owner.
template <class T>
struct Tweenable {
  Lifetime owner;
  std::function<T()> get;
  std::function<void(T)> set;
};

Tweenable<Vec3> PositionOf(Node& node);
Tweenable<Vec3> LocalPositionOf(Node& node);
Tweenable<Vec3> ScaleOf(Node& node);
/// The local angles, each read as from -180 to 180. `TweenTo` turns by the full difference, be it
/// many turns.
Tweenable<Vec3> LocalEulerOf(Node& node);

/// One axis of a vector: 0 for x, 1 for y, 2 for z.
template <class Vector>
Tweenable<float> AxisOf(Tweenable<Vector> target, int axis) {
  return {target.owner, [get = target.get, axis] { return get()[axis]; },
          [target, axis](float value) {
            Vector vector = target.get();
            vector[axis] = value;
            target.set(vector);
          }};
}

/// Shows a motion at an eased progress, which may leave the range from 0 to 1.
using Motion = std::function<void(float progress)>;

/// The tween under all others here. `begin` reads the start values and gives the motion; it runs
/// when the tween begins, and again for every incremental loop.
Tween& NewTween(Lifetime owner, float seconds, std::function<Motion()> begin);

/// From whatever the value is when the tween begins.
template <class T>
Tween& TweenTo(Tweenable<T> target, std::type_identity_t<T> end, float seconds) {
  return NewTween(target.owner, seconds, [target, end, change = std::optional<T>()]() mutable {
    const T start = target.get();
    end = change ? start + *change : end;
    change = end - start;
    return [set = target.set, start, end](float progress) {
      set(progress == 1 ? end : LerpUnclamped(start, end, progress));
    };
  });
}

/// Between two given values.
template <class T>
Tween& TweenValue(Lifetime owner, T from, std::type_identity_t<T> to, float seconds,
                  std::function<void(std::type_identity_t<T>)> set) {
  const auto value = std::make_shared<T>(from);
  const auto store = [value, set = std::move(set)](T next) { set(*value = next); };
  return TweenTo<T>({std::move(owner), [value] { return *value; }, store}, to, seconds);
}

/// Swings out by `punch` and rings down to where it began, with `vibrato` swings a second.
/// `elasticity`, from 0 to 1, is how far it swings the other way. Linear by default.
Tween& TweenPunch(Tweenable<Vec3> target, Vec3 punch, float seconds, int vibrato = 10,
                  float elasticity = 1);

struct Shake {
  Vec3 strength{1};
  /// Jolts a second.
  int vibrato = 10;
  /// By how many degrees a jolt may differ from the opposite of the one before.
  float randomness = 90;
  /// Keeps to whole numbers.
  bool snapping = false;
  bool fadeOut = true;
};

/// Jolts about and ends where it began. Linear by default.
Tween& TweenShake(Tweenable<Vec3> target, Shake shake, float seconds);

/// At an even speed along a Catmull-Rom curve from the current value through the waypoints.
/// `resolution` is the number of straight pieces that stand for each stretch.
Tween& TweenPath(Tweenable<Vec3> target, std::vector<Vec3> waypoints, float seconds,
                 int resolution = 10);

}  // namespace gb
