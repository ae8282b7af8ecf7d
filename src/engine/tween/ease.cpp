/*
 * Turns time into eased progress from one formula per curve: `EaseIn` holds the In form, and
 * `Evaluate` mirrors it for Out and joins two half-size copies for InOut, after settling the ends
 * itself.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"

namespace gb {
namespace {

// In the order of the groups in `Ease`, since `Evaluate` casts an index to it.
enum class Curve { Sine, Quad, Cubic, Quart, Quint, Circ, Back, Elastic };
enum class Direction { In, Out, InOut };

float ElasticIn(float t, EaseShape shape) {
  const float amplitude = std::max(1.0f, shape.overshoot);
  const float period = shape.period > 0 ? shape.period : EaseShape{}.period;
  // Makes the curve land on 1, as the sine is -1 / amplitude at `t` = 1. `asin` takes nothing
  // above 1, hence the least amplitude.
  const float phase = std::asin(1 / amplitude);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / period - phase);
}

float EaseIn(Curve curve, float t, EaseShape shape) {
  switch (curve) {
    case Curve::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Curve::Quad:
      return t * t;
    case Curve::Cubic:
      return t * t * t;
    case Curve::Quart:
      return t * t * t * t;
    case Curve::Quint:
      return t * t * t * t * t;
    case Curve::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Curve::Back:
      return t * t * ((shape.overshoot + 1) * t - shape.overshoot);
    case Curve::Elastic:
      return ElasticIn(t, shape);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t, EaseShape shape) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) {
    return Clamp01(t);
  }
  // `InOutCubic` comes 8 places after `InSine`: 8 / 3 = 2 is Cubic and 8 % 3 = 2 is InOut.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = [&](float time) { return EaseIn(static_cast<Curve>(index / 3), time, shape); };
  switch (static_cast<Direction>(index % 3)) {
    case Direction::In:
      return in(t);
    case Direction::Out:
      return 1 - in(1 - t);
    case Direction::InOut:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
  return t;
}

}  // namespace gb
