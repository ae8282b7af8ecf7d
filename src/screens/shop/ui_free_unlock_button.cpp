/*
 * Offers a free object for a video and shows a countdown while the next one is not ready. The
 * state comes from FreeUnlockController: it is read in full whenever the widget is enabled or the
 * time is loaded, and changed by events in between. Each change goes through SetButtonInState,
 * which can override the request and hide both containers.
 */
#include "screens/shop/ui_free_unlock_button.h"

#include <fmt/core.h>

#include "base/number.h"
#include "game/sdk/analytics.h"
#include "game/sdk/duder_uzurido.h"
#include "game/timers/free_unlock_controller.h"
#include "interface/widgets/ui_button_notification.h"
#include "screens/popups/video_offer.h"

namespace gb {

// Hours are the truncated total, so 25 hours read "25h 0m" and not a day less. Seconds appear up
// to and including ten minutes: exactly ten minutes give "10m 0s", while 25 minutes give "25m".
std::string FreeItemTimeText(TimeSpan left) {
  if (left.TotalHours() >= 1) {
    return fmt::format("{}h {}m", Truncate<int>(left.TotalHours()), left.Minutes());
  }
  return left.TotalMinutes() > 10 ? fmt::format("{}m", left.Minutes())
                                  : fmt::format("{}m {}s", left.Minutes(), left.Seconds());
}

UIFreeUnlockButton::UIFreeUnlockButton()
    : containerActiveState_(ui::AddBox(this, "containerActiveState")),
      buttonClaimForAd_(
          theme::AddButton(containerActiveState_, "buttonClaimForAd", theme::kYellow).Stretch()),
      containerPassiveState_(theme::AddWell(this, "containerPassiveState", 0, 0).Inset(0, 6)),
      textAvailableIn_(ui::AddLabel(containerPassiveState_, "textAvailableIn",
                                    theme::Lettering(38, theme::kPaleBlue))) {
  buttonClaimForAd_.Icon("video").Term(ScriptTerms::Game::Free_Item).OnClick(this, [this] {
    Analytics::OnButtonClick(Analytics::ButtonType::free_item_shop);
    ClaimForAd();
  });
  buttonClaimForAd_.Label().Inset(120, 8, 130, 24);
  ui::AddImage(buttonClaimForAd_.Face(), "gift", "gift").Size(140).At(ui::kMiddleRight, -70, 18);
  buttonClaimForAd_.Notification();

  ui::AddImage(containerPassiveState_, "gift", "gift").Size(112).At(ui::kMiddleLeft, 70, 4);
  ui::AddImage(containerPassiveState_, "timer", "timer").Size(84).At(ui::kMiddleRight, -64, 0);
  ui::AddLabel(containerPassiveState_, "textFreeItem", theme::Lettering(42))
      .Term(ScriptTerms::Game::Free_Item)
      .SingleLine()
      .Inset(130, 2, 120, 58);
  textAvailableIn_.Term(ScriptTerms::Game::Available_In).SingleLine().Inset(130, 60, 120, 6);
}

// The subscriptions last only while the widget is enabled, so events in between are missed; the
// closing call to OnTimeLoad makes up for that by reading the present state.
void UIFreeUnlockButton::OnEnable() {
  FreeUnlockController::OnTimeLoaded.Subscribe(subscriptions_, [this] { OnTimeLoad(); });
  FreeUnlockController::OnTimeChange.Subscribe(subscriptions_,
                                               [this](TimeSpan left) { SetTimeLeft(left); });
  FreeUnlockController::OnFreeItemReady.Subscribe(
      subscriptions_, [this] { SetButtonInState(ButtonState::Active, false); });
  OnTimeLoad();
}

void UIFreeUnlockButton::OnDisable() {
  subscriptions_.Reset();
  buttonClaimForAd_.Notification().Deactivate();
}

// With force the containers are set even if the state seems unchanged. OnTimeLoad needs this,
// because currentState_ starts as Passive before either container has been shown or hidden to
// match.
void UIFreeUnlockButton::SetButtonInState(ButtonState state, bool force) {
  // This check comes before the comparison with currentState_, so a button that was Active still
  // disappears on a repeated Active request once no video or no item is left.
  if (!FreeUnlockController::AnyItemToUnlock() ||
      !DUDERUzurido::IsVideoAvailable(VideoVariant::FreeItem)) {
    state = ButtonState::Disabled;
  } else if (!force && state == currentState_) {
    return;
  }
  currentState_ = state;
  containerActiveState_.Show(state == ButtonState::Active);
  containerPassiveState_.Show(state == ButtonState::Passive);
  if (state == ButtonState::Active) {
    buttonClaimForAd_.Notification().Activate(true, false, true, false, /*withoutAlpha=*/true);
  } else if (state == ButtonState::Passive) {
    // Fills in the time at once, so the label does not wait for the next OnTimeChange.
    SetTimeLeft(FreeUnlockController::Instance().TimeToNextFreeItemLeft());
  }
}

void UIFreeUnlockButton::SetTimeLeft(TimeSpan left) {
  textAvailableIn_.SetParameter("TIME", FreeItemTimeText(left));
}

void UIFreeUnlockButton::OnTimeLoad() {
  const bool isAvailable = FreeUnlockController::Instance().FreeItemIsAvailable();
  SetButtonInState(isAvailable ? ButtonState::Active : ButtonState::Passive, true);
}

void UIFreeUnlockButton::ClaimForAd() {
  VideoOffer{VideoVariant::FreeItem, Analytics::AdSource::free_item}.Watch(this, [this] {
    // The item is unlocked first, so that SetButtonInState judges what is left to unlock, and
    // reads the time left, after the claim.
    FreeUnlockController::Instance().UnlockFreeItem();
    SetButtonInState(ButtonState::Passive, false);
  });
}

}  // namespace gb
