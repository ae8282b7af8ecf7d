/*
 * Plays one object's part in a flight: a burst out of the source, the way to the destination and a
 * shrink to nothing. Launch places the object, resets what its last use left behind and adds the
 * moves to the caller's sequence. An active node marks the object as taken, and a delayed call
 * made in Launch deactivates it, which returns it to the pool.
 */
#include "interface/currency/ui_currency_animation_object.h"

#include <cmath>

#include "base/random.h"
#include "interface/theme/theme.h"

namespace gb::ReviviZi {
namespace {

constexpr const char* kSprites[] = {"coin", "crystal", "key"};
constexpr float kFullTurn = 360;
constexpr float kArrivalScatter = 0.2f;
constexpr float kCoolDownSeconds = 0.5f;

}  // namespace

Vec3 RandomInsideUnitCircle() {
  const float angle = Random::Range(0.0f, 2 * kPi);
  // The square root spreads the points evenly over the disc: a value of 0.25 gives radius 0.5, and
  // that inner circle holds a quarter of the area.
  return Vec3(std::cos(angle), std::sin(angle), 0) * std::sqrt(Random::Value());
}

UICurrencyAnimationObject::UICurrencyAnimationObject(CurrencyObject currencyObject)
    : visibility_(&GetBox().Size(0).With<ui::Group>()) {
  model_ = &ui::AddImage(this, "model", kSprites[static_cast<int>(currencyObject)]).Size(124);
  psSpawn_ = &theme::AddParticles(this, "psSpawn", theme::StarBurst(90, 3));
  psFinish_ = &theme::AddParticles(this, "psFinish", theme::StarBurst(70, 2));
}

void UICurrencyAnimationObject::Launch(Sequence& sequence, Vec3 source, Vec3 destination,
                                       float burstSeconds, bool visible) {
  GetNode().SetPosition(source).SetActive(true);
  // An earlier flight may have left it under the popups.
  GetBox().SetSortingOrder(std::nullopt);
  visibility_->SetAlpha(visible ? 1 : 0);
  model_->Scaled(0).Turned(0);

  const float burstScale = Random::Range(0.5f, 0.7f);
  const float flightScale = Random::Range(1.1f, 1.3f);
  const float arrivalScale = Random::Range(0.4f, 0.6f);
  const Vec3 burstPlace = source + RandomInsideUnitCircle();
  const Vec3 arrivalPlace = destination + kArrivalScatter * RandomInsideUnitCircle();
  const int turns = Random::Range(1, 3);

  const Tweenable<Vec3> position = PositionOf(GetNode());
  const float leave = burstSeconds;
  // With a burst of 0.2 s it leaves at 0.2, lands at 0.9 and is gone at 1.1, which is kEndTime
  // after leaving. OutQuart has covered over 99% of the way after 0.5 of its 0.7 s, so
  // kArrivalTime can come before the move ends.
  sequence.Insert(0, ui::ScaleTo(model_, burstScale, leave, Ease::OutBack))
      .Insert(0, TweenTo(position, burstPlace, leave).SetEase(Ease::OutQuart))
      .Insert(0, Spin(turns * kFullTurn, leave, Ease::OutBack))
      .InsertCallback(leave - 0.1f, [this] { psSpawn_->Play(); })
      .Insert(leave, TweenTo(position, arrivalPlace, 0.7f).SetEase(Ease::OutQuart))
      .Insert(leave, ui::ScaleTo(model_, flightScale, 0.2f, Ease::OutCubic))
      .Insert(leave + 0.05f, Spin(2 * kFullTurn, 0.6f, Ease::InSine))
      .Insert(leave + 0.25f, ui::ScaleTo(model_, arrivalScale, 0.2f, Ease::OutQuart))
      .InsertCallback(leave + 0.7f, [this] { psFinish_->Play(); })
      .Insert(leave + 0.7f, ui::ScaleTo(model_, 0, 0.2f, Ease::InBack));
  // The object stays taken for half a second after it is gone, which leaves the finish particles
  // time to play.
  CallAfter("DisableObject", leave + kEndTime + kCoolDownSeconds,
            [this] { GetNode().SetActive(false); });
}

Tween& UICurrencyAnimationObject::Spin(float degrees, float seconds, Ease ease) {
  // Each spin counts from 0, so a spin must end on whole turns for the next to join without a
  // jump.
  const auto turn = [this](float angle) { model_->GetNode().SetLocalEuler({0, angle, 0}); };
  return TweenValue(this, 0.0f, degrees, seconds, turn).SetEase(ease);
}

}  // namespace gb::ReviviZi
