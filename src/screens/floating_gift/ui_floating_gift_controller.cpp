/*
 * Flies a gift along a random path and, when it is pressed, bursts it and opens its popup. The
 * game starts a flight through the port that the constructor connects. A flight that runs out and
 * a gift that is opened both pass through `TweenFinished`, which a second later calls
 * `PrepareGift`; a new flight or the widget's disabling calls that directly. `PrepareGift` is thus
 * the one place that restores the visuals and reports the gift as consumed.
 */
#include "screens/floating_gift/ui_floating_gift_controller.h"

#include "base/random.h"
#include "game/progression/owed_rewards.h"
#include "game/timers/floating_gift_manager.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/overlays/ui_touch_blocker.h"
#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"
#include "screens/floating_gift/floating_gift_path_controller.h"
#include "screens/gifts/gift_shake.h"

namespace gb {
namespace {

using enum Ease;
using ui::FadeTo;

constexpr std::string_view kFinish = "FloatingGiftFinish";
// Slow enough to be caught with a mouse.
constexpr float kShortestFlight = 5;
constexpr float kLongestFlight = 7;
/// Below the waiting object, so that a press meant for that never opens the gift.
constexpr UIFloatingGiftPathController kPath{.waypointsQtyMax = 8,
                                             .waypointRegionPosHorizontalMin = -220,
                                             .waypointRegionPosHorizontalMax = -100,
                                             .waypointRegionHeightMax = 360};
constexpr float kPictureSide = 280;
/// Larger than the picture, since it moves fast.
constexpr float kTargetSide = 340;

ParticleSettings Trail() {
  ParticleSettings trail = theme::Sparkles({90, 90}, 36);
  // Sparks stay where they were emitted, so they trail behind the moving gift.
  trail.worldSpace = true;
  trail.lifetime = {0.4f, 0.8f};
  return trail;
}

}  // namespace

UIFloatingGiftController::UIFloatingGiftController()
    : buttonFloatingGift_(ui::AddButton(this, "buttonFloatingGift").Size(kTargetSide).Hide()) {
  psTrailingSparks_ =
      &theme::AddParticles(buttonFloatingGift_, "psTrailingSparks", Trail(), {0, -70});
  rtContainerFloatingGift_ = &ui::AddBox(buttonFloatingGift_, "rtContainerFloatingGift");
  imageFloatingGift_ = &ui::AddImage(rtContainerFloatingGift_, "imageFloatingGift", "floating_gift")
                            .Size(kPictureSide);
  imageFloatingGiftMask_ =
      &ui::AddImage(imageFloatingGift_, "imageFloatingGiftMask", "floating_gift_mask").Stretch();
  psExplosionGlow_ =
      &theme::AddParticles(buttonFloatingGift_, "psExplosionGlow", theme::Ripple(700));
  psOpenSparks_ =
      &theme::AddParticles(buttonFloatingGift_, "psOpenSparks", theme::StarBurst(340, 26));

  // By the time a click ends, the gift has flown on.
  buttonFloatingGift_.Pressed.Subscribe(this, &UIFloatingGiftController::OpenGift);
  GamePorts::floatingGift.Connect(this);
}

void UIFloatingGiftController::TweenGift() {
  PrepareGift();
  std::vector<Vec3> path;
  for (const auto& waypoint : kPath.GenerateWaypoints(GetBox().Width())) {
    path.emplace_back(waypoint.Position(), 0);
  }
  // The gift is placed on the first waypoint, which then leaves the path, so the tween covers just
  // the remaining ones.
  Node& gift = buttonFloatingGift_.Show().GetNode().SetLocalPosition(path.front());
  path.erase(path.begin());
  ReviviZi::Extensions::ParticlePlayWithSetSimulationSpeed(*psTrailingSparks_, 1);
  const float seconds = Random::Range(kShortestFlight, kLongestFlight);
  NewSequence(flight_)
      .Append(TweenPath(LocalPositionOf(gift), std::move(path), seconds).SetEase(Linear))
      .OnComplete([this] { TweenFinished(); });
  ShakeGift();
}

void UIFloatingGiftController::PrepareGift() {
  flight_.Reset();
  // A finish still pending from the last flight would otherwise put the new gift away in midair.
  CancelCalls(kFinish);
  // The visible button marks a flight not yet reported. Testing it before the `Hide` below gives
  // one report per flight, even when this runs again. The manager may be missing, as this also
  // runs on disabling.
  if (auto* manager = FloatingGiftManager::FindInstance();
      manager && buttonFloatingGift_.IsShown()) {
    manager->OnConsumeGift();
  }
  buttonFloatingGift_.Hide().SetInteractable(true);
  // From here on, undoes what the rattling and the opening leave behind: a container scaled to
  // 1.5, a tilted or shifted picture and changed alphas.
  rtContainerFloatingGift_->Scaled(1);
  ResetPose(imageFloatingGift_->GetNode());
  imageFloatingGift_->SetAlpha(1);
  imageFloatingGiftMask_->SetAlpha(0);
}

void UIFloatingGiftController::ShakeGift() {
  // Each rattle starts the next when it completes. The chain belongs to `flight_`, so resetting
  // that scope ends it.
  RattleGift(flight_, imageFloatingGift_->GetNode(), Random::Range(0.2f, 0.6f)).OnComplete([this] {
    ShakeGift();
  });
}

void UIFloatingGiftController::OpenGift() {
  // Touches stay blocked until `GiftOpened` lifts this, 0.4 seconds into the sequence.
  Panels::touchBlocker->Enable(true);
  buttonFloatingGift_.SetInteractable(false);
  // Stops the flight before its completion can call `TweenFinished` as well, and freezes the
  // rattling, whose half-done pose is then reset.
  flight_.Reset();
  ResetPose(imageFloatingGift_->GetNode());
  // Owned by the widget and not by `flight_`, which has just been reset. The popup opens at 0.4
  // seconds, while the container goes on growing until 0.6.
  NewSequence(this)
      .Insert(0, ui::ScaleTo(rtContainerFloatingGift_, 0.8f, 0.2f, InSine))
      .Insert(0, FadeTo(*imageFloatingGiftMask_, 0.9f, 0.3f, InSine))
      .Insert(0.2f, ui::ScaleTo(rtContainerFloatingGift_, 1.5f, 0.4f, OutQuint))
      .Insert(0.29f, FadeTo(*imageFloatingGift_, 0, 0.1f, InSine))
      .Insert(0.29f, FadeTo(*imageFloatingGiftMask_, 0, 0.15f, InSine))
      .InsertCallback(0.29f,
                      [this] {
                        psExplosionGlow_->Play();
                        psOpenSparks_->Play();
                      })
      .InsertCallback(0.4f, [this] { GiftOpened(); });
}

void UIFloatingGiftController::GiftOpened() {
  TweenFinished();
  Panels::touchBlocker->Disable(true);
  // The gold is owed before the popup opens, so it is already recorded when the popup appears.
  OwedRewards::kFloatingGift.Add(FloatingGiftManager::GiftGold());
  PanelsManager::Instance().ShowPopup(PopupId::FloatingGift);
}

// The last sparks get a second to run out.
void UIFloatingGiftController::TweenFinished() {
  ReviviZi::Extensions::ParticleStopWithQuickFade(*psTrailingSparks_, 3);
  // Made under a name so that `PrepareGift` can cancel it. The button stays shown until then,
  // which also puts off the report to the manager by that second.
  CallAfter(kFinish, 1, [this] { PrepareGift(); });
}

}  // namespace gb
