/*
 * Runs the gold bonus offer as a cycle of three states. `Disabled` waits a random time, `Passive`
 * makes the offer, and `Active` lights up the machine while the bonus runs, until `OnBonusFinish`
 * leads back to `Disabled`. `SetButtonInState` records the state before it runs the matching
 * `Enter` method. Two named delayed calls drive the waiting and the withdrawal, and each tests the
 * state again when it fires. A remote parameter decides whether the offer is a forced item or the
 * badge.
 */
#include "interface/bonus/bonus_button_controller.h"

#include "base/random.h"
#include "engine/tween/motion.h"
#include "game/loop/game_manager.h"
#include "game/machine/shredder_controller.h"
#include "game/progression/progression_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/sdk/analytics.h"
#include "game/tutorial/tutorial_manager.h"
#include "interface/bonus/ui_bonus_button.h"
#include "interface/bonus/ui_bonus_progress_bar.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "interface/game_screen/ui_screen_game.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"

namespace gb {
namespace {

using RemoteParameters::GetParameter;

constexpr std::string_view kTryShowBonusButton = "TryShowBonusButton";
constexpr std::string_view kHideBonusButton = "HideBonusButton";
constexpr Color kShredderColorBonus{1, 0.875f, 0.17f, 1};

// When true, the default, an offer arms `forceBonusItem_` and the badge appears only once the
// bonus runs. When false, the badge itself is the offer.
bool UseItemAsMultiplier() {
  return GetParameter("useItemAsMultiplier", true);
}

bool IsGameScreenCurrent() {
  return PanelsManager::Instance().CurrentScreen() == ScreenId::Game;
}

// With the default parameters the first offer comes after 20 to 35 seconds, and later ones after
// 120 to 180.
int DrawOfferDelay(bool isFirst) {
  return isFirst
             ? Random::Range(
                   GetParameter("minTimeToShowBonusInSecondsFirstTime", 20, Ranges::kNonNegative),
                   GetParameter("maxTimeToShowBonusInSecondsFirstTime", 35, Ranges::kNonNegative))
             : Random::Range(
                   GetParameter("minTimeToShowBonusInSeconds", 120, Ranges::kNonNegative),
                   GetParameter("maxTimeToShowBonusInSeconds", 180, Ranges::kNonNegative));
}

}  // namespace

BonusButtonController::BonusButtonController() {
  GamePorts::bonusOffer.Connect(this);
  ProgressionManager::OnTimeLoaded.Subscribe(this, &BonusButtonController::OnTimeLoad);
  ProgressionManager::OnBonusFinish.Subscribe(this, &BonusButtonController::OnBonusFinish);
}

void BonusButtonController::Init() {
  bonusButton_ = Panels::vcCurrencyGold->BonusButton();
  bonusButton_->Clicked().Subscribe(this, &BonusButtonController::OnBadgeClicked);
  // Times loaded before this point found no button and changed nothing, so the state is worked out
  // here once more.
  OnTimeLoad();
}

// An armed item is held back, not lost, until the unlock tutorial is finished.
bool BonusButtonController::ForceBonusItem() const {
  return forceBonusItem_ && TutorialManager::IsUnlockTutorialFinished();
}

// Disarms the item before the popup opens, so that one offer forces no second item.
void BonusButtonController::CoinShredded() {
  forceBonusItem_ = false;
  PanelsManager::Instance().ShowPopup(PopupId::GoldMultiplier);
}

void BonusButtonController::ActivateBonus() {
  ProgressionManager::Instance().ActivateBonus();
  SetButtonInState(ButtonState::Active);
  GameManager::Instance().ShowNextElementValue();
}

// Sets the state directly, so none of the tweens, tints or effects of `EnterDisabled` run. The
// pending offer is replaced by one with the short first delay, and `firstTime_` keeps its value.
void BonusButtonController::ResetOnTutorial() {
  forceBonusItem_ = false;
  currentButtonState_ = ButtonState::Disabled;
  CancelCalls(kTryShowBonusButton);
  ScheduleOffer(true);
}

void BonusButtonController::SetButtonInState(ButtonState state) {
  const ButtonState before = std::exchange(currentButtonState_, state);
  switch (state) {
    case ButtonState::Disabled:
      return EnterDisabled();
    case ButtonState::Passive:
      return EnterPassive();
    case ButtonState::Active:
      return EnterActive(before);
  }
}

void BonusButtonController::OnTimeLoad() {
  if (bonusButton_) {
    const bool runs = ProgressionManager::Instance().GoldBonusActive();
    SetButtonInState(runs ? ButtonState::Active : ButtonState::Disabled);
  }
}

void BonusButtonController::OnBonusFinish() {
  if (bonusButton_) {
    SetButtonInState(ButtonState::Disabled);
    GameManager::Instance().ShowNextElementValue();
  }
}

// Taps count only while an offer stands, and not during a panel transition.
void BonusButtonController::OnBadgeClicked() {
  if (currentButtonState_ == ButtonState::Passive && !PanelsManager::Instance().IsTweening()) {
    GameManager::PlayButtonClick();
    PanelsManager::Instance().ShowPopup(PopupId::GoldMultiplier);
  }
}

void BonusButtonController::EnterDisabled() {
  // `Disabled` can be entered again while an offer is pending, for instance when times load twice;
  // the old wait is dropped and a new one drawn.
  CancelCalls(kTryShowBonusButton);
  bonusButton_->TweenOutButton();
  TintMachine(ShredderController::Instance().DefaultShredderColor(), 0.3f, Ease::OutQuart);
  // While `firstTime_` is set and the unlock tutorial is unfinished, nothing is scheduled and the
  // flag is kept. Otherwise the first pass takes the short delay and clears the flag, and later
  // passes take the long one.
  if (!firstTime_ || TutorialManager::IsUnlockTutorialFinished()) {
    ScheduleOffer(std::exchange(firstTime_, false));
  }
  if (IsGameScreenCurrent()) {
    Panels::game->ProgressBarBonus().HideTime();
  }
  ShredderController::Instance().BonusEffectDisable();
  bonusButton_->StopParticle();
}

void BonusButtonController::EnterPassive() {
  // An item offer returns before the hide call is scheduled, so it has no time limit: it stays
  // armed until a coin is shredded or `ResetOnTutorial` runs.
  if (UseItemAsMultiplier()) {
    forceBonusItem_ = true;
    return;
  }
  bonusButton_->TweenInButton();
  bonusButton_->BumpUpButton();
  // By default an ignored badge goes after 60 seconds, and `EnterDisabled` then draws a new wait
  // of 120 to 180, so the next one shows 180 to 240 seconds after this one did.
  CallAfter(kHideBonusButton, GetParameter("timeToHideBonusInSeconds", 60, Ranges::kNonNegative),
            [this] {
              // `ResetOnTutorial` leaves this call pending, so the offer may already be over when
              // it fires.
              if (currentButtonState_ == ButtonState::Passive) {
                SetButtonInState(ButtonState::Disabled);
              }
            });
}

void BonusButtonController::EnterActive(ButtonState before) {
  KillTweens(ReviviZi::UIBonusButton::kBumpId);
  CancelCalls(kHideBonusButton);
  // The badge is still out when the offer was an item or when the bonus starts straight from
  // `Disabled`, as for one found running at load. After a badge offer it is already in.
  if (UseItemAsMultiplier() || before == ButtonState::Disabled) {
    bonusButton_->TweenInButton();
  }
  TintMachine(kShredderColorBonus, 0.5f, Ease::OutBack);
  if (IsGameScreenCurrent()) {
    Panels::game->ProgressBarBonus().ShowTime();
  }
  ShredderController::Instance().BonusEffectEnable();
  bonusButton_->PlayParticle();
}

void BonusButtonController::ScheduleOffer(bool isFirst) {
  CallAfter(kTryShowBonusButton, DrawOfferDelay(isFirst), [this] {
    // A bonus that starts from `Disabled` does not cancel this call. The test keeps it from
    // turning `Active` back into `Passive` and from counting an offer that was not made.
    if (currentButtonState_ == ButtonState::Disabled) {
      Analytics::OnBonusShow();
      SetButtonInState(ButtonState::Passive);
    }
  });
}

void BonusButtonController::TintMachine(Color color, float seconds, Ease ease) {
  // Ends the tint before it, so that only one tween writes the colour. The new one starts from the
  // colour the body has now, so a change halfway shows no jump.
  tint_.Reset();
  ShredderController& machine = ShredderController::Instance();
  TweenValue(tint_, machine.BodyColor(), color, seconds, [&machine](Color tint) {
    machine.SetBodyColor(tint);
  }).SetEase(ease);
}

}  // namespace gb
