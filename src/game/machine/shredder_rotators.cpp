/*
 * Turns the two rolls by writing the local z angle of their nodes, from one of two sources. After
 * StartRotators, either OnUpdate adds up an angle at the current game speed, or an endless tween
 * supplies it.
 */
#include "game/machine/shredder_rotators.h"

#include <cmath>

#include "base/clock.h"
#include "engine/scene/node.h"
#include "engine/tween/motion.h"
#include "game/loop/game_manager.h"

namespace gb {
namespace {

constexpr float kFullTurn = 360;
constexpr float kDegreesPerSecond = 60;
constexpr float kTweenedTurnSeconds = 5;

}  // namespace

ShredderRotators::ShredderRotators(Node& movingKnifesCylinderTop, Node& movingKnifesCylinderBottom,
                                   bool useTweenToRotate)
    : movingKnifesCylinderTop_(movingKnifesCylinderTop),
      movingKnifesCylinderBottom_(movingKnifesCylinderBottom),
      useTweenToRotate_(useTweenToRotate) {}

void ShredderRotators::StartRotators() {
  isRotating_ = !useTweenToRotate_;
  if (useTweenToRotate_) {
    // A full turn in 5 seconds is 72 degrees per second. As 360 and 0 degrees look the same, the
    // loop restarts without a jump.
    TweenValue(this, 0.0f, kFullTurn, kTweenedTurnSeconds,
               [this](float turn) { Show(-turn, turn); })
        .SetEase(Ease::Linear)
        .SetLoops(kLoopForever);
  }
}

void ShredderRotators::OnUpdate() {
  if (isRotating_) {
    const float turn = Clock::DeltaTime() * kDegreesPerSecond * GameManager::Speed();
    // Wrapping keeps the angle small, so float precision does not fade over a long run: 359 plus 2
    // becomes 1.
    degrees_ = std::fmod(degrees_ + turn, kFullTurn);
    Show(degrees_, degrees_);
  }
}

void ShredderRotators::Show(float topDegrees, float bottomDegrees) const {
  movingKnifesCylinderTop_.SetLocalEuler({0, 0, topDegrees});
  movingKnifesCylinderBottom_.SetLocalEuler({0, 0, bottomDegrees});
}

}  // namespace gb
