/*
 * Chooses between the two sources for each show and sees a cross-promotion ad through from loading
 * to destruction. One such ad is kept at a time and goes from Held to Showing to Ended; its
 * closing or failure leads to EndCrossPromo, which reports the outcome at the end of the frame.
 * How a mediation ad ends does not pass through here.
 */
#include "ads_sdk/mechanisms/fullscreen_ad_mechanism.h"

#include "ads_sdk/mechanisms/cross_promo_ad.h"
#include "ads_sdk/support/delays.h"
#include "ads_sdk/support/remote_values.h"
#include "crosspromo/web_view/web_view_ads.h"

namespace gb::ads {

void FullscreenAdMechanism::Initialize() {
  FollowRemoteConfig(this, [this] { ReadConfiguration(); });
  Vorlen::Core::WillDeinitialize.Subscribe(this, [this] { OnFrameworkStopping(); });
}

// Empty text leaves a number as it is, while text that does not parse puts it back to its default,
// 0 or -1.
void FullscreenAdMechanism::ReadConfiguration() {
  if (DAROZ::GetParameter("Cp" + kind_ + "PossibleFirst") == "TRUE") {
    CountCrossPromoAsReady();
  }
  if (const std::string text = DAROZ::GetParameter("Ploxa" + kind_ + "Interval"); !text.empty()) {
    interval_ = ParseNumber<int>(text).value_or(0);
    if (interval_ > 0 && firstNonCPFired_) {
      LoadCrossPromo();
    }
  }
  if (const std::string text = DAROZ::GetParameter("Ploxa" + kind_ + "MaxNumber"); !text.empty()) {
    maxNumber_ = ParseNumber<int>(text).value_or(-1);
  }
}

bool FullscreenAdMechanism::AdoptProvider(IAdsProvider& provider) {
  if (provider_) {
    return false;
  }
  provider_ = provider;
  return true;
}

void FullscreenAdMechanism::Show(const std::string& placement) {
  lastPlacement_ = placement;
  // With an interval of 3, two mediation ads bring the counter to 2, and 2 + 1 makes the third
  // show cross-promotion's. If it has no ad, the mediation is asked, and the next show tries
  // again.
  if (interval_ > 0 && normalAdsCounter_ + 1 >= interval_ && TryShowCrossPromo()) {
    OnCrossPromoTurn();
  } else if (provider_ && TryShowMediation(placement)) {
    ++normalAdsCounter_;
  } else if (interval_ < 0 || !TryShowCrossPromo()) {
    StartRoutine(CallAtEndOfFrame([this] { OnEnded(Outcome::Failed); }));
  }
}

bool FullscreenAdMechanism::IsCrossPromoReady(bool mayLoad) {
  if (firstNonCPFired_ && mayLoad) {
    LoadCrossPromo();
  }
  return firstNonCPFired_ && crossPromo_;
}

void FullscreenAdMechanism::LoadCrossPromo() {
  if (crossPromo_ || interval_ < 0) {
    return;
  }
  crossPromo_ = GetCrossPromoAd(unit_);
  if (!crossPromo_) {
    return;
  }
  crossPromoState_ = AdState::Held;
  crossPromo_->Clicked.Subscribe(crossPromoEvents_, [this] { OnClicked(); });
  crossPromo_->Shown.Subscribe(crossPromoEvents_, [this] { OnCrossPromoShown(); });
  crossPromo_->Hidden.Subscribe(crossPromoEvents_, [this] { EndCrossPromo(OutcomeOfClosing()); });
  crossPromo_->ShowFailed.Subscribe(crossPromoEvents_, [this] { EndCrossPromo(Outcome::Failed); });
}

bool FullscreenAdMechanism::TryShowCrossPromo() {
  LoadCrossPromo();
  // A maximum of 2 admits the counters 0 and 1, and a maximum of 0 admits none. A show that fails
  // counts too.
  const bool belowMaximum = maxNumber_ < 0 || crossPromoCounter_ < maxNumber_;
  if (!crossPromo_ || crossPromoState_ != AdState::Held || !belowMaximum) {
    return false;
  }
  normalAdsCounter_ = 0;
  ++crossPromoCounter_;
  // Set before Show(), since EndCrossPromo drops an ending that does not find Showing, even a
  // failure raised within that call.
  crossPromoState_ = AdState::Showing;
  crossPromo_->Show();
  return true;
}

FullscreenAdMechanism::Outcome FullscreenAdMechanism::OutcomeOfClosing() const {
  const auto* rewarded = dynamic_cast<const Vorlen::CrossPromo::Rewarded*>(crossPromo_.get());
  return rewarded && rewarded->GrantReward() ? Outcome::Rewarded : Outcome::Closed;
}

void FullscreenAdMechanism::EndCrossPromo(Outcome outcome) {
  // Only the first ending counts. The ad is then destroyed at the end of the frame, not inside its
  // own event.
  if (std::exchange(crossPromoState_, AdState::Ended) != AdState::Showing) {
    return;
  }
  StartRoutine(CallAtEndOfFrame([this, outcome] {
    // A restart may have replaced the ad meanwhile.
    if (crossPromoState_ == AdState::Ended) {
      ReleaseCrossPromo();
    }
    OnEnded(outcome);
    OnCrossPromoSpent();
  }));
}

void FullscreenAdMechanism::ReleaseCrossPromo() {
  crossPromoEvents_.Reset();
  if (const auto ad = std::exchange(crossPromo_, nullptr)) {
    ad->Destroy();
  }
}

void FullscreenAdMechanism::OnFrameworkStopping() {
  // Whoever asked for an ad that is still on screen is owed its outcome.
  EndCrossPromo(OutcomeOfClosing());
  // The outcome is read from the ad, so the release must come after it.
  ReleaseCrossPromo();
}

}  // namespace gb::ads
