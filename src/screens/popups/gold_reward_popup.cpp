#include "screens/popups/gold_reward_popup.h"

#include <fmt/core.h>

#include "base/number.h"
#include "game/loop/game_manager.h"
#include "game/progression/kilo_format.h"
#include "game/progression/progression_manager.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_watch_ad_text.h"

namespace gb {
namespace {

/// What `AddGold` will pay for that amount.
std::string GoldText(int amount) {
  return fmt::format("{}{}", KiloFormat(ProgressionManager::Instance().GetGoldWithBonus(amount)),
                     ProjectConstants::fontSpriteCoin);
}

/// Moves the button's own label up, and adds an amount under it.
ui::Label& AddAmountLine(theme::Button& button, std::string name, float size) {
  button.Label().FontSize(size * 0.85f).Inset(24, 20, 24, 112);
  return ui::AddLabel(button.Face(), std::move(name), theme::Lettering(size))
      .SingleLine()
      .Inset(22, 88, 22, 34);
}

}  // namespace

GoldRewardPopup::GoldRewardPopup(const Design& design, VideoOffer video,
                                 std::optional<LoginPlacement> login)
    : RewardPopup(design), video_(video), login_(login) {
  textReward_ = &AddRewardText("textReward");
  textClaimValue_ =
      &AddAmountLine(PlainButton().Term(ScriptTerms::Game::Claim), "textClaimValue", 54);

  claimForAd_ = AddMultipliedClaim("buttonClaimForAd", "textClaimForAdValue", "textMultiplier");
  claimForAd_.button->OnClick(this, [this] { ClaimForAd(); });
  watchAdInfo_ = &AddWatchAdHint(claimForAd_.button, "watchAdInfo");
  watchAdInfo_->With<ReviviZi::UIWatchAdText>();

  if (login) {
    claimForFB_ = AddMultipliedClaim("buttonClaimForFB", "textClaimForFBValue", "textMultiplierFB");
    claimForFB_.button->Term(ScriptTerms::Settings::LogInWithFacebook).OnClick(this, [this] {
      ClaimForFB();
    });
  }
}

GoldRewardPopup::MultipliedClaim GoldRewardPopup::AddMultipliedClaim(const char* name,
                                                                     const char* valueName,
                                                                     const char* multiplierName) {
  theme::Button& button = AddOfferButton(name);
  ui::Label& value = AddAmountLine(button, valueName, 68);
  button.Label().Inset(112, 20, 112, 112);
  button.Notification().useGradientColorFromRemoteParameter = true;

  auto& rim = ui::AddImage(button.Face(), "multiplier", "burst").Tint(theme::kInk);
  rim.Size(136).At(ui::kTopLeft, 52, -10).Turned(12);
  ui::AddImage(rim, "seal", "burst").Shaded(theme::kRed.top, theme::kRed.bottom).Inset(7);
  auto& multiplier = ui::AddLabel(rim, multiplierName, theme::kButtonText).SingleLine().Inset(20);
  return {&button, &value, &multiplier};
}

void GoldRewardPopup::SetParameters() {
  baseVcValue_ = BaseValue();
  textReward_->SetText(GoldText(baseVcValue_));
  textClaimValue_->SetText(GoldText(baseVcValue_));
  for (const MultipliedClaim& claim : {claimForAd_, claimForFB_}) {
    if (claim.button) {
      claim.textValue->SetText(GoldText(MultipliedValue()));
      claim.textMultiplier->SetText(fmt::format("x{}", Multiplier()));
    }
  }
  claimForAd_.button->Text(
      fmt::format("{}{}", ProjectConstants::fontSpriteVideoAd, ScriptLocalization::Game::Claim()));
  MakeOffer();
}

void GoldRewardPopup::MakeOffer() {
  const bool offersLogin =
      login_ && FacebookTest::IsActivePlacement(*login_) && !FacebookTest::FacebookIsLoggedIn();
  Offer(offersLogin ? *claimForFB_.button : *claimForAd_.button);
  if (offersLogin && GameManager::DelayedShowClaim() > 0) {
    FacebookTest::SendEvent_Show(*login_);
  }
  OfferedButton().Notification().Activate(true, true, true, true, true);
}

void GoldRewardPopup::ClaimForAd() {
  video_.Watch(this, [this] { TakeOffer(); });
}

void GoldRewardPopup::ClaimForFB() {
  LogIn(*login_, [this] {
    if (video_.bonusSeconds != 0) {
      ProgressionManager::Instance().IncreaseBonusTime(video_.bonusSeconds);
    }
    TakeOffer();
  });
}

void GoldRewardPopup::Grant(bool offerTaken) {
  ProgressionManager::Instance().AddGold(offerTaken ? MultipliedValue() : baseVcValue_);
  const theme::Button& source =
      offerTaken || !PlainButton().IsShown() ? OfferedButton() : PlainButton();
  GameManager::PlayGoldAnimation(false, false, &source.GetNode(), true);
  OnClaimed(offerTaken);
}

void GoldRewardPopup::OnClaimed(bool multiplied) {
  if (!multiplied) {
    ShowInterstitialAfterRejection();
  }
}

int GoldRewardPopup::MultipliedValue() const {
  return SaturatingMultiply(baseVcValue_, Multiplier());
}

}  // namespace gb
