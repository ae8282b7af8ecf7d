/*
 * Supplies the amounts, multipliers and wording for gold paid after a diamond, a level, an absence
 * or a caught gift. The shared base class drives all four: its SetParameters asks for the base
 * value and multiplier at each opening, and its Grant later settles the debt, calls OnClaimed and
 * pays. The overrides here therefore mostly answer questions, and the two that keep state, the
 * offline time and the gift's multiplier, set it in SetParameters for the later steps to use.
 */
#include "screens/popups/gold_popups.h"

#include "base/number.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/progression/owed_rewards.h"
#include "game/progression/progression_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/timers/floating_gift_manager.h"
#include "game/timers/idle_manager.h"
#include "interface/theme/theme.h"
#include "screens/popups/duration_texts.h"

namespace gb {
namespace {

using Analytics::AdSource;
using RemoteParameters::GetParameter;

// What a video adds to a running gold bonus.
constexpr int kBonusSeconds = 30;
constexpr int kGiftBonusSeconds = 20;

/// Coins between the back of an opened box and its front, which is the same picture's lower part.
void AddCoinsInBox(ui::Image& box) {
  box.Size(440).At(0, 10);
  ui::AddImage(box, "coins", "coin_pile").Size(280).At(0, 66);
  // The front reuses the box's own sprite and shows only its lowest 46%, so the coins added before
  // it seem to lie inside.
  ui::AddImage(box, "front", box.GetSprite()).Stretch().Filled(ui::Image::Fill::FromBottom, 0.46f);
}

}  // namespace

UIPopupDiamondReward::UIPopupDiamondReward()
    : GoldRewardPopup({.id = PopupId::DiamondReward,
                       .titleTerm = ScriptTerms::Game::Congratulations,
                       .picture = "diamond"},
                      {VideoVariant::Diamond, AdSource::diamond, kBonusSeconds},
                      LoginPlacement::Diamonds) {
  AddSubtitle("textSubtitle").Term(ScriptTerms::Labels::DiamondShredded);
}

int UIPopupDiamondReward::BaseValue() const {
  return ShreddableObjectsManager::Instance().GetElementValue(ProjectConstants::diamondId, false,
                                                              true);
}

int UIPopupDiamondReward::Multiplier() const {
  return GetParameter("adVcMultiplierDiamond", 5, Ranges::kNonNegative);
}

UIPopupLevelUp::UIPopupLevelUp()
    : GoldRewardPopup(
          {.id = PopupId::LevelUp, .titleTerm = ScriptTerms::Game::LevelUp, .picture = "level_up"},
          {VideoVariant::LevelUp, AdSource::level_up, kBonusSeconds}),
      textLevelParameter_(AddSubtitle("textLevelParameter").Term(ScriptTerms::Game::Level)) {
  AddBackgroundSparks();
}

int UIPopupLevelUp::BaseValue() const {
  return ProgressionManager::LevelUpGold();
}

int UIPopupLevelUp::Multiplier() const {
  return GetParameter("adVcMultiplierLevelUp", 5, Ranges::kNonNegative);
}

void UIPopupLevelUp::SetParameters() {
  GoldRewardPopup::SetParameters();
  // The sum is made in long long, so adding one cannot overflow an int level.
  textLevelParameter_.SetParameter("LEVEL",
                                   std::to_string(ProgressionManager::Instance().Level() + 1LL));
}

UIPopupWelcomeBack::UIPopupWelcomeBack()
    : GoldRewardPopup({.id = PopupId::WelcomeBack,
                       .titleTerm = ScriptTerms::Game::Welcome_Back,
                       .picture = "chest",
                       .dimmerExit = PopupAnimator::DimmerExit::AfterContent,
                       .showsSquareAd = false},
                      {VideoVariant::WelcomeBack, AdSource::welcome_back},
                      LoginPlacement::WelcomeBack),
      textOfflineTime_(AddSubtitle("textOfflineTime").Term(ScriptTerms::Game::Offline_Time)) {
  textOfflineTime_.FontSize(54);
  AddShinySparks();
}

// Gold still owed comes first; with none, the last recorded value is shown. SetParameters picks
// the time by the same test, so that amount and time come from the same source.
int UIPopupWelcomeBack::BaseValue() const {
  const int owed = IdleManager::OwedGold();
  return owed > 0 ? owed : IdleManager::Instance().LastBaseVcValue();
}

int UIPopupWelcomeBack::Multiplier() const {
  return GetParameter("adVcMultiplierIdle", 5, Ranges::kNonNegative);
}

void UIPopupWelcomeBack::SetParameters() {
  GoldRewardPopup::SetParameters();
  // Kept in a field because Settle must hand back the time that was shown, not one read again at
  // the claim.
  shownTime_ = IdleManager::OwedGold() > 0 ? IdleManager::OwedTime()
                                           : IdleManager::Instance().LastOfflineTime();
  textOfflineTime_.SetParameter("TIME", OfflineTimeText(shownTime_));
}

// Owed() is not overridden for this popup, so Grant has no OwedGold to take from. The debt is
// settled here instead, amount and time together.
void UIPopupWelcomeBack::Settle(int paid) {
  IdleManager::SettleReward(paid, shownTime_);
}

// The base class shows an interstitial after a plain claim. Here that happens only if the remote
// parameter turns it on; by default nothing follows.
void UIPopupWelcomeBack::OnClaimed(bool multiplied) {
  if (GetParameter("interstitialEnabledOnDismissPopup", false)) {
    GoldRewardPopup::OnClaimed(multiplied);
  }
}

UIPopupFloatingGift::UIPopupFloatingGift()
    : GoldRewardPopup({.id = PopupId::FloatingGift,
                       .titleTerm = ScriptTerms::Generic::FreeGift,
                       .picture = "gift_box_open"},
                      {VideoVariant::FloatingGift, AdSource::floating_gift, kGiftBonusSeconds}) {
  AddSubtitle("textSubtitle").Term(ScriptTerms::Labels::GiftCaught);
  AddCoinsInBox(Picture());
  VideoClaim().button->Label().GetNode().SetName("textClaimForAdButton");
  AddBackgroundSparks();
}

int UIPopupFloatingGift::BaseValue() const {
  return FloatingGiftManager::GiftGold();
}

void UIPopupFloatingGift::SetParameters() {
  // Must come before the base call, which reads the multiplier through Multiplier() and then runs
  // MakeOffer. Done afterwards, the amounts and the choice of offer would rest on the previous
  // opening's multiplier, or on the initial 1.
  adVcMultiplier_ = FloatingGiftManager::GetCurrentGifMultiplier();
  GoldRewardPopup::SetParameters();
}

// Replaces the base choice between video and login, since this popup has no login button. A
// multiplier of 1 makes a plain claim without seal or hint; a multiplier of 2 or more makes a
// video offer.
void UIPopupFloatingGift::MakeOffer() {
  theme::Button& button = *VideoClaim().button;
  // Only the plain case needs a new text: the base SetParameters has already set the video caption
  // by the time this runs.
  if (!OffersVideo()) {
    button.Text(ScriptLocalization::Game::Claim());
  }
  // The seal is the parent of the multiplier's label, so hiding the parent hides both.
  VideoClaim().textMultiplier->GetNode().Parent()->SetActive(OffersVideo());
  WatchAdInfo().Show(OffersVideo());
  Offer(button, OffersVideo());
  button.Notification().Activate(true, OffersVideo(), true, OffersVideo(), true);
}

void UIPopupFloatingGift::ClaimForAd() {
  if (OffersVideo()) {
    GoldRewardPopup::ClaimForAd();
  } else {
    // Without a multiplier the same button starts no video and merely closes the popup.
    DismissPopup();
  }
}

// Runs before the gold is added. The base version is not called, so a plain claim brings no
// interstitial from here.
void UIPopupFloatingGift::OnClaimed(bool multiplied) {
  if (multiplied) {
    FloatingGiftManager::Instance().OnConsumeGift();
  } else {
    FloatingGiftManager::Instance().OnMissOutGift();
  }
}

}  // namespace gb
