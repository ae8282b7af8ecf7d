#pragma once

#include "engine/scene/node.h"
#include "engine/tween/motion.h"
#include "engine/tween/sequence.h"

namespace gb {

/// Something inside a gift stirs: after a pause, its picture rattles for half a second.
inline Sequence& RattleGift(Lifetime owner, Node& picture, float pause) {
  constexpr float kSeconds = 0.5f;
  const Shake turn{.strength = {0, 0, 5}, .randomness = 40};
  const Shake move{.strength = {2, 2, 0}, .randomness = 35, .snapping = true};
  const Shake swell{.strength = {0.1f, 0.15f, 0}};
  return NewSequence(std::move(owner))
      .AppendInterval(pause)
      .Append(TweenShake(LocalEulerOf(picture), turn, kSeconds))
      .Join(TweenShake(LocalPositionOf(picture), move, kSeconds))
      .Join(TweenShake(ScaleOf(picture), swell, kSeconds));
}

/// Undoes a shake that was cut short.
inline void ResetPose(Node& node) {
  node.SetLocalPosition(Vec3(0)).SetLocalEuler(Vec3(0)).SetLocalScale(1);
}

}  // namespace gb
