/*
 * Offers the next locked item in return for a video, on a button that comes and goes while the
 * offer stands. Events of the unlock controller, enabling and claiming all pass through
 * `SetButtonInState`, which slides the button out, shows it, or polls until it may be shown. From
 * there `TweenInButton` and `TryToHideButtonAndShowAgain` schedule each other through delayed
 * calls. Both cancel what is pending first, so that timers of an earlier round do not interfere.
 */
#include "interface/game_screen/ui_free_item_shortcut.h"

#include <fmt/format.h>

#include "game/loop/game_manager.h"
#include "game/progression/progression_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/sdk/analytics.h"
#include "game/sdk/duder_uzurido.h"
#include "game/sdk/facebook_test.h"
#include "game/timers/free_unlock_controller.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/overlays/ui_overlay_loading.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_pop_in.h"

namespace gb::ReviviZi {
namespace {

using RemoteParameters::GetParameter;

constexpr float kPollSeconds = 0.5f;

bool IsStandardMode() {
  return GameManager::Instance().CurrentGameMode() == GameMode::Standard;
}

// Follows the column on the right. With neither button active the result is the slot machine's own
// height, about -388; with both it is -758.5, below the challenges button at -569.
float PlaceBelowButtons() {
  const GameManager& game = GameManager::Instance();
  if (game.IsActiveSlotMachine()) {
    return game.IsActiveChallenges() ? -758.5f : -605;
  }
  return game.IsActiveChallenges() ? -546 : -387.7f;
}

}  // namespace

UIFreeItemShortcut::UIFreeItemShortcut() {
  popIn_ = &GetBox().Size(172, 184).At(ui::kTopRight).With<UIPopIn>(UIPopIn::Slide{0, 108, -108});
  buttonClaimForAd_ = &theme::AddButton(this, "buttonClaimForAd", theme::kGreen).Stretch();
  buttonClaimForAd_->OnClick(this, [this] { OnClick(); }).Caption(ScriptTerms::Labels::Free);
  ui::Box& face = buttonClaimForAd_->Face();
  theme::AddGlow(face, "glow", 190, kWhite).At(0, 10);
  imageItem_ = &ui::AddImage(face, "imageItem", {}).KeepAspect().Size(146).At(0, 12);
  ui::AddImage(face, "video", "video").Size(72).At(ui::kTopLeft, 10, -12).Turned(12);
}

void UIFreeItemShortcut::SetButtonPosition(bool refresh) {
  GetBox().SetAnchoredY(PlaceBelowButtons());
  // A refresh leaves x alone, as it belongs to the slide and the button may be in view.
  if (!refresh) {
    GetBox().SetAnchoredX(popIn_->slide->hidden);
  }
}

void UIFreeItemShortcut::SetButtonInState(ButtonState state, bool force) {
  if (!FreeUnlockController::AnyItemToUnlock()) {
    state = ButtonState::Disabled;
  }
  // The new state is stored before the comparison, so `currentState_` is already right when
  // `SetParameters` runs below. `force` repeats the work for an unchanged state.
  if (std::exchange(currentState_, state) == state && !force) {
    return;
  }
  CancelAllCalls();
  buttonClaimForAd_->Control().SetInteractable(state == ButtonState::Active);
  if (state == ButtonState::Disabled) {
    popIn_->TweenOut();
    return;
  }
  SetParameters();
  // Reads the member and not `state`, because `SetParameters` may have called back into this
  // method and disabled the button. That inner call returns before it reaches `SetParameters`, so
  // the recursion ends there.
  if (currentState_ == ButtonState::Active) {
    CanShow() ? TweenInButton() : ShowWhenPossible();
  }
}

void UIFreeItemShortcut::TryToHideButtonAndShowAgain() {
  if (currentState_ != ButtonState::Active) {
    return;
  }
  CancelAllCalls();
  popIn_->TweenOut();
  // By default the button is away for 60 seconds after 30 on show. If another game mode is running
  // by then, polling takes over.
  CallAfter("TweenInButton", GetParameter("timeToShowFreeClaimAgain", 60.0f, Ranges::kNonNegative),
            [this] { IsStandardMode() ? TweenInButton() : ShowWhenPossible(); });
}

void UIFreeItemShortcut::OnEnable() {
  ProgressionManager::OnUnlockElement.Subscribe(whileEnabled_, [this] { SetParameters(); });
  FreeUnlockController::OnTimeLoaded.Subscribe(whileEnabled_, [this] { OnTimeLoad(); });
  FreeUnlockController::OnFreeItemReady.Subscribe(
      whileEnabled_, [this] { SetButtonInState(ButtonState::Active, false); });
  // Applies the present availability, as an event raised before the subscription is not seen here.
  OnTimeLoad();
}

void UIFreeItemShortcut::OnTimeLoad() {
  const bool isReady = FreeUnlockController::Instance().FreeItemIsAvailable();
  // Forced because `currentState_` starts as `Disabled`: an equal first state would otherwise
  // return before the button is made unclickable.
  SetButtonInState(isReady ? ButtonState::Active : ButtonState::Disabled, true);
}

void UIFreeItemShortcut::SetParameters() {
  const ShreddableElementDataPtr& next = ProgressionManager::Instance().NextItemToUnlock();
  if (!next || !FreeUnlockController::Instance().FreeItemIsAvailable()) {
    SetButtonInState(ButtonState::Disabled, true);
    return;
  }
  const auto picture = ui::Sprite::Find(fmt::format("item_{}", ToString(next->type)));
  // An item without a picture hides the image, so the previous item's picture does not stay.
  imageItem_->Show(static_cast<bool>(picture)).SetSprite(picture);
}

void UIFreeItemShortcut::OnClick() {
  Analytics::OnButtonClick(Analytics::ButtonType::free_item_menu);
  if (FacebookTest::IsActivePlacement(FacebookTest::EnumFacebookTest::FreeGift) &&
      !FacebookTest::FacebookIsLoggedIn()) {
    PanelsManager::Instance().ShowPopup(PopupId::FreeGift);
  } else {
    ClaimForAd();
  }
}

void UIFreeItemShortcut::ClaimForAd() {
  // Comes before the video, so that a second click cannot start another one and the timers of the
  // cycle stop.
  SetButtonInState(ButtonState::Disabled, false);
  Panels::overlayLoading->Enable(false);
  const auto onVideoEnd = [](bool rewarded) {
    if (rewarded) {
      FreeUnlockController::Instance().UnlockFreeItem();
      Analytics::OnAdShow(Analytics::AdSource::free_item);
    }
    // Stands outside the test, so that the overlay also goes after a video without a reward.
    Panels::overlayLoading->Disable();
  };
  DUDERUzurido::WatchVideo(Guard(this, onVideoEnd), VideoVariant::FreeItem);
}

bool UIFreeItemShortcut::CanShow() const {
  return IsStandardMode() && DUDERUzurido::IsVideoAvailable(VideoVariant::FreeItem);
}

void UIFreeItemShortcut::ShowWhenPossible() {
  // The button appears within about half a second of the conditions being met. `TweenInButton`
  // cancels all calls, which also ends this polling.
  CallEvery("TryShowButton", kPollSeconds, kPollSeconds, [this] {
    if (CanShow()) {
      TweenInButton();
    }
  });
}

void UIFreeItemShortcut::TweenInButton() {
  CancelAllCalls();
  CallAfter("HideButtonAndShowAgain",
            GetParameter("timeToHideFreeClaim", 30.0f, Ranges::kNonNegative),
            [this] { TryToHideButtonAndShowAgain(); });
  SetButtonPosition(false);
  popIn_->TweenIn();
}

}  // namespace gb::ReviviZi
