/*
 * Fades the screen dimmer and moves the pointing hand through its life: grown in at a target,
 * pulsing there, shrunk away, then handed back to its home parent. The dimmer's fade-in ends in a
 * callback, which can start the hand, and the hand's own tween ends in the pulse. Each phase has a
 * tween id, by which the next phase stops the one before it. `pendingHand_` ties the callback of
 * the fade-in to the step, so that `HideIndicator` can drop it.
 */
#include "game/tutorial/tutorial_hint.h"

#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/tweenables.h"
#include "game/tutorial/tutorial_manager.h"

namespace gb {
namespace {

constexpr float kDimmerAlpha = 0.4f;
constexpr float kShowSeconds = 0.25f;
constexpr float kDimmerOutSeconds = 0.15f;

constexpr const char* kDimmerId = "TutorialDimmer";
constexpr const char* kShowId = "TutorialIndicatorShow";
constexpr const char* kLoopId = "TutorialIndicatorLoop";
constexpr const char* kHideId = "TutorialIndicatorHide";

ui::Graphic& GraphicOf(const Node& node) {
  return *node.Get<ui::Graphic>();
}

/// Scales the hand and fades it together.
Sequence& MoveHand(const TutorialHint& owner, const TutorialHint::Parts& parts, float scale,
                   float alpha) {
  return NewSequence(owner)
      .Append(ui::ScaleTo(*parts.containerIndicatorHand, scale, kShowSeconds, Ease::OutQuart))
      .Join(ui::FadeTo(GraphicOf(*parts.imageIndicatorHand), alpha, kShowSeconds, Ease::InSine));
}

}  // namespace

TutorialHint::TutorialHint(Parts parts) : parts_(std::move(parts)) {
  GraphicOf(*parts_.imageBackgroundDimmer).SetAlpha(0);
  parts_.imageBackgroundDimmer->SetActive(false);
  parts_.containerIndicatorHand->SetActive(false);
  // Calls a copy, because the action may lead to `HideIndicator`, which clears `actionOnClick_`
  // while the call is still running.
  parts_.buttonIndicatorHand->Get<ui::Button>()->Clicked.Subscribe(
      this, [this] { CallIfSet(Action(actionOnClick_)); });
}

void TutorialHint::ShowBackgroundDimmer(Action then) {
  // Both dimmer fades carry this id, so the newer one replaces the older and the two never write
  // the alpha together.
  KillTweens(kDimmerId);
  parts_.imageBackgroundDimmer->SetActive(true);
  ui::FadeTo(GraphicOf(*parts_.imageBackgroundDimmer), kDimmerAlpha, kShowSeconds, Ease::InSine)
      .SetId(kDimmerId)
      .OnComplete(Guard(pendingHand_, std::move(then)));
}

void TutorialHint::HideBackgroundDimmer(Action then) {
  KillTweens(kDimmerId);
  ui::FadeTo(GraphicOf(*parts_.imageBackgroundDimmer), 0, kDimmerOutSeconds, Ease::InSine)
      .SetId(kDimmerId)
      .OnComplete([this, then = std::move(then)] {
        parts_.imageBackgroundDimmer->SetActive(false);
        CallIfSet(then);
      });
}

void TutorialHint::ShowIndicator(TutorialTarget& target) {
  // A hide still running would end in `ReturnIndicator`, which switches the hand off and takes it
  // away from the new target.
  KillTweens(kHideId);
  actionOnClick_ = target.ActionOnClickIndicator();
  parts_.buttonIndicatorHand->Get<ui::Box>()->SetTakesPointer(actionOnClick_ != nullptr);

  Node& hand = *parts_.containerIndicatorHand;
  hand.SetParent(target.IndicatorParent(), false);
  hand.Get<ui::Box>()->SetAnchoredPosition(target.PosIndicator());
  hand.SetLocalScale({0.6f, 0.6f, 1}).SetActive(true);
  // `HideIndicator` can stop the pulse anywhere between 1 and 1.4, so the scale is put back before
  // the hand shows again.
  parts_.containerIndicatorHandLoopTarget->SetLocalScale(1);
  GraphicOf(*parts_.imageIndicatorHand).SetAlpha(0);
  MoveHand(*this, parts_, 1, 1).SetId(kShowId).OnComplete([this] { LoopIndicator(); });
}

void TutorialHint::LoopIndicator() {
  Node& pulsing = *parts_.containerIndicatorHandLoopTarget;
  // One pulse takes 0.8 seconds, 0.5 up and 0.3 down, and ends at the scale it began with, so the
  // loop has no jump.
  NewSequence(this)
      .Append(ui::ScaleTo(pulsing, 1.4f, 0.5f, Ease::OutSine))
      .Append(ui::ScaleTo(pulsing, 1, 0.3f, Ease::InSine))
      .SetId(kLoopId)
      .SetLoops(kLoopForever);
}

void TutorialHint::HideIndicator() {
  // The step may be over before its hand has appeared.
  pendingHand_.Reset();
  // Left alive, the show tween would start the pulse on a hand that is going away.
  KillTweens(kShowId);
  KillTweens(kLoopId);
  actionOnClick_ = nullptr;
  MoveHand(*this, parts_, 0.25f, 0).SetId(kHideId).OnComplete([this] { ReturnIndicator(); });
}

void TutorialHint::ReturnIndicator() {
  parts_.containerIndicatorHand->SetActive(false);
  parts_.containerIndicatorHand->SetParent(*parts_.tutorialElementsParent, false);
}

}  // namespace gb
