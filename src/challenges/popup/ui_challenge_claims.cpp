/*
 * Works out what a summary pays, offers it on the claim buttons and pays it. Offer stores the
 * reward and sets up the buttons for an object or for gold. ClaimButtonsDelayedShow may then bring
 * in the plain claim later. Clicks merely raise events: nothing is paid until the owner calls
 * Grant, which reads the stored reward.
 */
#include "challenges/popup/ui_challenge_claims.h"

#include "challenges/rules/challenge_manager.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "game/progression/owed_rewards.h"
#include "game/progression/progression_manager.h"
#include "game/remote/remote_parameters.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_watch_ad_text.h"
#include "screens/popups/video_offer.h"

namespace gb {
namespace {

using RemoteParameters::GetParameter;

constexpr float kButtonsY = 222;
constexpr float kButtonsHeight = 200;
// Side by side, the plain button of width 272 spans -404 to -132 and the video button of width 510
// spans -112.5 to 397.5, which leaves a gap of 19.5.
constexpr float kPlainButtonX = -268;
/// Where the video's button stands once the plain one is beside it.
constexpr float kOfferX = 142.5f;

/// Rewards are counted in objects, so that they grow with the player's progress.
int WorthOfObjects(int count) {
  // With an average value of 40, a count of 25 is worth 1000. The multiplication saturates, so
  // large values stop at the limit instead of wrapping.
  return SaturatingMultiply(ShreddableObjectsManager::Instance().AvgQueueValue(), count);
}

theme::Button& AddClaimButton(ui::NodeRef parent, std::string name, theme::Tone tone, float width) {
  return theme::AddButton(parent, std::move(name), tone)
      .Size(width, kButtonsHeight)
      .At(ui::kBottom, 0, kButtonsY);
}

}  // namespace

ChallengeReward ChallengeReward::ForMatch() {
  return {.baseVcValue = ChallengeManager::Instance().MatchGold(),
          .multiplier = GetParameter("adVcMultiplierSummaryMatch", 5, Ranges::kNonNegative)};
}

ChallengeReward ChallengeReward::ForChallenge() {
  // An object comes without gold: the base value stays 0 and the multiplier 1.
  if (const Player& me = ChallengeManager::Instance().MyPlayer(); me.prizeType == PrizeType::item) {
    return {.itemId = me.itemId};
  }
  return {.baseVcValue = WorthOfObjects(
              GetParameter("summaryChallengeGoldModifier", 25, Ranges::kNonNegative)),
          .multiplier = GetParameter("adVcMultiplierSummaryChallenge", 2, Ranges::kNonNegative)};
}

UIChallengeClaims::UIChallengeClaims() {
  // The plain button and the object button raise the same event; Grant tells the cases apart by
  // the stored itemId.
  const auto claim = [this] { ClaimClicked.Raise(); };
  buttonClaim_ = &AddClaimButton(this, "buttonClaim", theme::kBlue, 272).OnClick(this, claim);
  buttonClaim_->GetBox().SetAnchoredX(kPlainButtonX);
  textClaimValue_ = &MakePlainClaim(*buttonClaim_);

  buttonClaimItem_ = &theme::AddButton(this, "buttonClaimItem")
                          .Term(ScriptTerms::Game::Claim)
                          .At(ui::kBottom, 0, kButtonsY)
                          .OnClick(this, claim);

  claimForAd_ = MultipliedClaim::Make(AddClaimButton(this, "buttonClaimForAd", theme::kGreen, 510),
                                      "textClaimForAdValue", "textMultiplier");
  claimForAd_.button->OnClick(this, [this] { ClaimForAdClicked.Raise(); });
  AddWatchAdHint(claimForAd_.button, "watchAdInfo").With<ReviviZi::UIWatchAdText>();
}

void UIChallengeClaims::Offer(const ChallengeReward& reward) {
  reward_ = reward;
  const bool isGold = !reward.itemId;
  // With no delay set, both gold buttons show at once. Otherwise the video button stands alone in
  // the middle until the plain one arrives.
  const bool sideBySide = isGold && GameManager::DelayedShowClaim() <= 0;
  GetBox().Show();
  buttonClaimItem_->Show(!isGold);
  // The scale is put back to 1 because the delayed entrance starts it from 0 and may have been cut
  // short.
  buttonClaim_->Scaled(1).Show(sideBySide);
  claimForAd_.button->Show(isGold).GetBox().SetAnchoredX(sideBySide ? kOfferX : 0);
  if (isGold) {
    textClaimValue_->SetText(GoldText(reward.baseVcValue));
    claimForAd_.SetAmount(reward.baseVcValue, reward.multiplier);
    claimForAd_.SetVideoCaption();
    claimForAd_.button->Notification().Activate(true, true, true, true, true);
  }
}

void UIChallengeClaims::ClaimButtonsDelayedShow() {
  // An object has its own button, and a plain claim that is already visible needs no wait.
  if (reward_.itemId || buttonClaim_->IsShown()) {
    return;
  }
  CallAfter("ClaimButtonsDelayedShow", GameManager::DelayedShowClaim(), [this] {
    // The plain button grows from nothing while the video button slides aside to make room.
    ui::ScaleTo(buttonClaim_->Scaled(0).Show(), 1, 0.2f);
    ui::MoveXTo(claimForAd_.button, kOfferX, 0.1f);
  });
}

void UIChallengeClaims::Grant(bool adSuccess) {
  // Keeps a pending plain button from appearing after the reward has been paid.
  CancelAllCalls();
  claimForAd_.button->Notification().Deactivate();
  ProgressionManager& progression = ProgressionManager::Instance();
  if (reward_.itemId) {
    // Its popup comes only once this one has gone: owed until it is up, in the unlock's save.
    OwedRewardsOffer::OweUnlockedItemPopup(*reward_.itemId);
    progression.UnlockElement(*reward_.itemId, true, true);
    return;
  }
  // The multiplier counts only after a completed video: 200 with a multiplier of 5 pays 1000, or
  // 200 without the video.
  progression.AddGold(SaturatingMultiply(reward_.baseVcValue, adSuccess ? reward_.multiplier : 1));
  const theme::Button* source = adSuccess ? claimForAd_.button : buttonClaim_;
  GameManager::PlayGoldAnimation(false, false, &source->GetNode(), true);
  // Reached for gold alone, since the object branch has returned by now.
  if (!adSuccess) {
    ShowInterstitialAfterRejection();
  }
}

}  // namespace gb
