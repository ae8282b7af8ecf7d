/*
 * Relays the provider's interstitial events as the mechanism's own and decides whether mediation
 * or cross-promotion can fill a placement. Both endings of a provider's ad meet in OnEnded, which
 * raises either the fail event or the close event. A banner hidden for a cross-promotion comes
 * back when the ad closes, through showBannerAgain_.
 */
#include "ads_sdk/mechanisms/interstitial_mechanism.h"

#include "ads_sdk/daroz.h"
#include "ads_sdk/mechanisms/banner_mechanism.h"
#include "ads_sdk/support/forward_event.h"

namespace gb::ads {

void InterstitialMechanism::SetAdsProvider(IAdsProvider& provider) {
  if (!AdoptProvider(provider)) {
    return;
  }
  Forward(provider.InterstitialDisplayEvent, this, InterstitialDisplayEvent);
  Forward(provider.InterstitialClickedEvent, this, InterstitialClickEvent);
  provider.EndOfAdEvent.Subscribe(this, [this] { OnEnded(Outcome::Closed); });
  provider.AdFailEvent.Subscribe(this, [this] { OnEnded(Outcome::Failed); });
}

bool InterstitialMechanism::IsInterstitialReady(const std::string& placement) {
  return (Provider() && Provider()->IsInterstitialReady(placement)) || IsCrossPromoReady(true);
}

void InterstitialMechanism::StartCachingInterstitial() {
  if (Provider()) {
    Provider()->StartCachingInterstitial();
  }
}

bool InterstitialMechanism::TryShowMediation(const std::string& placement) {
  if (!Provider()->IsInterstitialReady(placement)) {
    return false;
  }
  Provider()->ShowAdWithLocation(placement);
  return true;
}

void InterstitialMechanism::OnCrossPromoShown() {
  // A banner that was not on screen is not noted, so closing the ad does not bring up one nobody
  // was showing.
  if (BannerMechanism::BannerOnScreen()) {
    DAROZ::HideBanner();
    showBannerAgain_ = true;
  }
  InterstitialDisplayEvent.Raise(LastPlacement());
}

void InterstitialMechanism::OnEnded(Outcome outcome) {
  if (outcome == Outcome::Failed) {
    InterstitialFailEvent.Raise();
    return;
  }
  // Reading the flag also clears it, so one hidden banner is restored by one close.
  if (std::exchange(showBannerAgain_, false)) {
    DAROZ::ShowBanner();
  }
  InterstitialCloseEvent.Raise();
}

}  // namespace gb::ads
